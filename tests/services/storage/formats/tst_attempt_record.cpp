// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempt_fixtures.h"
#include "attempt_record.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <ctime>

using namespace std::chrono;
using TestSupport::attempt;
using TestSupport::utc;

// Checks the totals that AttemptRecord::summarize() derives from a list of attempts: mean
// percentage, number of attempts, hours and distinct subjects. Each row holds the attempts and the
// four expected figures, which are compared one by one so that a failure names the wrong one. Rows
// that give no time spent expect 60 seconds for each attempt.
Q_DECLARE_METATYPE(OverallProgress)

// The record's figures (AttemptRecord), pure functions of the stored attempts.
class TestAttemptRecord : public QObject
{
    Q_OBJECT
private slots:
    void summarizes_data();
    void summarizes();
};

void TestAttemptRecord::summarizes_data()
{
    QTest::addColumn<QList<QuizAttempt>>("attempts");
    QTest::addColumn<OverallProgress>("expected");
    // An empty list must give zeros, not the result of dividing by a count of zero.
    QTest::addRow("none") << QList<QuizAttempt>() << OverallProgress{0.0, 0, 0.0, 0};
    // 8 of 10 is 80 percent and 6 of 12 is 50, so the mean is 65; pooling the points would give 14
    // of 22, about 63.6.
    QTest::addRow("mean of percentages, not of points")
        << QList<QuizAttempt>{attempt("Physics", 8, 10), attempt("Physics", 6, 12)}
        << OverallProgress{65.0, 2, 120.0 / 3600.0, 1};
    QTest::addRow("repeated subject counted once")
        << QList<QuizAttempt>{attempt("Physics", 1, 1), attempt("Chemistry", 0, 1), attempt("Physics", 1, 1)}
        << OverallProgress{200.0 / 3.0, 3, 180.0 / 3600.0, 2};
    QTest::addRow("subjects compared exactly")
        << QList<QuizAttempt>{attempt("Physics", 1, 1), attempt("physics", 1, 1), attempt("Physics ", 1, 1)}
        << OverallProgress{100.0, 3, 180.0 / 3600.0, 3};
    // 1800.9 and 1799.9 seconds count as 1800 and 1799, together 3599. Adding first and cutting
    // afterwards would give 3600.
    QTest::addRow("whole seconds summed before dividing")
        << QList<QuizAttempt>{attempt("A", 1, 2, utc(2025, 1, 1, 0, 0, 0), microseconds(1'800'900'000)),
                              attempt("B", 1, 2, utc(2025, 1, 1, 0, 0, 0), microseconds(1'799'900'000))}
        << OverallProgress{50.0, 2, 3599.0 / 3600.0, 2};
    // Dividing 0 by 0 would spoil the whole mean; the attempt counts as 0 instead, and (0 + 100) /
    // 2 = 50.
    QTest::addRow("no questions counts as 0 percent")
        << QList<QuizAttempt>{attempt("A", 0, 0), attempt("B", 1, 1)} << OverallProgress{50.0, 2, 120.0 / 3600.0, 2};
}

void TestAttemptRecord::summarizes()
{
    QFETCH(QList<QuizAttempt>, attempts);
    QFETCH(OverallProgress, expected);
    const OverallProgress summary = AttemptRecord::summarize(attempts);
    QCOMPARE(summary.overallPercentage, expected.overallPercentage);
    QCOMPARE(summary.coursesCompleted, expected.coursesCompleted);
    QCOMPARE(summary.totalHours, expected.totalHours);
    QCOMPARE(summary.uniqueSubjects, expected.uniqueSubjects);
}

int main(int argc, char *argv[])
{
    // Set before the application object exists, and followed by tzset() so that the C library
    // takes up the new zone.
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    QCoreApplication app(argc, argv);
    TestAttemptRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_attempt_record.moc"
