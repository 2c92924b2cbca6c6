// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the answer log: whatever a line of a device file holds, decoding it
// neither crashes nor lets through a record the log could not have written,
// and a record read is written back as a line that reads to it again.

#include "fuzz_check.h"
#include "review/answer_log.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One input is a file's worth of lines, read as the log reads them.
    const char *line = reinterpret_cast<const char *>(data);
    const char *const end = line + size;
    while (line < end) {
        const char *newline = static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
        const char *lineEnd = newline ? newline : end;
        const AnswerRecord::Decoded decoded = AnswerRecord::decode(QByteArrayView(line, lineEnd - line));
        FUZZ_CHECK(decoded.answer.has_value() == decoded.problem.isEmpty());
        if (decoded.answer) {
            const LoggedAnswer &answer = *decoded.answer;
            FUZZ_CHECK(!answer.subject.isEmpty());
            FUZZ_CHECK(answer.took.count() >= 0 && answer.took.count() <= 24 * 3600 * 1000);
            const QByteArray encoded = AnswerRecord::encode(answer);
            FUZZ_CHECK(encoded.endsWith('\n') && encoded.count('\n') == 1);
            FUZZ_CHECK(encoded.size() <= AnswerRecord::maxRecordBytes);
            const AnswerRecord::Decoded again = AnswerRecord::decode(QByteArrayView(encoded).chopped(1));
            FUZZ_CHECK(again.answer.has_value());
            if (answer.subject.size() <= AnswerRecord::maxSubjectLength)
                FUZZ_CHECK(*again.answer == answer);
            FUZZ_CHECK(AnswerRecord::encode(*again.answer) == encoded);
        }
        line = lineEnd + 1;
    }
    return 0;
}
