// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a question file as CSV: see fuzz_question_file.h.

#include "fuzz_question_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuestionFile(data, size, QStringLiteral("fuzz.csv"));
    return 0;
}
