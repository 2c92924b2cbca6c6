// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the review's computations over a log of 50,000 first answers to 500
// questions (10 subjects or sets of 50), spread over a year: reading the log,
// folding it into each question's schedule, the due list, the per-subject
// figures and the most-missed questions; and the cost of appending one answer,
// on the calling thread (what the event loop pays) and until it is on disk;
// and what the review service's load at start-up costs the event loop.
//
//   cmake --build <build> --target bench_review && <build>/bench/bench_review [runs] [folder]
//
// The folder (a temporary one by default, in /tmp) decides the file system
// that fdatasync works on.

#include "bench_support.h"
#include "review/answer_log.h"
#include "review/review_plan.h"
#include "review/review_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using BenchSupport::nowNs;

namespace {

constexpr int answerCount = 50'000;
constexpr int questionCount = 500;
constexpr int subjectCount = 10;
constexpr int appendCount = 200;

struct Timing
{
    double wall = 0; // medians, in milliseconds
    double cpu = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Timing measure(int runs, const std::function<void()> &work)
{
    std::vector<double> wall, cpu;
    for (int run = 0; run < runs; ++run) {
        const qint64 wall0 = nowNs(CLOCK_MONOTONIC), cpu0 = nowNs(CLOCK_PROCESS_CPUTIME_ID);
        work();
        wall.push_back(double(nowNs(CLOCK_MONOTONIC) - wall0) / 1e6);
        cpu.push_back(double(nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / 1e6);
    }
    return {median(wall), median(cpu)};
}

QString subjectOf(int question)
{
    return u"Subject %1"_s.arg(question % subjectCount + 1);
}

QuizQuestion benchQuestion(int n)
{
    return {u"Question %1: which of these is right?"_s.arg(n), {u"Right"_s, u"Wrong 1"_s, u"Wrong 2"_s, u"Wrong 3"_s},
            u"Right"_s};
}

QuestionId questionId(int n)
{
    return QuestionIdentity::of(subjectOf(n), benchQuestion(n));
}

// The bank behind the identities, as the review service asks for it.
QList<SubjectQuestions> benchBank()
{
    QList<SubjectQuestions> bank;
    for (int subject = 0; subject < subjectCount; ++subject)
        bank.append({subjectOf(subject), {}});
    for (int question = 0; question < questionCount; ++question)
        bank[question % subjectCount].questions.append(benchQuestion(question));
    return bank;
}

// A year of daily quizzes: each day about 137 first answers to random
// questions, right three times in four, in time order as one device writes them.
QByteArray makeLog(Timestamp end)
{
    QRandomGenerator generator(2026);
    QByteArray log;
    const Timestamp start = end - days(365);
    const auto step = (end - start) / answerCount;
    for (int i = 0; i < answerCount; ++i) {
        const int question = int(generator.bounded(questionCount));
        const auto outcome = generator.bounded(4) == 0 ? AnswerOutcome(1 + generator.bounded(3)) : AnswerOutcome::Right;
        log += AnswerRecord::encode({start + step * i, questionId(question), subjectOf(question), outcome,
                                     milliseconds(1000 + generator.bounded(20000))});
    }
    return log;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir temporary;
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const AnswerLog::Location location = AnswerLog::locationIn(root + u"/bench-review"_s);
    QDir(location.folder).removeRecursively();
    QFile::remove(location.deviceIdFile);
    if (!QDir().mkpath(location.folder))
        return 1;

    const Timestamp now = time_point_cast<microseconds>(system_clock::now());
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const Fsrs::Day today = Fsrs::localDay(now, zone);
    {
        QFile file(location.folder + u"/answers-0123456789abcdef0123456789abcdef.jsonl"_s);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeLog(now)) < 0)
            return 1;
    }
    const qint64 logSize = QFileInfo(location.folder + u"/answers-0123456789abcdef0123456789abcdef.jsonl"_s).size();

    std::vector<QList<QuestionId>> subjects(subjectCount);
    for (int question = 0; question < questionCount; ++question)
        subjects[size_t(question % subjectCount)].append(questionId(question));

    AnswerLog::Contents contents;
    const Timing read = measure(runs, [&] { contents = AnswerLog::read(location.folder); });
    if (contents.answers.size() != answerCount || !contents.problems.isEmpty())
        return 2;
    ReviewPlan::Questions questions;
    const Timing build = measure(runs, [&] { questions = ReviewPlan::build(contents.answers, zone); });
    QList<ReviewPlan::DueQuestion> due;
    const Timing dueList = measure(runs, [&] { due = ReviewPlan::dueList(questions, today); });
    std::vector<ReviewPlan::SubjectFigures> figures(subjectCount);
    const Timing subjectFigures = measure(runs, [&] {
        for (int subject = 0; subject < subjectCount; ++subject)
            figures[size_t(subject)] = ReviewPlan::subjectFigures(questions, subjects[size_t(subject)], today);
    });
    QList<ReviewPlan::MissedQuestion> missed;
    const Timing mostMissed = measure(runs, [&] { missed = ReviewPlan::mostMissed(questions); });
    const Timing dueFromLog = measure(runs, [&] {
        due = ReviewPlan::dueList(ReviewPlan::build(contents.answers, zone), today);
    });
    const Timing figuresFromLog = measure(runs, [&] {
        const ReviewPlan::Questions built = ReviewPlan::build(contents.answers, zone);
        for (int subject = 0; subject < subjectCount; ++subject)
            figures[size_t(subject)] = ReviewPlan::subjectFigures(built, subjects[size_t(subject)], today);
        missed = ReviewPlan::mostMissed(built);
    });

    const Timing lookup = measure(runs, [&] { QuestionLookup built(benchBank()); });

