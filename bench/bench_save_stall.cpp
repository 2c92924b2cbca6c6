// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the event loop stands still while the store saves a large record.
//
// The store is seeded with 1,000, 10,000 and 100,000 attempts; each round appends
// one attempt, as finishing a quiz does, and waits for the save. A 1 ms timer
// records the longest gap between two of its ticks meanwhile: that is the
// longest the window could not draw a frame. The save's own duration (on the
// writer thread) is what the event loop stood still for when saves ran on it.
//
//   cmake --build <build> --target bench_save_stall && <build>/bench/bench_save_stall [rounds]

#include "bench_store.h"
#include "clock.h"
#include "preferences_store.h"
#include "progress_service.h"
#include "stored_attempt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("brevia-bench-%1").arg(QCoreApplication::applicationPid()));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    std::printf("%-10s %14s %14s %16s\n", "attempts", "longest stall", "median stall", "median save");
    for (const int attempts : {1000, 10000, 100000}) {
        PreferencesStore::discardShared();
        const QuizAttempt attempt{QStringLiteral("Physics"), 25, 30, SystemClock::now(), seconds(312)};
        BenchSupport::writeStore(false, QList<QuizAttempt>(attempts, attempt));
        QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
        while (!obtained.isFinished())
            QCoreApplication::processEvents();
        ProgressService progress;

        std::vector<double> stalls;
        std::vector<double> saves;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer sinceTick;
            double longest = 0;
            QTimer tick;
            tick.setTimerType(Qt::PreciseTimer);
            QObject::connect(&tick, &QTimer::timeout, [&] {
                longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
                sinceTick.restart();
            });
            tick.start(1);
            sinceTick.start();
            QElapsedTimer save;
            save.start();
            QFuture<void> saved =
                progress.saveQuizAttempt({QStringLiteral("Physics"), round, 30, SystemClock::now(), seconds(60)});
            while (!saved.isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            saves.push_back(double(save.nsecsElapsed()) / 1e6);
            longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
            stalls.push_back(longest);
        }
        std::printf("%-10d %11.2f ms %11.2f ms %13.2f ms\n", attempts, *std::max_element(stalls.begin(), stalls.end()),
                    median(stalls), median(saves));
    }
    PreferencesStore::discardShared();
    QDir(QFileInfo(PreferencesStore::defaultFilePath()).absolutePath()).removeRecursively();
    return 0;
}
