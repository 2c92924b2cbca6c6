// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/question_lookup.h"

QuestionLookup::QuestionLookup(const QList<SubjectQuestions> &sources)
{
    for (const SubjectQuestions &source : sources)
        add(source.subject, source.questions);
}

void QuestionLookup::add(const QString &subject, const QList<QuizQuestion> &questions)
{
    if (!_bySubject.contains(subject))
        _subjects.append(subject);
    QList<QuestionId> &ids = _bySubject[subject];
    for (const QuizQuestion &question : questions) {
        const QuestionId id = QuestionIdentity::of(subject, question);
        if (_questions.contains(id))
            continue;
        _questions.insert(id, {subject, question});
        ids.append(id);
    }
}

std::optional<ReviewQuestion> QuestionLookup::find(const QuestionId &id) const
{
    const auto found = _questions.constFind(id);
    if (found == _questions.cend())
        return std::nullopt;
    return *found;
}
