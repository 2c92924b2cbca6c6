// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QQuickWindow>

// Two events lead to the same slot: the window's first swapped frame and a timer of one second.
// setWindow() arms both, and _markShown() acts on whichever comes first and ends the other. Once
// shown is true it stays so, and a later window arms nothing.
FirstFrame::FirstFrame(QObject *parent)
    : QObject(parent)
{
    _fallback.setSingleShot(true);
    _fallback.setInterval(1000);
    connect(&_fallback, &QTimer::timeout, this, &FirstFrame::_markShown);
}

void FirstFrame::setWindow(QQuickWindow *window)
{
    if (window == _window)
        return;
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    _window = window;
    if (_window && !_shown) {
        // Emitted on the render thread where there is one: queued to this thread.
        connect(_window, &QQuickWindow::frameSwapped, this, &FirstFrame::_markShown,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        _fallback.start();
    }
    Q_EMIT windowChanged();
}

void FirstFrame::setFallbackInterval(int milliseconds)
{
    if (milliseconds == _fallback.interval())
        return;
    _fallback.setInterval(milliseconds);
    Q_EMIT fallbackIntervalChanged();
}

void FirstFrame::_markShown()
{
    // A frame signal already queued can still arrive after the timer has fired; shownChanged()
    // must not be emitted twice.
    if (_shown)
        return;
    _shown = true;
    _fallback.stop();
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    Q_EMIT shownChanged();
}
