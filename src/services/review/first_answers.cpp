// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/first_answers.h"

#include <algorithm>

std::optional<AnswerOutcome> FirstAnswers::note(int position, AnswerOutcome outcome)
{
    if (_outcomes.contains(position))
        return std::nullopt;
    _outcomes.insert(position, outcome);
    if (outcome != AnswerOutcome::Right)
        ++_mistakeCount;
    return outcome;
}

QList<int> FirstAnswers::mistakes() const
{
    QList<int> positions;
    for (auto it = _outcomes.cbegin(); it != _outcomes.cend(); ++it) {
        if (it.value() != AnswerOutcome::Right)
            positions.append(it.key());
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

void FirstAnswers::clear()
{
    _outcomes.clear();
    _mistakeCount = 0;
}
