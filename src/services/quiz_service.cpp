// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_service.h"

#include "console.h"

#include <utility>

QList<QuizQuestion> QuizService::getQuestionsForSubject(const QString &subject)
{
    Console::writeLine(QStringLiteral("Getting questions for subject: ") + subject);

    using Routine = QList<QuizQuestion> (*)();
    static const std::pair<const char *, Routine> banks[] = {
        {"Mathematics", &_getMathematicsQuestions},
        {"Science", &_getScienceQuestions},
        {"Physics", &_getPhysicsQuestions},
        {"Chemistry", &_getChemistryQuestions},
        {"Biology", &_getBiologyQuestions},
        {"History", &_getHistoryQuestions},
        {"Geography", &_getGeographyQuestions},
        {"Computer", &_getComputerQuestions},
        {"Sanskrit", &_getSanskritQuestions},
        {"Economics", &_getEconomicsQuestions},
        {"Political Science", &_getPoliticalScienceQuestions},
        {"General Knowledge", &_getGeneralKnowledgeQuestions},
        {"Spoken English", &_getSpokenEnglishQuestions},
    };

    QList<QuizQuestion> questions;
    bool found = false;
    for (const auto &[name, routine] : banks) {
        if (subject == QLatin1String(name)) {
            questions = routine();
            found = true;
            break;
        }
    }
    if (!found)
        Console::writeLine(QStringLiteral("Warning: No questions found for subject: ") + subject);

    Console::writeLine(QStringLiteral("Found ") + QString::number(questions.size())
                       + QStringLiteral(" questions for ") + subject);
    return questions;
}
