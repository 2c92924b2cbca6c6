// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timestamp.h"

#include <QString>

#include <chrono>

// The texts in which the progress screen shows figures and attempts.
namespace DisplayFormat {

// score / total as a whole percentage, halves away from zero: 1 of 8 gives "13%".
// A total of 0 gives "0%". Any two 64-bit values give their figure, without overflow.
[[nodiscard]] QString rowPercentText(qint64 score, qint64 total);

// Fixed-point with exactly one decimal, correctly rounded: 0.9997 gives "1.0".
[[nodiscard]] QString oneDecimal(double value);

// Whole minutes, truncated, directly followed by "min": 119 s gives "1min".
[[nodiscard]] QString minutesText(std::chrono::microseconds timeSpent);

// The local date in the en_US form "MMM d, y": "Jan 5, 2025".
[[nodiscard]] QString dateText(Timestamp timestamp);

} // namespace DisplayFormat
