// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// An instant to the microsecond. It is shown and stored as local time.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;
