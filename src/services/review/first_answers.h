// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/answer_log.h"

#include <QHash>
#include <QList>

#include <optional>

// The first answer to each question of one quiz run, which is what the log
// keeps and the grade comes from: a wrong answer tried again and then right
// stays wrong, a question shown after a wrong try stays wrong.
class FirstAnswers
{
public:
    // Notes an answer to the question at `position` in the run. The outcome
    // when it is that question's first answer in the run, else none.
    std::optional<AnswerOutcome> note(int position, AnswerOutcome outcome);

    [[nodiscard]] bool isAnswered(int position) const { return _outcomes.contains(position); }
    // The positions whose first answer was wrong, revealed or skipped, in
    // the order of the run.
    [[nodiscard]] QList<int> mistakes() const;
    [[nodiscard]] int mistakeCount() const { return _mistakeCount; }

    void clear();

private:
    QHash<int, AnswerOutcome> _outcomes;
    int _mistakeCount = 0;
};
