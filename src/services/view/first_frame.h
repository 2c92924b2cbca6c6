// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Says, on the GUI thread, when a window has shown its first frame, so that
// what the first frame does not need can wait for it. A window that is not
// exposed draws no frames; after `fallbackInterval` without one it counts as
// shown all the same, so that nothing waits for ever.
class FirstFrame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(int fallbackInterval READ fallbackInterval WRITE setFallbackInterval NOTIFY fallbackIntervalChanged)
public:
    explicit FirstFrame(QObject *parent = nullptr);

    QQuickWindow *window() const { return _window; }
    void setWindow(QQuickWindow *window);
    bool isShown() const { return _shown; }
    int fallbackInterval() const { return _fallback.interval(); }
    void setFallbackInterval(int milliseconds);

Q_SIGNALS:
    void windowChanged();
    void shownChanged();
    void fallbackIntervalChanged();

private:
    void _markShown();

    QPointer<QQuickWindow> _window;
    QTimer _fallback;
    bool _shown = false;
};
