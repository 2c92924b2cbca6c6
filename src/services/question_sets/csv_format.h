// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_draft.h"
#include "question_set.h"

#include <QString>
#include <QStringView>

// CSV or TSV as spreadsheets save it (RFC 4180: a field with the separator, a
// quote or a line break in it is quoted, and a quote in it doubled), with a
// header row first:
//
//     question,option 1,option 2,option 3,option 4,answer,explanation,set
//     "Who wrote ""Hamlet""?",Shakespeare,Marlowe,,,A,,Literature
//
// The separator is the comma, semicolon or tab that the header row has most
// of. Header names are matched without regard to case or blanks, in any order:
// "question", "option 1" to "option 6" (two at least), "answer" (the right
// option's text, or the letter of its column: A for option 1), and optionally
// "explanation" and "set" (or "category"; the set's title, the same on every
// row that names one). Empty option cells are skipped; rows of empty cells are
// ignored. Lines may end in CRLF or LF.
namespace CsvFormat {

[[nodiscard]] DraftSet read(QStringView text);

// True for a text whose first line looks like the header row.
[[nodiscard]] bool looksLikeCsv(QStringView text);

// Comma-separated, CRLF line ends, answers as their text, the title in the
// "set" column of every row; read() gives the set back.
[[nodiscard]] QString write(const QuestionSet &set);

} // namespace CsvFormat
