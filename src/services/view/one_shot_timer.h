// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// A one-shot timer on the wall clock. Qt Quick's Timer is advanced by the
// animation clock, which falls behind when frames are slow; a delay that must
// hold in seconds uses this instead.
class OneShotTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    explicit OneShotTimer(QObject *parent = nullptr);

    int interval() const { return _timer.interval(); }
    void setInterval(int milliseconds);
    bool isRunning() const { return _timer.isActive(); }

    // Starts the timer, or starts it again from now when it is running.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void intervalChanged();
    void runningChanged();
    void triggered();

private:
    QTimer _timer;
};