    // The application's start: ReviewService::load() reads and folds on the
    // log's thread; the event loop only takes the result and makes the due
    // list. A 1 ms timer on the event loop records the longest gap between two
    // of its ticks, the longest the window could not have drawn a frame.
    std::vector<double> untilLoaded, longestGap, gapsWithoutLoad, loopCpu;
    int serviceDue = 0;
    for (int run = 0; run < runs; ++run) {
        for (const bool withLoad : {false, true}) {
            ReviewService service(location, SystemClock::clock(), zone, &benchBank);
            QElapsedTimer sinceTick;
            qint64 gap = 0;
            QTimer ticks;
            ticks.setInterval(1);
            ticks.setTimerType(Qt::PreciseTimer);
            QObject::connect(&ticks, &QTimer::timeout, [&] {
                gap = std::max(gap, sinceTick.nsecsElapsed());
                sinceTick.restart();
            });
            QEventLoop loop;
            const qint64 start = nowNs(CLOCK_MONOTONIC), startCpu = nowNs(CLOCK_THREAD_CPUTIME_ID);
            ticks.start();
            sinceTick.start();
            if (withLoad) {
                service.load().then(&loop, [&] { QTimer::singleShot(20, &loop, &QEventLoop::quit); });
            } else {
                QTimer::singleShot(150, &loop, &QEventLoop::quit);
            }
            loop.exec();
            if (withLoad) {
                untilLoaded.push_back(double(nowNs(CLOCK_MONOTONIC) - start - 20'000'000) / 1e6);
                loopCpu.push_back(double(nowNs(CLOCK_THREAD_CPUTIME_ID) - startCpu) / 1e6);
                longestGap.push_back(double(gap) / 1e6);
                serviceDue = service.dueCount();
            } else {
                gapsWithoutLoad.push_back(double(gap) / 1e6);
            }
        }
    }

    // Appending: each answer is handed in after the one before is on disk, as
    // one question follows another.
    std::vector<double> call, durable, sync;
    {
        AnswerLog log(location, SystemClock::clock());
        for (int i = 0; i < appendCount; ++i) {
            const qint64 start = nowNs(CLOCK_MONOTONIC);
            QFuture<bool> written = log.append(questionId(i % questionCount), subjectOf(i), AnswerOutcome::Wrong,
                                               milliseconds(4200));
            const qint64 handedIn = nowNs(CLOCK_MONOTONIC);
            written.waitForFinished();
            const qint64 done = nowNs(CLOCK_MONOTONIC);
            if (!written.result())
                return 3;
            call.push_back(double(handedIn - start) / 1e6);
            durable.push_back(double(done - start) / 1e6);
        }
        for (int i = 0; i < appendCount; ++i) {
            const qint64 start = nowNs(CLOCK_MONOTONIC);
            if (!log.appendNow({SystemClock::now(), questionId(i), subjectOf(i), AnswerOutcome::Right, {}}))
                return 3;
            sync.push_back(double(nowNs(CLOCK_MONOTONIC) - start) / 1e6);
        }
    }
    std::vector<double> sortedSync = sync;
    std::sort(sortedSync.begin(), sortedSync.end());

    std::printf("%d answers to %d questions in %d subjects; log %.2f MB (%.0f bytes a record, %.2f MB per 10,000)\n",
                answerCount, questionCount, subjectCount, double(logSize) / 1e6, double(logSize) / answerCount,
                double(logSize) / answerCount * 10'000 / 1e6);
    std::printf("%lld questions due today; most missed: %d times\n\n", qint64(due.size()),
                missed.isEmpty() ? 0 : missed.first().misses);
    std::printf("Medians of %d runs, wall clock / CPU time, in ms:\n\n", runs);
    std::printf("| read the log | fold into schedules | due list | figures, %d subjects | most missed "
                "| due list from the log | figures and most missed from the log |\n",
                subjectCount);
    std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
    std::printf("| %.2f / %.2f | %.2f / %.2f | %.3f / %.3f | %.3f / %.3f | %.3f / %.3f | %.2f / %.2f "
                "| %.2f / %.2f |\n\n",
                read.wall, read.cpu, build.wall, build.cpu, dueList.wall, dueList.cpu, subjectFigures.wall,
                subjectFigures.cpu, mostMissed.wall, mostMissed.cpu, dueFromLog.wall, dueFromLog.cpu,
                figuresFromLog.wall, figuresFromLog.cpu);
    std::printf("Appending one answer, %d each, in ms: median (90th percentile, largest)\n\n", appendCount);
    const auto line = [](const char *what, std::vector<double> values) {
        std::sort(values.begin(), values.end());
        std::printf("| %s | %.3f (%.3f, %.3f) |\n", what, values[values.size() / 2], values[values.size() * 9 / 10],
                    values.back());
    };
    std::printf("| | ms |\n|---|---:|\n");
    line("append(): the caller's thread (the event loop)", call);
    line("append() until the record is on disk", durable);
    line("write + fdatasync on the calling thread", sync);
    std::printf("\nReviewService::load() at start-up, %d runs, in ms: median (90th percentile, largest); %d due\n\n", runs, serviceDue);
    std::printf("| | ms |\n|---|---:|\n");
    line("until the history is in", untilLoaded);
    std::printf("| identities of the %d questions (QuestionLookup), wall / CPU | %.2f / %.2f |\n", questionCount,
                lookup.wall, lookup.cpu);
    line("CPU time of the event loop's thread, load to 20 ms after (with the 1 ms timer)", loopCpu);
    line("longest gap between ticks of a 1 ms timer, while loading", longestGap);
    line("the same gap over 150 ms without loading", gapsWithoutLoad);
    return 0;
}
