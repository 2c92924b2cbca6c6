// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "saved_run.h"

#include <QString>

#include <optional>

// An unfinished quiz (SavedRun) as it is kept under "current_quiz_state", e.g.
// {"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312}
namespace StoredRun {

[[nodiscard]] QString encode(const SavedRun &run);

enum class Decoded { Unusable, OtherSubject, Usable };

// Reads a saved run for `subject`. A text without that subject (or whose
// subject is no text) is another subject's, whatever else it holds. Otherwise
// it is usable only with integer members (5.0 is not a score) that our own
// saves can hold: no negative score or time, no time whose microseconds do not
// fit. The position is checked against the questions by the quiz.
[[nodiscard]] Decoded decode(const QString &text, const QString &subject, SavedRun &run);

// The run a text holds, whatever its subject; none if it is unusable.
[[nodiscard]] std::optional<SavedRun> decode(const QString &text);

} // namespace StoredRun
