// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_draft.h"

#include <QStringView>

// Aiken: a question on one line (or several), its options lettered in order
// "A." or "A)", 2 to 6 of them, then the right one's letter:
//
//     What is the SI unit of force?
//     A. Newton
//     B) Joule
//     ANSWER: A
//
// Blank lines are allowed anywhere. The format has no title and no feedback.
namespace AikenFormat {

[[nodiscard]] DraftSet read(QStringView text);

// True for a text that has an "ANSWER: X" line, by which an Aiken file is known.
[[nodiscard]] bool looksLikeAiken(QStringView text);

} // namespace AikenFormat
