// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"

#include <QList>

// The questions of a subject of the catalogue (SubjectCatalogue).
class QuizService
{
public:
    // A new list of the subject's questions in stored order, or an empty list for a
    // name the catalogue does not hold. Names are compared exactly (case and blanks count).
    static QList<QuizQuestion> getQuestionsForSubject(const QString &subject);
};
