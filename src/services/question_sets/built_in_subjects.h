// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_set.h"

#include <QString>

namespace BuiltInSubjects {

// A built-in subject as a set titled with its name, ready to be written as a
// file to start from; empty for a name the bank does not hold.
[[nodiscard]] QuestionSet asSet(const QString &subject);

} // namespace BuiltInSubjects
