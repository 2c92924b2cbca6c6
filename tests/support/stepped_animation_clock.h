// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAnimationDriver>
#include <QObject>
#include <QTimer>

// An animation clock for tests that sample what an animation draws: while it is
// installed, every tick moves all animations on by exactly one frame (16 ms),
// however late the tick comes. On a busy machine a test then sees as many steps
// of a 200 ms transition as on an idle one, instead of finding it over between
// two slow frames.
class SteppedAnimationClock : public QObject
{
    Q_OBJECT
public:
    explicit SteppedAnimationClock(QObject *parent = nullptr);
    ~SteppedAnimationClock() override;

    Q_INVOKABLE void install();
    Q_INVOKABLE void uninstall();

private:
    class Driver : public QAnimationDriver
    {
    public:
        qint64 elapsed() const override { return _elapsed; }
        void step();

    protected:
        void start() override;
        void stop() override;

    private:
        qint64 _elapsed = 0;
        QTimer _tick;
        friend class SteppedAnimationClock;
    };

    Driver _driver;
    bool _installed = false;
};
