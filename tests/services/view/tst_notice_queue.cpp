// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notice_queue.h"

#include <QSignalSpy>
#include <QTest>

class TestNoticeQueue : public QObject
{
    Q_OBJECT
private slots:
    void noticesAskedForTogetherShowOneAfterAnother();
    void aNoticeAfterTheQueueEmptiedShowsAtOnce();
};

void TestNoticeQueue::noticesAskedForTogetherShowOneAfterAnother()
{
    NoticeQueue queue;
    QStringList shown;
    connect(&queue, &NoticeQueue::currentChanged, this, [&] { shown << (queue.showing() ? queue.text() : "(none)"); });

    queue.show("Wrong answer! Try again.", QColor(0xFFF44336), 80);
    queue.show("Correct! Well done!", QColor(0xFF4CAF50), 80);
    QCOMPARE(queue.text(), "Wrong answer! Try again.");
    QCOMPARE(queue.color().rgba(), 0xFFF44336u);
    QCOMPARE(queue.pending(), 1);

    QTRY_COMPARE(queue.text(), "Correct! Well done!");
    QCOMPARE(queue.pending(), 0);
    QTRY_VERIFY(!queue.showing());
    QCOMPARE(shown, QStringList({"Wrong answer! Try again.", "Correct! Well done!", "(none)"}));
}

void TestNoticeQueue::aNoticeAfterTheQueueEmptiedShowsAtOnce()
{
    NoticeQueue queue;
    queue.show("first", Qt::red, 10);
    QTRY_VERIFY(!queue.showing());
    queue.show("second", Qt::green, 10);
    QVERIFY(queue.showing());
    QCOMPARE(queue.text(), "second");
}

QTEST_GUILESS_MAIN(TestNoticeQueue)
#include "tst_notice_queue.moc"
