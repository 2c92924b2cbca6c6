// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"
#include "review/question_identity.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A question to play in a review, with the subject or imported set it comes from.
struct ReviewQuestion
{
    QString subject;
    QuizQuestion question;

    friend bool operator==(const ReviewQuestion &, const ReviewQuestion &) = default;
};

// The questions of one subject or imported set, as a source hands them over.
struct SubjectQuestions
{
    QString subject;
    QList<QuizQuestion> questions;
};

// From a logged identity back to the question: every question of the
// subjects and sets added, by its identity. A question whose identity is not
// found was corrected or its set removed since it was answered.
class QuestionLookup
{
public:
    QuestionLookup() = default;
    explicit QuestionLookup(const QList<SubjectQuestions> &sources);

    // Adds a subject's or set's questions. A second question with the same
    // identity (the same text and options twice in one set) adds nothing.
    void add(const QString &subject, const QList<QuizQuestion> &questions);

    [[nodiscard]] std::optional<ReviewQuestion> find(const QuestionId &id) const;
    // A subject's identities in the order added; none for a subject not added.
    [[nodiscard]] QList<QuestionId> idsOf(const QString &subject) const { return _bySubject.value(subject); }
    // The subjects and sets in the order added.
    [[nodiscard]] QStringList subjects() const { return _subjects; }
    [[nodiscard]] bool isEmpty() const { return _questions.isEmpty(); }

private:
    QHash<QuestionId, ReviewQuestion> _questions;
    QHash<QString, QList<QuestionId>> _bySubject;
    QStringList _subjects;
};
