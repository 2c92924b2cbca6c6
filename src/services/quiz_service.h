// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"

#include <QList>

// The built-in question bank: thirteen subjects, each produced by its own routine.
class QuizService
{
public:
    // A new list of the subject's questions in stored order, or an empty list for a
    // name the bank does not hold. Names are compared exactly (case and blanks count).
    static QList<QuizQuestion> getQuestionsForSubject(const QString &subject);

private:
    static QList<QuizQuestion> _getMathematicsQuestions();
    static QList<QuizQuestion> _getScienceQuestions();
    static QList<QuizQuestion> _getPhysicsQuestions();
    static QList<QuizQuestion> _getChemistryQuestions();
    static QList<QuizQuestion> _getBiologyQuestions();
    static QList<QuizQuestion> _getHistoryQuestions();
    static QList<QuizQuestion> _getGeographyQuestions();
    static QList<QuizQuestion> _getComputerQuestions();
    static QList<QuizQuestion> _getSanskritQuestions();
    static QList<QuizQuestion> _getEconomicsQuestions();
    static QList<QuizQuestion> _getPoliticalScienceQuestions();
    static QList<QuizQuestion> _getGeneralKnowledgeQuestions();
    static QList<QuizQuestion> _getSpokenEnglishQuestions();
};
