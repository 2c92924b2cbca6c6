// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a stored question set: whatever the file holds, reading it does not
// crash, a set it gives keeps the rules every set keeps, and writing it back
// (with the members read beside it, as a rename does, or alone) reads to the
// same set again.

#include "fuzz_check.h"
#include "question_sets/set_file.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SetFile::Contents contents = SetFile::read(bytes);
    if (!contents.set) {
        FUZZ_CHECK(!contents.problems.isEmpty());
        return 0;
    }
    const QuestionSet &set = *contents.set;
    FUZZ_CHECK(!set.title.isEmpty() && !set.questions.isEmpty());
    QSet<QString> texts;
    for (const SetQuestion &question : set.questions) {
        FUZZ_CHECK(question.options.size() >= 2 && question.options.size() <= 6);
        FUZZ_CHECK(question.options.count(question.rightAnswer) == 1);
        FUZZ_CHECK(!texts.contains(question.text));
        texts.insert(question.text);
    }
    for (const QJsonObject &kept : {contents.object, QJsonObject()}) {
        const SetFile::Contents again = SetFile::read(SetFile::write(set, kept));
        FUZZ_CHECK(again.set && *again.set == set && again.problems.isEmpty());
    }
    return 0;
}
