// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_attempt.h"

#include <QMetaType>
#include <QString>

#include <chrono>

Q_DECLARE_METATYPE(QuizAttempt)

namespace TestSupport {

// An instant given in UTC. The record's tests run in India Standard Time
// (UTC+05:30, no daylight saving), so that local time visibly differs from UTC.
inline Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int micros = 0)
{
    using namespace std::chrono;
    return Timestamp(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s)
                     + microseconds(micros));
}

inline QuizAttempt attempt(const QString &subject, qint64 score, qint64 total,
                           Timestamp at = utc(2025, 1, 31, 8, 35, 9),
                           std::chrono::microseconds spent = std::chrono::seconds(60))
{
    return QuizAttempt{subject, score, total, at, spent};
}

} // namespace TestSupport
