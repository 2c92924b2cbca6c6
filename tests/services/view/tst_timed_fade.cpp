// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timed_fade.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

class TestTimedFade : public QObject
{
    Q_OBJECT
private slots:
    void followsTheClock_data();
    void followsTheClock();
};

void TestTimedFade::followsTheClock_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<double>("value");
    QTest::addRow("at the start") << 2000 << 0 << 0.0;
    QTest::addRow("a quarter") << 2000 << 500 << 0.25;
    QTest::addRow("half at one second") << 2000 << 1000 << 0.5;
    QTest::addRow("whole at two seconds") << 2000 << 2000 << 1.0;
    QTest::addRow("whole long after") << 2000 << 60000 << 1.0;
    QTest::addRow("no duration") << 0 << 0 << 1.0;
}

// The value the clock calls for, whatever ran between: no frames, no ticks.
void TestTimedFade::followsTheClock()
{
    QFETCH(int, duration);
    QFETCH(int, elapsedMs);
    QFETCH(double, value);
    Clock::Monotonic now = 10s;
    TimedFade fade;
    fade.setClock(Clock{{}, [&] { return now; }});
    fade.setDuration(duration);
    QSignalSpy changed(&fade, &TimedFade::valueChanged);
    fade.start();
    QCOMPARE(fade.isRunning(), duration > 0);
    now += std::chrono::milliseconds(elapsedMs);
    fade.update();
    QCOMPARE(fade.value(), value);
    QCOMPARE(fade.isRunning(), value < 1);
    QCOMPARE(changed.count(), value > 0 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestTimedFade)
#include "tst_timed_fade.moc"
