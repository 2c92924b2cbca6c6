// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_attempt.h"
#include "stored_attempt.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>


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

// The record of finished quizzes: the list of texts under "quiz_attempts" in the
// preferences store, one compact JSON object per attempt, oldest first. The
// service holds no state; every instance sees the same record.
class ProgressService
{
public:
    static inline const QString attemptsKey = QStringLiteral("quiz_attempts");

    // Appends the attempt to the record; finishes once the record is saved.
    QFuture<void> saveQuizAttempt(const QuizAttempt &attempt);
    // Every recorded attempt, newest first. Fails with AttemptDecodeError (and
    // yields nothing) when any stored text cannot be decoded.
    QFuture<QList<QuizAttempt>> getQuizAttempts();
    // Removes the record only; the saved quiz and the theme choice stay.
    QFuture<void> clearProgress();
    QFuture<OverallProgress> getOverallProgress();

    // Decodes stored texts (StoredAttempt) and orders them newest first; equal
    // instants keep the later saved one first.
    static QList<QuizAttempt> decodeAttempts(const QStringList &texts);
    // Every figure is computed without overflow for any stored 64-bit values.
    static OverallProgress summarize(const QList<QuizAttempt> &attempts);
};
