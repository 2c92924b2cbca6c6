// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stepped_animation_clock.h"

namespace {
constexpr int frameMs = 16;
}

SteppedAnimationClock::SteppedAnimationClock(QObject *parent) : QObject(parent)
{
    _driver._tick.setInterval(frameMs);
    QObject::connect(&_driver._tick, &QTimer::timeout, &_driver, [this] { _driver.step(); });
}

SteppedAnimationClock::~SteppedAnimationClock()
{
    uninstall();
}

void SteppedAnimationClock::install()
{
    if (_installed)
        return;
    _installed = true;
    _driver.install();
}

void SteppedAnimationClock::uninstall()
{
    if (!_installed)
        return;
    _installed = false;
    _driver.uninstall();
}

void SteppedAnimationClock::Driver::step()
{
    _elapsed += frameMs;
    advance();
}

void SteppedAnimationClock::Driver::start()
{
    // The animation timer adds what elapsed() says to the time it started at.
    _elapsed = 0;
    QAnimationDriver::start();
    _tick.start();
}

void SteppedAnimationClock::Driver::stop()
{
    _tick.stop();
    QAnimationDriver::stop();
}
