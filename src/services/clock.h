// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timestamp.h"

#include <chrono>
#include <functional>

// Where "now" comes from; tests hand in a clock they can move. The wall clock
// dates what is recorded; the monotonic clock measures how long something took,
// and does not jump when the wall clock is set.
struct Clock
{
    // Time on a clock that never goes back, from an arbitrary origin.
    using Monotonic = std::chrono::microseconds;

    std::function<Timestamp()> now;
    std::function<Monotonic()> monotonic;
};

namespace SystemClock {
inline Timestamp now()
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

inline Clock::Monotonic monotonic()
{
    return std::chrono::duration_cast<Clock::Monotonic>(std::chrono::steady_clock::now().time_since_epoch());
}

inline Clock clock()
{
    return Clock{&now, &monotonic};
}
} // namespace SystemClock
