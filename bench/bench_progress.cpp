// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the progress record with 1,000, 10,000 and 100,000 stored attempts.
//
// "New process": each run is a fresh process (this program with --once) that
// loads the preferences file from disk and does one operation, as the
// application does after a launch. "Same process": the loaded store is dropped
// before each run, so the file is loaded again, but the process's memory has
// already been touched by earlier runs. Each figure is the median wall-clock
// time and the median CPU time of the runs.
//
//   cmake --build <build> --target bench_progress && <build>/bench/bench_progress [runs]

#include "clock.h"
#include "preferences_store.h"
#include "progress_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <ctime>

using namespace std::chrono;

namespace {

template<typename T>
void finish(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents();
    future.waitForFinished(); // rethrows a failure
}

// Wall-clock and CPU time of one run, in milliseconds. The CPU time leaves out
// the waits for a core that other processes on the machine cause.
struct Sample
{
    double wall = 0;
    double cpu = 0;
};

struct Timing
{
    double wall = 0; // medians
    double cpu = 0;
};

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Timing summarize(const std::vector<Sample> &samples)
{
    std::vector<double> wall, cpu;
    for (const Sample &sample : samples) {
        wall.push_back(sample.wall);
        cpu.push_back(sample.cpu);
    }
    return {median(wall), median(cpu)};
}

Sample measure(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpuStart = cpuMilliseconds();
    timer.start();
    work();
    return {double(timer.nsecsElapsed()) / 1e6, cpuMilliseconds() - cpuStart};
}

// Runs of `work` after one untimed run; `prepare` runs untimed before each.
Timing timeInProcess(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    prepare();
    work();
    std::vector<Sample> samples;
    for (int i = 0; i < runs; ++i) {
        prepare();
        samples.push_back(measure(work));
    }
    return summarize(samples);
}

const QuizAttempt newAttempt{QStringLiteral("Physics"), 25, 30, SystemClock::now(), seconds(312)};

void runOperation(const QString &operation)
{
    ProgressService service;
    if (operation == "load")
        finish(PreferencesStore::obtain());
    else if (operation == "attempts")
        finish(service.getQuizAttempts());
    else if (operation == "overall")
        finish(service.getOverallProgress());
    else if (operation == "save")
        finish(service.saveQuizAttempt(newAttempt));
}

Timing timeInNewProcesses(int runs, const QString &operation)
{
    std::vector<Sample> samples;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        // Symbols are bound at start-up, so that the timed operation does not
        // pay for the dynamic linker's first calls into Qt.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_BIND_NOW", "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--once", operation});
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            qFatal("The run of %s failed", qPrintable(operation));
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        samples.push_back({figures.value(0).toDouble(), figures.value(1).toDouble()});
    }
    return summarize(samples);
}

void storeAttempts(int count)
{
    PreferencesStore::discardShared();
    QDir(QFileInfo(PreferencesStore::defaultFilePath()).absolutePath()).removeRecursively();
    const Timestamp start = SystemClock::now() - hours(24 * 365);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QuizAttempt attempt{QStringLiteral("Subject %1").arg(i % 13), i % 31, 31, start + minutes(5 * i),
                                  microseconds(123'456'789 + i)};
        texts.append(StoredAttempt::encode(attempt));
    }
    QFuture<PreferencesStore *> store = PreferencesStore::obtain();
    finish(store);
    finish(store.result()->setStringList(ProgressService::attemptsKey, texts));
    PreferencesStore::discardShared();
}

void printCell(const Timing &timing)
{
    std::printf(" %.1f / %.1f |", timing.wall, timing.cpu);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == "--prepare") { // for profiling one --once run
        storeAttempts(arguments[2].toInt());
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == "--once") {
        const Sample sample = measure([&] { runOperation(arguments[2]); });
        std::printf("%.3f %.3f\n", sample.wall, sample.cpu);
        return 0;
    }
    const int runs = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 9;
    const auto cold = [] { PreferencesStore::discardShared(); };
    const auto nothing = [] {};
    const std::vector<int> counts{1'000, 10'000, 100'000};

    std::printf("Medians of %d runs, in ms: wall clock / CPU time.\n\nNew process:\n\n", runs);
    std::printf("| stored attempts | file size | load store | getQuizAttempts | getOverallProgress | saveQuizAttempt |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|\n");
    for (const int count : counts) {
        storeAttempts(count);
        std::printf("| %d | %.1f MB |", count, double(QFileInfo(PreferencesStore::defaultFilePath()).size()) / 1e6);
        for (const char *operation : {"load", "attempts", "overall", "save"}) {
            printCell(timeInNewProcesses(runs, operation));
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::printf("\nSame process:\n\n");
    std::printf("| stored attempts | load store | decode + sort | getQuizAttempts | getOverallProgress | saveQuizAttempt "
                "| saveQuizAttempt, store loaded |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const int count : counts) {
        storeAttempts(count);
        ProgressService service;
        const Timing load = timeInProcess(runs, cold, [] { finish(PreferencesStore::obtain()); });
        QStringList texts;
        {
            QFuture<PreferencesStore *> store = PreferencesStore::obtain();
            finish(store);
            texts = *store.result()->getStringList(ProgressService::attemptsKey);
        }
        const Timing decode = timeInProcess(runs, nothing, [&] { (void)AttemptRecord::newestFirst(texts); });
        texts.clear();
        const Timing attempts = timeInProcess(runs, cold, [&] { finish(service.getQuizAttempts()); });
        const Timing overall = timeInProcess(runs, cold, [&] { finish(service.getOverallProgress()); });
        const Timing saveCold = timeInProcess(runs, cold, [&] { finish(service.saveQuizAttempt(newAttempt)); });
        const Timing saveLoaded = timeInProcess(runs, nothing, [&] { finish(service.saveQuizAttempt(newAttempt)); });
        std::printf("| %d |", count);
        for (const Timing &timing : {load, decode, attempts, overall, saveCold, saveLoaded})
            printCell(timing);
        std::printf("\n");
        std::fflush(stdout);
    }

    PreferencesStore::discardShared();
    QDir(QFileInfo(PreferencesStore::defaultFilePath()).absolutePath()).removeRecursively();
    return 0;
}
