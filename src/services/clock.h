#pragma once

#include <chrono>
#include <functional>

// An instant to the microsecond. It is shown and stored as local time.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;

// Where "now" comes from; tests hand in a clock they can move.
using Clock = std::function<Timestamp()>;

namespace SystemClock {
inline Timestamp now()
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}
} // namespace SystemClock
