// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import_problem.h"
#include "question_set.h"

#include <QList>
#include <QString>
#include <QStringList>

// A question as a reader found it, before the rules every set keeps are
// checked: the options may be too few or too many, repeat, or have no right
// one or several (`right` holds their positions in `options`).
struct QuestionDraft
{
    int line = 0;  // where the question starts in the file
    QString text;
    QStringList options;
    QList<int> right;
    QString explanation;
};

// What a reader made of a file: the title it names (empty when it names none),
// its drafts in file order, and what it could not read at all. Both are
// bounded, so that no file makes more of them than a person would read: past
// the limits they are only counted.
struct DraftSet
{
    static constexpr qsizetype maxDrafts = 50'000;  // five times the largest file benchmarked
    static constexpr qsizetype maxListedProblems = 1'000;

    QString title;
    QList<QuestionDraft> drafts;
    ImportProblems problems;
    qsizetype unlistedProblems = 0;
    qsizetype droppedDrafts = 0;
    int firstDroppedLine = 0;

    void addDraft(QuestionDraft &&draft);
    void addProblem(int line, const QString &reason);
};

namespace QuestionValidation {

// Longest texts taken, in characters: a paragraph of question, a sentence of option.
constexpr qsizetype maxQuestionLength = 4000;
constexpr qsizetype maxOptionLength = 1000;
constexpr qsizetype maxExplanationLength = 4000;
constexpr qsizetype maxTitleLength = 200;
constexpr int minOptions = 2;
constexpr int maxOptions = 6;

// The drafts that keep every rule, as questions in file order, with one
// problem for each draft that does not (at the draft's line), after the
// reader's own problems; problems come out ordered by line, the count of any
// more that were not listed last. Texts are
// normalised first: line breaks become "\n", ends are trimmed. A title that is
// empty after that becomes `fallbackTitle`.
[[nodiscard]] QuestionSet validate(DraftSet drafts, const QString &fallbackTitle, ImportProblems &problems);

// One line of title: blanks and breaks run together into one space, trimmed,
// cut to maxTitleLength.
[[nodiscard]] QString normalisedTitle(const QString &title);

} // namespace QuestionValidation
