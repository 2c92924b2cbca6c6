// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "decoded.h"
#include "saved_run.h"

#include <QString>

// An unfinished quiz (SavedRun) as it is kept under "current_quiz_state", e.g.
// {"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312}
namespace StoredRun {

[[nodiscard]] QString encode(const SavedRun &run);

// The run a text holds, whatever its subject. It is usable only with integer
// members (5.0 is not a score) that our own saves can hold: no negative score
// or time, no time whose microseconds do not fit. The position is checked
// against the questions by the quiz.
[[nodiscard]] Decoded<SavedRun> decode(const QString &text);

// Whether a text is a JSON object that is not `subject`'s run: one without
// that subject (or whose subject is no text), whatever else it holds. Such a
// run is left for its own subject; any other text is that subject's to read.
[[nodiscard]] bool isAnotherSubjects(const QString &text, const QString &subject);

} // namespace StoredRun
