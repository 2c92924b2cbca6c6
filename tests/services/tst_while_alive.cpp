// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "while_alive.h"

#include <QPromise>
#include <QTest>

#include <memory>

class TestWhileAlive : public QObject
{
    Q_OBJECT
private slots:
    void runsWhileTheObjectLives();
    void nothingRunsOnceTheObjectIsGone();
};

void TestWhileAlive::runsWhileTheObjectLives()
{
    QObject owner;
    QPromise<int> promise;
    promise.start();
    int seen = 0;
    QFuture<int> doubled = promise.future().then(whileAlive(&owner, [&seen](int value) {
        seen = value;
        return QtFuture::makeReadyFuture(value * 2);
    })).unwrap();
    promise.addResult(21);
    promise.finish();
    QCOMPARE(seen, 21);
    QVERIFY(doubled.isFinished());
    QCOMPARE(doubled.result(), 42);
}

void TestWhileAlive::nothingRunsOnceTheObjectIsGone()
{
    auto owner = std::make_unique<QObject>();
    // A future carries one continuation, so each chain has a promise of its own.
    QPromise<int> giving;
    QPromise<int> plain;
    giving.start();
    plain.start();
    bool ran = false;
    bool failed = false;
    QFuture<int> next = giving.future()
                            .then(whileAlive(owner.get(),
                                             [&ran](int value) {
                                                 ran = true;
                                                 return QtFuture::makeReadyFuture(value);
                                             }))
                            .unwrap();
    QFuture<void> done = plain.future()
                             .then(whileAlive(owner.get(), [&ran](int) { ran = true; }))
                             .onFailed([&failed] { failed = true; });

    owner.reset(); // the screen was left while its load ran
    for (QPromise<int> *promise : {&giving, &plain}) {
        promise->addResult(1);
        promise->finish();
    }
    QVERIFY(!ran);
    QVERIFY(next.isFinished());
    QVERIFY(next.isCanceled());
    QVERIFY(!failed);
    QVERIFY(done.isFinished());
}

QTEST_GUILESS_MAIN(TestWhileAlive)
#include "tst_while_alive.moc"
