// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click_gate.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

class TestClickGate : public QObject
{
    Q_OBJECT
private slots:
    void clicksWithinTheIntervalDoNothing_data();
    void clicksWithinTheIntervalDoNothing();
};

void TestClickGate::clicksWithinTheIntervalDoNothing_data()
{
    QTest::addColumn<QList<int>>("clickTimesMs");
    QTest::addColumn<QList<bool>>("passed");
    QTest::addRow("one click") << QList<int>{0} << QList<bool>{true};
    QTest::addRow("double click") << QList<int>{0, 180} << QList<bool>{true, false};
    QTest::addRow("second click just inside") << QList<int>{0, 399} << QList<bool>{true, false};
    QTest::addRow("second click at the interval") << QList<int>{0, 400} << QList<bool>{true, true};
    QTest::addRow("two single clicks") << QList<int>{0, 900} << QList<bool>{true, true};
    QTest::addRow("triple click") << QList<int>{0, 300, 600} << QList<bool>{true, false, false};
    QTest::addRow("a double click, then a single one") << QList<int>{0, 200, 1000}
                                                       << QList<bool>{true, false, true};
}

void TestClickGate::clicksWithinTheIntervalDoNothing()
{
    QFETCH(QList<int>, clickTimesMs);
    QFETCH(QList<bool>, passed);
    Clock::Monotonic now = 5s;
    ClickGate gate;
    gate.setClock(Clock{{}, [&] { return now; }});
    gate.setInterval(400);
    QList<bool> seen;
    for (const int at : clickTimesMs) {
        now = 5s + std::chrono::milliseconds(at);
        seen << gate.pass();
    }
    QCOMPARE(seen, passed);
}

QTEST_GUILESS_MAIN(TestClickGate)
#include "tst_click_gate.moc"
