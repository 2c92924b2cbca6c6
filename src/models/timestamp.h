#pragma once

#include <chrono>

// An instant to the microsecond. It is shown and stored as local time.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;
