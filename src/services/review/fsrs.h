// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timestamp.h"

#include <QTimeZone>

#include <array>
#include <optional>

// The Free Spaced Repetition Scheduler, version 6 (FSRS-6), with its published
// default parameters. The formulas are those of "The Algorithm" in the
// open-spaced-repetition project's wiki
// (https://github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm, FSRS-6)
// as its reference library py-fsrs 6.3.1 computes them (fsrs/scheduler.py);
// tst_fsrs reproduces that library's published test vectors.
//
// Brevia schedules in whole local days and has no learning steps of minutes:
// a question answered today is due again on a later day, never later today.
// Days are the user's calendar days in a given time zone (a day boundary the
// user can see), so a daylight-saving change moves no due date, and the days
// elapsed between two answers are the calendar days between them (23:50 and
// 00:10 the next day are one day apart; the reference counts whole periods of
// 24 hours). Two answers on one calendar day use the formula for same-day
// reviews.
namespace Fsrs {

// Brevia grades from the first answer itself: Again for a wrong, revealed or
// skipped question, Good for one answered right at the first try. Hard and
// Easy are there because the formulas have them; Brevia does not give them.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

using Weights = std::array<double, 21>;

// FSRS-6's defaults, w0 to w20.
inline constexpr Weights defaultWeights{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                        0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                        1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

struct Parameters
{
    Weights w = defaultWeights;
    double desiredRetention = 0.9;
    // A question comes back at least once a year (the reference allows 100 years).
    int maximumInterval = 365;
};

// Stability: days until the chance of recall falls to 90 %. Difficulty: 1 to 10.
struct MemoryState
{
    double stability = 0;
    double difficulty = 0;

    friend bool operator==(const MemoryState &, const MemoryState &) = default;
};

// The state after a question's first answer.
[[nodiscard]] MemoryState first(Grade grade, const Parameters &parameters = {});

// The state after another answer, `elapsedDays` calendar days after the
// previous one (0: the same day; a negative count, from a clock set back or
// another device's, counts as 0).
[[nodiscard]] MemoryState next(MemoryState state, qint64 elapsedDays, Grade grade, const Parameters &parameters = {});

// The chance of recall `elapsedDays` after the last answer:
// R(t, S) = (1 + FACTOR · t / S)^DECAY with DECAY = -w20, FACTOR = 0.9^(1/DECAY) - 1.
[[nodiscard]] double retrievability(double elapsedDays, double stability, const Parameters &parameters = {});

// Whole days until the next review, when the chance of recall reaches the
// desired retention: at least 1, at most the maximum interval.
[[nodiscard]] int intervalDays(double stability, const Parameters &parameters = {});

// A local calendar date as a number that counts days (its Julian day), so that
// the difference of two is the calendar days between them.
using Day = qint64;

[[nodiscard]] Day localDay(Timestamp instant, const QTimeZone &zone);
// The first instant of that date in the zone (midnight, or the first time the
// clocks show where a change skips midnight).
[[nodiscard]] Timestamp startOfDay(Day day, const QTimeZone &zone);

// A question's schedule after its answers so far.
struct Card
{
    MemoryState memory;
    Day lastDay = 0; // the day of the last answer
    Day dueDay = 0;  // due from the start of this day on

    friend bool operator==(const Card &, const Card &) = default;
};

// The schedule after one more answer on `day` (none yet: a first answer).
[[nodiscard]] Card review(const std::optional<Card> &card, Day day, Grade grade, const Parameters &parameters = {});

} // namespace Fsrs
