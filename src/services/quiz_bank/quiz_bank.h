// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"

#include <QList>

// The built-in question bank: one routine per subject, each in its own file,
// giving a new list of the subject's questions in stored order. The subject
// catalogue (subject_catalogue.cpp) names them.
namespace QuizBank {

[[nodiscard]] QList<QuizQuestion> biology();
[[nodiscard]] QList<QuizQuestion> chemistry();
[[nodiscard]] QList<QuizQuestion> computer();
[[nodiscard]] QList<QuizQuestion> economics();
[[nodiscard]] QList<QuizQuestion> generalKnowledge();
[[nodiscard]] QList<QuizQuestion> geography();
[[nodiscard]] QList<QuizQuestion> history();
[[nodiscard]] QList<QuizQuestion> mathematics();
[[nodiscard]] QList<QuizQuestion> physics();
[[nodiscard]] QList<QuizQuestion> politicalScience();
[[nodiscard]] QList<QuizQuestion> sanskrit();
[[nodiscard]] QList<QuizQuestion> science();
[[nodiscard]] QList<QuizQuestion> spokenEnglish();

} // namespace QuizBank
