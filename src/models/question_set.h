// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"

#include <QList>
#include <QString>
#include <QStringList>

// One question of a set read from a file: 2 to 6 distinct options in the file's
// order, the right one known by its text, and what the file says to explain it.
// Texts are trimmed; a line break inside one is "\n".
struct SetQuestion
{
    QString text;
    QStringList options;
    QString rightAnswer;
    QString explanation;  // empty when the file gives none

    friend bool operator==(const SetQuestion &, const SetQuestion &) = default;
};

// A question set, e.g. one imported file: a one-line title and its questions in
// the file's order, no two with the same text.
struct QuestionSet
{
    QString title;
    QList<SetQuestion> questions;

    friend bool operator==(const QuestionSet &, const QuestionSet &) = default;
};

// The question as the quiz plays it.
[[nodiscard]] inline QuizQuestion toQuizQuestion(const SetQuestion &question)
{
    return {question.text, question.options, question.rightAnswer, question.explanation};
}
