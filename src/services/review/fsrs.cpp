// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/fsrs.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr double minimumStability = 0.001;
constexpr double minimumDifficulty = 1.0;
constexpr double maximumDifficulty = 10.0;

double clampDifficulty(double difficulty)
{
    return std::clamp(difficulty, minimumDifficulty, maximumDifficulty);
}

// The forgetting curve's constants: DECAY = -w20 and FACTOR = 0.9^(1/DECAY) - 1,
// chosen so that R(S, S) = 0.9 (stability is the time to 90 % recall); and the
// interval per day of stability at the desired retention r, (r^(1/DECAY) - 1) / FACTOR.
struct Curve
{
    double decay = 0;
    double retention = 0;
    double factor = 0;
    double intervalPerStability = 0;
};

// pow() is the dearest step of a review, and these only change with the
// parameters, so they are kept for the last ones seen on this thread.
const Curve &curve(const Fsrs::Parameters &p)
{
    thread_local Curve kept;
    const double decay = -p.w[20];
    if (kept.decay != decay || kept.retention != p.desiredRetention) {
        kept.decay = decay;
        kept.retention = p.desiredRetention;
        kept.factor = std::pow(0.9, 1.0 / decay) - 1.0;
        kept.intervalPerStability = (std::pow(p.desiredRetention, 1.0 / decay) - 1.0) / kept.factor;
    }
    return kept;
}

int gradeValue(Fsrs::Grade grade)
{
    return int(grade);
}

// S0(G) = w[G-1]
double initialStability(Fsrs::Grade grade, const Fsrs::Parameters &p)
{
    return std::max(p.w[size_t(gradeValue(grade) - 1)], minimumStability);
}

// D0(G) = w4 - e^(w5 · (G - 1)) + 1
double initialDifficulty(Fsrs::Grade grade, const Fsrs::Parameters &p)
{
    return p.w[4] - std::exp(p.w[5] * (gradeValue(grade) - 1)) + 1.0;
}

// ΔD = -w6 · (G - 3), damped linearly towards 10: D + ΔD · (10 - D) / 9,
// then reverted towards D0(Easy) by w7.
double nextDifficulty(double difficulty, Fsrs::Grade grade, const Fsrs::Parameters &p)
{
    const double delta = -p.w[6] * (gradeValue(grade) - 3);
    const double damped = difficulty + (10.0 - difficulty) * delta / 9.0;
    const double reverted = p.w[7] * initialDifficulty(Fsrs::Grade::Easy, p) + (1.0 - p.w[7]) * damped;
    return clampDifficulty(reverted);
}

// Same day: S' = S · e^(w17 · (G - 3 + w18)) · S^(-w19), never lower for Good or Easy.
double sameDayStability(double stability, Fsrs::Grade grade, const Fsrs::Parameters &p)
{
    double increase = std::exp(p.w[17] * (gradeValue(grade) - 3 + p.w[18])) * std::pow(stability, -p.w[19]);
    if (grade == Fsrs::Grade::Good || grade == Fsrs::Grade::Easy)
        increase = std::max(increase, 1.0);
    return std::max(stability * increase, minimumStability);
}

// Forgotten: S'f = w11 · D^(-w12) · ((S + 1)^w13 - 1) · e^(w14 · (1 - R)),
// at most S / e^(w17 · w18).
double forgetStability(double difficulty, double stability, double recall, const Fsrs::Parameters &p)
{
    const double longTerm = p.w[11] * std::pow(difficulty, -p.w[12]) * (std::pow(stability + 1.0, p.w[13]) - 1.0)
                            * std::exp((1.0 - recall) * p.w[14]);
    const double shortTerm = stability / std::exp(p.w[17] * p.w[18]);
    return std::min(longTerm, shortTerm);
}

// Recalled: S'r = S · (1 + e^w8 · (11 - D) · S^(-w9) · (e^(w10 · (1 - R)) - 1) · w15 if Hard · w16 if Easy).
double recallStability(double difficulty, double stability, double recall, Fsrs::Grade grade,
                       const Fsrs::Parameters &p)
{
    const double hardPenalty = grade == Fsrs::Grade::Hard ? p.w[15] : 1.0;
    const double easyBonus = grade == Fsrs::Grade::Easy ? p.w[16] : 1.0;
    return stability
           * (1.0
              + std::exp(p.w[8]) * (11.0 - difficulty) * std::pow(stability, -p.w[9])
                    * (std::exp((1.0 - recall) * p.w[10]) - 1.0) * hardPenalty * easyBonus);
}

constexpr qint64 microsecondsPerMillisecond = 1000;

} // namespace

namespace Fsrs {

MemoryState first(Grade grade, const Parameters &parameters)
{
    return {initialStability(grade, parameters), clampDifficulty(initialDifficulty(grade, parameters))};
}

MemoryState next(MemoryState state, qint64 elapsedDays, Grade grade, const Parameters &parameters)
{
    double stability = 0;
    if (elapsedDays < 1) {
        stability = sameDayStability(state.stability, grade, parameters);
    } else {
        const double recall = retrievability(double(elapsedDays), state.stability, parameters);
        stability = grade == Grade::Again
                        ? forgetStability(state.difficulty, state.stability, recall, parameters)
                        : recallStability(state.difficulty, state.stability, recall, grade, parameters);
        stability = std::max(stability, minimumStability);
    }
    return {stability, nextDifficulty(state.difficulty, grade, parameters)};
}

double retrievability(double elapsedDays, double stability, const Parameters &parameters)
{
    const double t = std::max(elapsedDays, 0.0);
    const Curve &c = curve(parameters);
    return std::pow(1.0 + c.factor * t / std::max(stability, minimumStability), c.decay);
}

// I(r, S) = S / FACTOR · (r^(1/DECAY) - 1), rounded to whole days.
int intervalDays(double stability, const Parameters &parameters)
{
    const double days = stability * curve(parameters).intervalPerStability;
    const int maximum = std::max(parameters.maximumInterval, 1);
    if (!(days < double(maximum))) // also NaN
        return maximum;
    return std::max(int(std::lround(days)), 1);
}

Day localDay(Timestamp instant, const QTimeZone &zone)
{
    const qint64 msecs = std::chrono::floor<std::chrono::milliseconds>(instant).time_since_epoch().count();
    // An unknown zone is the system's local time, as for the stored timestamps.
    const QDateTime local = zone.isValid() ? QDateTime::fromMSecsSinceEpoch(msecs, zone)
                                           : QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    return local.date().toJulianDay();
}

Timestamp startOfDay(Day day, const QTimeZone &zone)
{
    const QDate date = QDate::fromJulianDay(day);
    const qint64 msecs = (zone.isValid() ? date.startOfDay(zone) : date.startOfDay(Qt::LocalTime)).toMSecsSinceEpoch();
    return Timestamp(std::chrono::microseconds(msecs * microsecondsPerMillisecond));
}

Card review(const std::optional<Card> &card, Day day, Grade grade, const Parameters &parameters)
{
    const MemoryState memory =
        card ? next(card->memory, day - card->lastDay, grade, parameters) : first(grade, parameters);
    return {memory, day, day + intervalDays(memory.stability, parameters)};
}

} // namespace Fsrs
