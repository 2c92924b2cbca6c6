// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>

class QQuickWindow;

// Builds what QML creates asynchronously (the home screen while the splash
// shows) in short slices, one after each frame the window shows. The window's
// own controller gives each frame about twice as much and lets the frame
// that runs it go late; a slice of a few milliseconds leaves every frame its
// time, and the build still ends long before it is needed.
class FrameIncubator : public QObject, public QQmlIncubationController
{
public:
    // The longest one slice may take; an object is never split, so one that
    // takes longer to build ends its slice late.
    static constexpr int sliceMilliseconds = 4;

    // Slices follow the frames of this window; without one nothing is built
    // until the incubation is forced to complete.
    void follow(QQuickWindow *window);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void buildSlice();

    QPointer<QQuickWindow> _window;
};
