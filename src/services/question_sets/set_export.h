// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_file.h"
#include "question_set.h"

#include <QString>

// Writes any set, an imported one or a built-in subject (BuiltInSubjects),
// as a file a teacher can edit and import again (QuestionFile::write).
namespace SetExport {

// The file is replaced whole or not at all (AtomicFile). Returns an empty
// text on success, else why nothing was written.
[[nodiscard]] QString writeTo(const QString &path, const QuestionSet &set, QuestionFile::Format format);

// A file name for the set: its title, less what a file name cannot hold or
// would hide it ("/", a leading "."), with the format's suffix, e.g.
// "The Solar System.gift".
[[nodiscard]] QString fileName(const QString &title, QuestionFile::Format format);

} // namespace SetExport
