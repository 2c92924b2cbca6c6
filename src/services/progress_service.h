// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt_record.h"
#include "quiz_attempt.h"
#include "store_keys.h"
#include "stored_attempt.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

// The record of finished quizzes: the list of texts under "quiz_attempts" in the
// preferences store, one compact JSON object per attempt, oldest first. The
// service holds no state; every instance sees the same record.
class ProgressService
{
public:
    static inline const QString attemptsKey = StoreKeys::attempts.name;

    // Appends the attempt to the record; finishes once the record is saved.
    QFuture<void> saveQuizAttempt(const QuizAttempt &attempt);
    // Every recorded attempt, newest first. Fails with AttemptDecodeError (and
    // yields nothing) when any stored text cannot be decoded.
    QFuture<QList<QuizAttempt>> getQuizAttempts();
    // Removes the record only; the saved quiz and the theme choice stay.
    QFuture<void> clearProgress();
    QFuture<OverallProgress> getOverallProgress();
};
