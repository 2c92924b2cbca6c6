// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_draft.h"
#include "question_set.h"

#include <QString>
#include <QStringView>

// GIFT, the plain-text quiz format, as far as multiple choice goes:
//
//     // a comment line
//     $CATEGORY: Waves
//
//     ::Q1:: [plain] Sound travels fastest in {
//       =steel #Yes: the stiffer the medium, the faster.
//       ~water
//       ~air
//       ####Sound is a vibration of the medium.
//     }
//
//     The Moon is a {T} satellite of the Earth.
//
// Questions are separated by blank lines. Taken: one `=` (right) and `~`
// (wrong) answers, 2 to 6 in all, on one line or several; true/false ({T},
// {TRUE}, {F}, {FALSE}) as the options "True" and "False"; the missing-word
// form, where text after the braces makes the blank "_____". The question's
// name (::Q1::) is read past. Format tags [plain], [markdown] and [moodle]
// are dropped and the text kept as written; with [html] (before the question,
// it holds for its answers too), tags are dropped (<br>, <p>, <div> and <li>
// become line breaks) and entities such as &amp; decoded. The explanation is the general feedback (####…), or else the right
// answer's own feedback (#…); other feedback is dropped. Escapes: \~ \= \# \{
// \} \: \% \\ and \n (a line break); any other backslash stays as written. The
// set's title is the first $CATEGORY (without a leading "$course$/top/").
// Short answer, numeric, matching, essay, descriptions and partial-credit
// weights (~%50%) are reported, by line, with their kind.
namespace GiftFormat {

[[nodiscard]] DraftSet read(QStringView text);

// A text read() gives this set back from: the title as category, each
// question's options in order, texts escaped.
[[nodiscard]] QString write(const QuestionSet &set);

} // namespace GiftFormat
