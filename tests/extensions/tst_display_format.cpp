// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_format.h"

#include <QDateTime>
#include <QTest>

#include <chrono>
#include <ctime>
#include <limits>

using namespace std::chrono_literals;

class TestDisplayFormat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowPercentText_data();
    void rowPercentText();
    void oneDecimal_data();
    void oneDecimal();
    void minutesText_data();
    void minutesText();
    void dateText_data();
    void dateText();
};

namespace {
Timestamp localTimestamp(QDate date, QTime time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    return Timestamp(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}
} // namespace

void TestDisplayFormat::initTestCase()
{
    // Ten hours east of UTC, so a date taken in UTC by mistake shows on the rows near midnight.
    qputenv("TZ", "BRV-10");
    tzset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // the date must not follow it
}

void TestDisplayFormat::rowPercentText_data()
{
    QTest::addColumn<qint64>("score");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("expected");
    QTest::addRow("a half rounds up") << qint64(1) << qint64(8) << "13%";
    QTest::addRow("two of three") << qint64(2) << qint64(3) << "67%";
    QTest::addRow("one of three") << qint64(1) << qint64(3) << "33%";
    // 7 / 40 as a double is just below 0.175; the true value is a half.
    QTest::addRow("half hidden by binary") << qint64(7) << qint64(40) << "18%";
    QTest::addRow("all") << qint64(30) << qint64(30) << "100%";
    QTest::addRow("none") << qint64(0) << qint64(31) << "0%";
    QTest::addRow("no questions") << qint64(0) << qint64(0) << "0%";
    // Stored figures no quiz can produce still show, without overflow.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::addRow("a negative half rounds away from zero") << qint64(-1) << qint64(8) << "-13%";
    QTest::addRow("lowest total") << qint64(1) << lowest << "0%";
    QTest::addRow("lowest score of lowest total") << lowest << lowest << "100%";
    QTest::addRow("highest score of one") << highest << qint64(1) << "922337203685477580700%";
    QTest::addRow("lowest score of minus one") << lowest << qint64(-1) << "922337203685477580800%";
    QTest::addRow("highest score of highest total") << highest << highest << "100%";
    QTest::addRow("lowest score of highest total") << lowest << highest << "-100%";
}

void TestDisplayFormat::rowPercentText()
{
    QFETCH(qint64, score);
    QFETCH(qint64, total);
    QFETCH(QString, expected);
    QCOMPARE(DisplayFormat::rowPercentText(score, total), expected);
}

void TestDisplayFormat::oneDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::addRow("two thirds of 100") << 200.0 / 3.0 << "66.7";
    QTest::addRow("carries into the units") << 0.9997 << "1.0";
    QTest::addRow("zero") << 0.0 << "0.0";
    QTest::addRow("whole") << 100.0 << "100.0";
    QTest::addRow("exact half goes up") << 0.25 << "0.3";
    // 0.15 is stored as 0.1499999…, 0.05 as 0.05000…03.
    QTest::addRow("just below a half") << 0.15 << "0.1";
    QTest::addRow("just above a half") << 0.05 << "0.1";
    QTest::addRow("no grouping") << 12345.67 << "12345.7";
}

void TestDisplayFormat::oneDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(DisplayFormat::oneDecimal(value), expected);
}

void TestDisplayFormat::minutesText_data()
{
    QTest::addColumn<qint64>("microseconds");
    QTest::addColumn<QString>("expected");
    QTest::addRow("none") << qint64(0) << "0min";
    QTest::addRow("59 s") << qint64(59'000'000) << "0min";
    QTest::addRow("just under a minute") << qint64(59'999'999) << "0min";
    QTest::addRow("one minute") << qint64(60'000'000) << "1min";
    QTest::addRow("119 s") << qint64(119'000'000) << "1min";
    QTest::addRow("5 min") << qint64(300'000'000) << "5min";
    QTest::addRow("one hour") << qint64(3'600'000'000) << "60min";
}

void TestDisplayFormat::minutesText()
{
    QFETCH(qint64, microseconds);
    QFETCH(QString, expected);
    QCOMPARE(DisplayFormat::minutesText(std::chrono::microseconds(microseconds)), expected);
}

void TestDisplayFormat::dateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    QTest::addRow("day without a leading zero") << QDate(2025, 1, 5) << QTime(12, 0) << "Jan 5, 2025";
    QTest::addRow("three-letter month") << QDate(2024, 9, 30) << QTime(9, 15) << "Sep 30, 2024";
    QTest::addRow("local midnight") << QDate(2025, 3, 1) << QTime(0, 0) << "Mar 1, 2025";
    QTest::addRow("last microsecond of the year") << QDate(2024, 12, 31) << QTime(23, 59, 59, 999) << "Dec 31, 2024";
}

void TestDisplayFormat::dateText()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    Timestamp timestamp = localTimestamp(date, time);
    if (time.msec() == 999)
        timestamp += 999us;
    QCOMPARE(DisplayFormat::dateText(timestamp), expected);
}

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_display_format.moc"
