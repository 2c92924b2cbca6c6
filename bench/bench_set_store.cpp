// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the store of imported sets: storing a 10,000-question set (JSON, a
// synced temporary, the rename, the synced folder), loading a folder of 100
// sets of 50 questions and one of 10,000 (what a start reads), and taking a
// 5,000-question set's questions as a quiz plays them (the copy and the
// shuffle a quiz's start does, shuffleInPlace). Median wall-clock milliseconds of the runs.
//
//   cmake --build <build> --target bench_set_store && <build>/bench/bench_set_store [runs]
//
// With "write <folder> <sets>" it only stores that many sets of 50 questions
// in the folder, for the start-up benchmark (bench_startup.py, SETS_FROM).

#include "bench_sets.h"
#include "question_sets/set_store.h"
#include "shuffle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "write") {
        QuestionSetStore store(QString::fromLocal8Bit(argv[2]), {});
        if (const QString error = BenchSets::addMany(store, QByteArray(argv[3]).toInt()); !error.isEmpty()) {
            std::fprintf(stderr, "cannot store: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    QList<double> store, load, start;
    const QuestionSet large = BenchSets::make(QStringLiteral("Large"), 10'000);
    const QuestionSet quizSet = BenchSets::make(QStringLiteral("Quiz"), 5'000);
    QRandomGenerator random(1);
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir folder;
        QuestionSetStore writer(folder.filePath(QStringLiteral("question-sets")), {});
        (void)BenchSets::addMany(writer, 100);
        QElapsedTimer timer;
        timer.start();
        if (const QString error = writer.add(large); !error.isEmpty()) {
            std::fprintf(stderr, "cannot store: %s\n", qPrintable(error));
            return 1;
        }
        store.append(double(timer.nsecsElapsed()) / 1e6);

        QuestionSetStore reader(folder.filePath(QStringLiteral("question-sets")), {});
        timer.restart();
        reader.load();
        load.append(double(timer.nsecsElapsed()) / 1e6);
        if (reader.sets().size() != 101)
            return 1;

        timer.restart();
        QList<QuizQuestion> questions;
        questions.reserve(quizSet.questions.size());
        for (const SetQuestion &question : quizSet.questions)
            questions.append(toQuizQuestion(question));
        shuffleInPlace(questions, random);
        start.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("store a 10,000-question set:          %.1f ms\n", median(store));
    std::printf("load 100 sets of 50 and one of 10,000: %.1f ms\n", median(load));
    std::printf("take a 5,000-question set for a quiz:  %.2f ms\n", median(start));
    return 0;
}
