// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "decoded.h"
#include "quiz_attempt.h"
#include "stored_timestamp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <stdexcept>

// A stored attempt that is not exactly the JSON object encode() writes.
class AttemptDecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One finished quiz as the record stores it, a compact JSON object, e.g.
// {"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.123456","timeSpent":312}
namespace StoredAttempt {

[[nodiscard]] QString encode(const QuizAttempt &attempt);

// Strict: the five members with their JSON types (an integer is no real, 25.0
// is not 25), a timestamp that parses, and a time spent whose microseconds fit
// the attempt; other members are ignored. The problem reads on from "Stored
// attempt …". The timestamp is local time in `zone` (tests choose one).
[[nodiscard]] Decoded<QuizAttempt> decode(const QString &text, const QTimeZone &zone = StoredTimestamp::localZone());

// decode() of every text, in stored order. Attempts of one subject share one
// text for its name. Throws AttemptDecodeError at the first text that cannot be
// decoded, because the record is read in a future, which carries the failure.
[[nodiscard]] QList<QuizAttempt> decodeAll(const QStringList &texts);

} // namespace StoredAttempt
