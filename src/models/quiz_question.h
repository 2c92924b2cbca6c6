// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// One multiple-choice question. The right answer is known by its text, never by
// its position: the options are shuffled before they are shown.
struct QuizQuestion
{
    QString question;
    QStringList options;  // distinct texts in stored order: four for a subject, 2 to 6 for a set
    QString correctAnswer;
    QString explanation = {};  // shown once answered; empty for the built-in subjects
    QString subject = {}; // the subject or set it comes from in a review; empty in a subject's own quiz

    friend bool operator==(const QuizQuestion &, const QuizQuestion &) = default;
};
