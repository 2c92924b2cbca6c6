// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// What waits for a window's first frame: it comes with the frame, on this
// thread, once; or, for a window that draws none, after the fallback.
class TestFirstFrame : public QObject
{
    Q_OBJECT
private slots:
    void shownWithTheFirstFrame();
    void shownAfterTheFallbackWithoutFrames();
    void notShownWithoutAWindow();
};

void TestFirstFrame::shownWithTheFirstFrame()
{
    QQuickWindow window;
    window.resize(200, 150);
    FirstFrame firstFrame;
    firstFrame.setFallbackInterval(60'000);
    QSignalSpy shown(&firstFrame, &FirstFrame::shownChanged);
    firstFrame.setWindow(&window);
    QVERIFY(!firstFrame.isShown());

    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.show();
    QTRY_VERIFY(firstFrame.isShown());
    QVERIFY(!swapped.isEmpty());
    QCOMPARE(shown.count(), 1);
    // Later frames change nothing.
    window.contentItem()->update();
    QTRY_VERIFY(swapped.count() > 1);
    QCoreApplication::processEvents();
    QCOMPARE(shown.count(), 1);
}

void TestFirstFrame::shownAfterTheFallbackWithoutFrames()
{
    QQuickWindow window; // never shown, so never drawn
    FirstFrame firstFrame;
    firstFrame.setFallbackInterval(50);
    QSignalSpy shown(&firstFrame, &FirstFrame::shownChanged);
    firstFrame.setWindow(&window);
    QVERIFY(!firstFrame.isShown());
    QVERIFY(shown.wait(5000));
    QVERIFY(firstFrame.isShown());
    QCOMPARE(shown.count(), 1);
}

void TestFirstFrame::notShownWithoutAWindow()
{
    FirstFrame firstFrame;
    firstFrame.setFallbackInterval(10);
    QSignalSpy shown(&firstFrame, &FirstFrame::shownChanged);
    QTest::qWait(100);
    QVERIFY(!firstFrame.isShown());
    QCOMPARE(shown.count(), 0);
}

QTEST_MAIN(TestFirstFrame)

#include "tst_first_frame.moc"
