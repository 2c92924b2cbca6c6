// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times reading a question file of 10,000 questions, as GIFT and as CSV, from
// its bytes to a validated set (decoding, parsing, validation: QuestionFile::read),
// and writing it back; and the memory the read adds at its peak.
//
// Each format is measured in a fresh process (this program with --once FORMAT)
// so that the peak is the read's own: the process's peak resident memory is
// reset (/proc/self/clear_refs) after the file's bytes are made, and the peak
// after the read is compared with the resident memory before it. Times are
// the median wall-clock and CPU times of the runs, in milliseconds.
//
//   cmake --build <build> --target bench_import && <build>/bench/bench_import [runs]

#include "bench_support.h"
#include "question_sets/question_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int questionCount = 10'000;

// A set like a teacher's: four options of a few words, every third question
// explained, some texts with characters that GIFT escapes or CSV quotes.
QuestionSet makeSet()
{
    QuestionSet set;
    set.title = QStringLiteral("Generated");
    for (int i = 0; i < questionCount; ++i) {
        SetQuestion question;
        question.text = QStringLiteral("Question %1: which of these values, in metres per second, is the right one = %2?")
                            .arg(i)
                            .arg(i % 97);
        for (int k = 0; k < 4; ++k)
            question.options.append(QStringLiteral("Option %1 of question %2 {%3}").arg(k + 1).arg(i).arg(k * i % 13));
        question.rightAnswer = question.options.at(i % 4);
        if (i % 3 == 0)
            question.explanation = QStringLiteral("Because \"option %1\" is the one: see chapter %2, #%3.")
                                       .arg(i % 4 + 1)
                                       .arg(i % 12)
                                       .arg(i);
        set.questions.append(question);
    }
    return set;
}

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int once(QuestionFile::Format format, int runs)
{
    const QuestionSet set = makeSet();
    const QByteArray bytes = QuestionFile::write(set, format);
    const QString name = format == QuestionFile::Format::Gift ? QStringLiteral("bench.gift") : QStringLiteral("bench.csv");

    // The peak of the first read, before the allocator holds on to freed memory.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    clearRefs.close();
    const qint64 before = statusKb("VmRSS:");
    QuestionFile::Result result = QuestionFile::read(bytes, name);
    const qint64 peak = statusKb("VmHWM:");
    if (!result.problems.isEmpty() || result.set != set) {
        std::fprintf(stderr, "the file did not read back whole\n");
        return 1;
    }
    result = {};

    QList<double> wall, cpu, writeWall;
    for (int run = 0; run < runs; ++run) {
        const qint64 wallStart = BenchSupport::nowNs(CLOCK_MONOTONIC);
        const qint64 cpuStart = BenchSupport::nowNs(CLOCK_PROCESS_CPUTIME_ID);
        const QuestionFile::Result timed = QuestionFile::read(bytes, name);
        wall.append(double(BenchSupport::nowNs(CLOCK_MONOTONIC) - wallStart) / 1e6);
        cpu.append(double(BenchSupport::nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / 1e6);
        if (timed.set.questions.size() != questionCount)
            return 1;

        const qint64 writeStart = BenchSupport::nowNs(CLOCK_MONOTONIC);
        const QByteArray written = QuestionFile::write(timed.set, format);
        writeWall.append(double(BenchSupport::nowNs(CLOCK_MONOTONIC) - writeStart) / 1e6);
        if (written.size() != bytes.size())
            return 1;
    }
    std::printf("| %s | %d | %.1f MB | %.1f / %.1f | %.1f | %s | %.1f |\n", qPrintable(QuestionFile::formatName(format)),
                questionCount, double(bytes.size()) / 1e6, median(wall), median(cpu),
                *std::min_element(wall.cbegin(), wall.cend()),
                peakReset ? qPrintable(QStringLiteral("%1 MB").arg(double(peak - before) / 1024, 0, 'f', 1))
                          : "unknown",
                median(writeWall));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--once")) {
        const auto format = arguments.at(2) == QLatin1String("csv") ? QuestionFile::Format::Csv
                                                                     : QuestionFile::Format::Gift;
        return once(format, arguments.size() >= 4 ? arguments.at(3).toInt() : 9);
    }

    const QString runs = arguments.size() >= 2 ? arguments.at(1) : QStringLiteral("9");
    std::printf("| format | questions | file size | read + validate, median (wall / CPU, ms) | fastest (wall, ms) | "
                "memory added at peak | write (wall, ms) |\n|---|---:|---:|---:|---:|---:|---:|\n");
    std::fflush(stdout);
    for (const char *format : {"gift", "csv"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--once"), QLatin1String(format), runs});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
