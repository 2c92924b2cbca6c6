// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame_incubator.h"

#include <QQuickWindow>

void FrameIncubator::follow(QQuickWindow *window)
{
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    _window = window;
    if (!window)
        return;
    // Queued: the slice runs once the frame is out, also when a render thread
    // swaps it.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameIncubator::buildSlice, Qt::QueuedConnection);
    if (incubatingObjectCount() > 0)
        window->update();
}

void FrameIncubator::incubatingObjectCountChanged(int count)
{
    // A frame is asked for, so that a build goes on while nothing else moves.
    if (count > 0 && _window)
        _window->update();
}

void FrameIncubator::buildSlice()
{
    if (incubatingObjectCount() == 0)
        return;
    incubateFor(sliceMilliseconds);
    if (incubatingObjectCount() > 0 && _window)
        _window->update();
}
