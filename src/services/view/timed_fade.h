// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// A linear fade from 0 to 1 over `duration` milliseconds on the monotonic clock.
// Qt Quick's animations run on the animation clock, which falls behind when
// frames are late: a fade on it can be at a few percent when it should be done.
// This one shows at every frame what the time since start() calls for.
class TimedFade : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    explicit TimedFade(QObject *parent = nullptr);

    int duration() const { return _duration; }
    void setDuration(int milliseconds);
    double value() const { return _value; }
    bool isRunning() const { return _ticks.isActive(); }

    // Tests hand in a clock they move.
    void setClock(Clock clock) { _clock = std::move(clock); }

    // Starts from 0 at this moment.
    Q_INVOKABLE void start();
    // Brings the value up to the clock now; it is also brought up a few
    // times a frame while the fade runs.
    Q_INVOKABLE void update();

    // The value `elapsed` after the start of a fade of `duration`.
    [[nodiscard]] static double valueAfter(Clock::Monotonic elapsed, int duration);

Q_SIGNALS:
    void durationChanged();
    void valueChanged();
    void runningChanged();

private:
    void setValue(double value);

    Clock _clock = SystemClock::clock();
    QTimer _ticks;
    int _duration = 0;
    double _value = 0;
    Clock::Monotonic _start{};
};
