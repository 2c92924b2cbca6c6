// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "built_in_subjects.h"

#include "quiz_service.h"

QuestionSet BuiltInSubjects::asSet(const QString &subject)
{
    QuestionSet set;
    const QList<QuizQuestion> questions = QuizService::getQuestionsForSubject(subject);
    if (questions.isEmpty())
        return set;
    set.title = subject;
    set.questions.reserve(questions.size());
    for (const QuizQuestion &question : questions)
        set.questions.append({question.question, question.options, question.correctAnswer, question.explanation});
    return set;
}
