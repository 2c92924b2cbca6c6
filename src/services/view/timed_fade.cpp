// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timed_fade.h"

#include <algorithm>
#include <chrono>

// Computes a fade's value from elapsed clock time instead of counting ticks. start() records the
// moment, and the timer then calls update() until the value reaches 1, so a late tick skips ahead
// without lengthening the fade.
TimedFade::TimedFade(QObject *parent)
    : QObject(parent)
{
    // Faster than frames come, so a frame shows a value at most a few
    // milliseconds old however late it is.
    _ticks.setInterval(4);
    _ticks.setTimerType(Qt::PreciseTimer);
    connect(&_ticks, &QTimer::timeout, this, &TimedFade::update);
}

void TimedFade::setDuration(int milliseconds)
{
    milliseconds = std::max(0, milliseconds);
    if (milliseconds == _duration)
        return;
    _duration = milliseconds;
    Q_EMIT durationChanged();
}

double TimedFade::valueAfter(Clock::Monotonic elapsed, int duration)
{
    if (duration <= 0)
        return 1;
    // 50 ms into a 200 ms fade gives 0.25; 250 ms gives 1.25, clamped to 1.
    const double fraction = std::chrono::duration<double, std::milli>(elapsed).count() / duration;
    return std::clamp(fraction, 0.0, 1.0);
}

void TimedFade::start()
{
    _start = _clock.monotonic();
    setValue(valueAfter({}, _duration));
    // A zero duration is already at 1 and needs no ticks; a restart keeps those running.
    if (_value < 1 && !_ticks.isActive()) {
        _ticks.start();
        Q_EMIT runningChanged();
    }
}

void TimedFade::update()
{
    // QML can call this at any time; before the first start() there is no start moment to measure
    // from.
    if (!_ticks.isActive())
        return;
    setValue(valueAfter(_clock.monotonic() - _start, _duration));
    if (_value >= 1) {
        _ticks.stop();
        Q_EMIT runningChanged();
    }
}

void TimedFade::setValue(double value)
{
    if (value == _value)
        return;
    _value = value;
    Q_EMIT valueChanged();
}
