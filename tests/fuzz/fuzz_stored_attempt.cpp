// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding the record: whatever one stored attempt text holds, decoding it,
// summing the record and showing its row neither crashes nor overflows, and an
// attempt that decodes is written back as a text that decodes to it again.

#include "attempt_record.h"
#include "display_format.h"
#include "fuzz_check.h"
#include "stored_attempt.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Decoded<QuizAttempt> attempt = StoredAttempt::decode(text);
    if (!attempt) {
        FUZZ_CHECK(!attempt.problem.isEmpty());
        return 0;
    }

    // What the progress screen makes of it.
    const QList<QuizAttempt> record = AttemptRecord::newestFirst({text, text});
    FUZZ_CHECK(record.size() == 2 && record.first() == *attempt);
    const OverallProgress summary = AttemptRecord::summarize(record);
    FUZZ_CHECK(summary.coursesCompleted == 2 && summary.uniqueSubjects == 1);
    FUZZ_CHECK(DisplayFormat::rowPercentText(attempt->score, attempt->totalQuestions).endsWith(u'%'));
    FUZZ_CHECK(DisplayFormat::minutesText(attempt->timeSpent).endsWith(u"min"));

    const QString encoded = StoredAttempt::encode(*attempt);
    const Decoded<QuizAttempt> again = StoredAttempt::decode(encoded);
    FUZZ_CHECK(again);
    FUZZ_CHECK(*again == *attempt);
    FUZZ_CHECK(StoredAttempt::encode(*again) == encoded);
    return 0;
}
