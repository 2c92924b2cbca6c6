// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_attempt.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

// The figures of the progress summary, computed afresh from the stored attempts.
struct OverallProgress
{
    Q_GADGET
    Q_PROPERTY(double overallPercentage MEMBER overallPercentage)
    Q_PROPERTY(qint64 coursesCompleted MEMBER coursesCompleted)
    Q_PROPERTY(double totalHours MEMBER totalHours)
    Q_PROPERTY(qint64 uniqueSubjects MEMBER uniqueSubjects)
public:
    double overallPercentage = 0.0; // mean of the attempts' percentages
    qint64 coursesCompleted = 0;    // number of attempts, repeats included
    double totalHours = 0.0;
    qint64 uniqueSubjects = 0;      // distinct subject names, compared exactly

    friend bool operator==(const OverallProgress &, const OverallProgress &) = default;
};

// The record of finished quizzes as the progress screen reads it: the stored
// texts (StoredAttempt) decoded in the order shown, and the summary's figures.
// Pure functions: no store, no clock.
namespace AttemptRecord {

// Decodes stored texts (oldest first, as saved) and orders them newest first;
// equal instants keep the later saved one first. Throws AttemptDecodeError when
// any text cannot be decoded.
[[nodiscard]] QList<QuizAttempt> newestFirst(const QStringList &texts);

// Every figure is computed without overflow for any stored 64-bit values.
[[nodiscard]] OverallProgress summarize(const QList<QuizAttempt> &attempts);

} // namespace AttemptRecord
