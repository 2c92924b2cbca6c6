// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every reader of question files keeps, whatever the bytes: no crash, a
// set that keeps the rules of a set, problems by line in file order, and a set
// that reads back the same from what the GIFT and CSV writers make of it.

#include "fuzz_check.h"
#include "question_sets/question_file.h"

#include <QSet>

#include <utility>

#include <cstddef>
#include <cstdint>

inline void fuzzQuestionFile(const uint8_t *data, size_t size, const QString &fileName)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QuestionFile::Result result = QuestionFile::read(bytes, fileName);

    FUZZ_CHECK(!result.set.title.isEmpty() && result.set.title == result.set.title.simplified());
    int previousLine = 0;
    for (const ImportProblem &problem : result.problems) {
        FUZZ_CHECK(problem.line >= previousLine && !problem.reason.isEmpty());
        previousLine = problem.line;
    }
    QSet<QString> texts;
    for (const SetQuestion &question : result.set.questions) {
        FUZZ_CHECK(!question.text.isEmpty() && question.text == question.text.trimmed());
        FUZZ_CHECK(!texts.contains(question.text));
        texts.insert(question.text);
        FUZZ_CHECK(question.options.size() >= 2 && question.options.size() <= 6);
        FUZZ_CHECK(QSet<QString>(question.options.cbegin(), question.options.cend()).size() == question.options.size());
        FUZZ_CHECK(question.options.count(question.rightAnswer) == 1);
    }
    if (result.set.questions.isEmpty())
        return;

    // An export is always named by its format.
    for (const auto &[format, name] : {std::pair(QuestionFile::Format::Gift, "written.gift"),
                                       std::pair(QuestionFile::Format::Csv, "written.csv")}) {
        const QuestionFile::Result again =
            QuestionFile::read(QuestionFile::write(result.set, format), QString::fromLatin1(name));
        FUZZ_CHECK(again.problems.isEmpty());
        FUZZ_CHECK(again.format == format);
        FUZZ_CHECK(again.set == result.set);
    }
}
