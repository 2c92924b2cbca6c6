// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_service.h"

#include "console.h"
#include "subject_catalogue.h"

// Looks the subject up in the catalogue and has the entry found build its questions, logging the
// request and the resulting count to the console.
QList<QuizQuestion> QuizService::getQuestionsForSubject(const QString &subject)
{
    Console::writeLine(QStringLiteral("Getting questions for subject: ") + subject);

    QList<QuizQuestion> questions;
    const CatalogueEntry *entry = SubjectCatalogue::find(subject);
    // An unknown subject is no error: the list stays empty and the count logged below is 0.
    if (entry)
        questions = entry->questions();
    else
        Console::writeLine(QStringLiteral("Warning: No questions found for subject: ") + subject);

    Console::writeLine(QStringLiteral("Found ") + QString::number(questions.size())
                       + QStringLiteral(" questions for ") + subject);
    return questions;
}
