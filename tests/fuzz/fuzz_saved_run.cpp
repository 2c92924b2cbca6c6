// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Restoring a saved quiz: whatever the saved text holds, reading it neither
// crashes nor lets through a run our saves could not hold, and a usable run
// is written back as a text that reads to it again.

#include "fuzz_check.h"
#include "stored_run.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Decoded<SavedRun> run = StoredRun::decode(text);
    FUZZ_CHECK(run || !run.problem.isEmpty());
    if (!run)
        return 0;
    FUZZ_CHECK(run->score >= 0 && run->timeSpent.count() >= 0);
    FUZZ_CHECK(!StoredRun::isAnotherSubjects(text, run->subject));

    const QString encoded = StoredRun::encode(*run);
    const Decoded<SavedRun> again = StoredRun::decode(encoded);
    FUZZ_CHECK(again && *again == *run);
    FUZZ_CHECK(StoredRun::encode(*again) == encoded);
    return 0;
}
