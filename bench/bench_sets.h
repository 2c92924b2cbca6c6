// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_set.h"
#include "question_sets/set_store.h"

#include <QString>

namespace BenchSets {

// A set of `count` four-option questions of a realistic length; every third
// one has an explanation.
inline QuestionSet make(const QString &title, int count)
{
    QuestionSet set{title, {}};
    set.questions.reserve(count);
    for (int i = 0; i < count; ++i) {
        SetQuestion question;
        question.text = QStringLiteral("Question %1 of %2: which of these values is the right one?").arg(i).arg(title);
        for (int k = 0; k < 4; ++k)
            question.options.append(QStringLiteral("Option %1 of question %2").arg(k + 1).arg(i));
        question.rightAnswer = question.options.at(i % 4);
        if (i % 3 == 0)
            question.explanation = QStringLiteral("Because option %1 is the one.").arg(i % 4 + 1);
        set.questions.append(question);
    }
    return set;
}

// Stores `count` sets of 50 questions, "Set 0", "Set 1", …; the first error, or
// an empty text.
inline QString addMany(QuestionSetStore &store, int count)
{
    for (int i = 0; i < count; ++i) {
        if (QString error = store.add(make(QStringLiteral("Set %1").arg(i), 50)); !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace BenchSets
