// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import_problem.h"
#include "question_set.h"

#include <QByteArray>
#include <QString>

#include <optional>

// An imported file, from its bytes to a question set and what was not taken.
// Nothing is stored here.
namespace QuestionFile {

enum class Format { Gift, Aiken, Csv };

// Larger files are refused unread: ten times a 10,000-question file.
constexpr qsizetype maxBytes = 16 * 1024 * 1024;

// What is said of a file of this many bytes over the limit.
[[nodiscard]] ImportProblem tooLarge(qint64 bytes);

struct Result
{
    QuestionSet set;           // the questions taken; titled even when empty
    ImportProblems problems;   // by line, in file order
    std::optional<Format> format;  // none when the file was refused whole
    bool unread = false;           // readFile() could not read it, or it was too large
};

// Reads a file's bytes (see TextDecoding for the encodings taken). The format
// comes from the name's suffix (.gift, .aiken, .csv, .tsv) or else from the
// text: an "ANSWER: X" line makes it Aiken, a brace is GIFT, a first
// line naming the question and answer columns is CSV. The title falls back to
// the file's name without its suffix.
[[nodiscard]] Result read(const QByteArray &bytes, const QString &fileName);

// The file at path, read as read() does; a file that cannot be read, or is
// over maxBytes, is refused whole with the reason ("cannot be read: No such
// file or directory").
[[nodiscard]] Result readFile(const QString &path);

// The same with the format given.
[[nodiscard]] Result read(const QByteArray &bytes, const QString &fileName, Format format);

// A set as the bytes of a file of the format, UTF-8 (CSV with a byte order
// mark, by which spreadsheets know UTF-8); read() gives the set back. Not
// for Aiken, which holds no title or explanation: GIFT is written instead.
[[nodiscard]] QByteArray write(const QuestionSet &set, Format format);

// "GIFT", "Aiken", "CSV".
[[nodiscard]] QString formatName(Format format);

} // namespace QuestionFile
