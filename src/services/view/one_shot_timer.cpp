// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "one_shot_timer.h"

// Wraps a precise single-shot QTimer and signals changes of its interval and running state.
OneShotTimer::OneShotTimer(QObject *parent) : QObject(parent)
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    // A single-shot QTimer is already inactive at timeout, so isRunning() reads false here.
    connect(&_timer, &QTimer::timeout, this, [this] {
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
}

void OneShotTimer::setInterval(int milliseconds)
{
    if (milliseconds == _timer.interval())
        return;
    _timer.setInterval(milliseconds);
    Q_EMIT intervalChanged();
}

void OneShotTimer::start()
{
    const bool wasRunning = _timer.isActive();
    _timer.start();
    // A restart while running leaves isRunning() true, so there is nothing to signal.
    if (!wasRunning)
        Q_EMIT runningChanged();
}

void OneShotTimer::stop()
{
    if (!_timer.isActive())
        return;
    _timer.stop();
    Q_EMIT runningChanged();
}
