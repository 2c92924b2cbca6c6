// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timestamp.h"

#include <QString>

#include <chrono>

// One finished quiz, built whole and never changed.
struct QuizAttempt
{
    QString subject;
    qint64 score = 0;
    qint64 totalQuestions = 0;
    Timestamp timestamp;                   // when the quiz was finished
    std::chrono::microseconds timeSpent{}; // whole seconds once stored

    friend bool operator==(const QuizAttempt &, const QuizAttempt &) = default;
};
