// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void requestArrivesOnTheEventLoop_data();
    void requestArrivesOnTheEventLoop();
    void everyRequestArrivesInOrder();
    void previousHandlersComeBack();
};

void TestTerminationSignals::requestArrivesOnTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestTerminationSignals::requestArrivesOnTheEventLoop()
{
    QFETCH(int, signalNumber);
    TerminationSignals termination;
    QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);

    QCOMPARE(::raise(signalNumber), 0); // the process lives on
    // Nothing runs inside the handler: the request waits for the event loop.
    QCOMPARE(requested.count(), 0);
    QVERIFY(requested.wait());
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), signalNumber);
}

void TestTerminationSignals::everyRequestArrivesInOrder()
{
    TerminationSignals termination;
    QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
    ::raise(SIGHUP);
    ::raise(SIGTERM);
    ::raise(SIGINT);
    QVERIFY(QTest::qWaitFor([&] { return requested.count() == 3; }));
    QCOMPARE(requested.at(0).at(0).toInt(), SIGHUP);
    QCOMPARE(requested.at(1).at(0).toInt(), SIGTERM);
    QCOMPARE(requested.at(2).at(0).toInt(), SIGINT);
}

void TestTerminationSignals::previousHandlersComeBack()
{
    const auto currentHandler = [](int signalNumber) {
        struct sigaction action = {};
        ::sigaction(signalNumber, nullptr, &action);
        return reinterpret_cast<quintptr>(action.sa_handler);
    };
    for (int signalNumber : TerminationSignals::handledSignals()) {
        const auto before = currentHandler(signalNumber);
        {
            TerminationSignals termination;
            QVERIFY(currentHandler(signalNumber) != before);
        }
        QCOMPARE(currentHandler(signalNumber), before);
    }
    // A second instance after the first works as the first did.
    TerminationSignals again;
    QSignalSpy requested(&again, &TerminationSignals::terminationRequested);
    ::raise(SIGTERM);
    QVERIFY(requested.wait());
}

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_termination_signals.moc"
