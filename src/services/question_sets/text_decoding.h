// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import_problem.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of an imported file as text. Taken: UTF-8 with or without a byte
// order mark, UTF-16 (little or big endian) with one. Anything else, and text
// holding control characters other than tab and line ends (a binary file, or
// UTF-16 without its mark), is refused whole, never read as garbage: `problem`
// then names the line where the bytes first fail and says to save as UTF-8.
namespace TextDecoding {

[[nodiscard]] std::optional<QString> decode(const QByteArray &bytes, ImportProblem &problem);

// The offset of the first byte that is not part of well-formed UTF-8 (no
// overlong forms, no surrogates, nothing past U+10FFFF), or -1.
[[nodiscard]] qsizetype firstInvalidUtf8(const QByteArray &bytes, qsizetype from = 0);

// Well-formed UTF-8 as text, a leading U+FEFF kept: QString::fromUtf8 drops
// it, which would drop it from the start of a field or of a text after the
// file's own byte order mark.
[[nodiscard]] QString fromUtf8(const char *data, qsizetype size);

} // namespace TextDecoding
