// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fit.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Checks the rectangle arithmetic of WindowFit from tables, then a real QML window against the
// screen it opens on. The tables give an available area, for some rows a current rectangle too,
// and the rectangle that must come out. The last test loads a Window with a WindowFit inside and
// waits until its size and frame have settled. The preferred size must stay equal to the width and
// height written in that QML, because the expected window size is worked out from it.
const QSize preferred(1024, 720);
const QSize minimum(480, 560);

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void firstGeometry_data();
    void firstGeometry();
    void keptInside_data();
    void keptInside();
    void realWindowFitsItsScreen();
};

void TestWindowFit::firstGeometry_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QSize>("expectedMinimum");

    // Centring halves the spare room: (1920 - 1024) / 2 = 448 and (1040 - 720) / 2 = 160.
    QTest::newRow("large screen keeps the preferred size, centred")
        << QRect(0, 0, 1920, 1040) << QRect(448, 160, 1024, 720) << minimum;
    QTest::newRow("exactly the preferred size")
        << QRect(0, 0, 1024, 720) << QRect(0, 0, 1024, 720) << minimum;
    // The area's own origin is added to the centring: 1920 + (1280 - 1024) / 2 = 2048 and 32 +
    // (768 - 720) / 2 = 56.
    QTest::newRow("second screen to the right, panel on top")
        << QRect(1920, 32, 1280, 768) << QRect(2048, 56, 1024, 720) << minimum;
    // Both sides are cut to the area, and the minimum gives way in height alone: 480 still fits in
    // 911, but 560 becomes 490.
    QTest::newRow("1366x768 laptop at 1.5 (911x490 after a panel)")
        << QRect(0, 0, 911, 490) << QRect(0, 0, 911, 490) << QSize(480, 490);
    QTest::newRow("1280x900 at scale 2 (640x450)")
        << QRect(0, 0, 640, 450) << QRect(0, 0, 640, 450) << QSize(480, 450);
    // Width and height are handled apart: the width shrinks to 400, while the full height of 720
    // is centred at (800 - 720) / 2 = 40.
    QTest::newRow("narrower than the minimum")
        << QRect(0, 0, 400, 800) << QRect(0, 40, 400, 720) << QSize(400, 560);
    QTest::newRow("no screen area known") << QRect() << QRect(QPoint(0, 0), preferred) << minimum;
}

void TestWindowFit::firstGeometry()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QFETCH(QSize, expectedMinimum);

    const QRect geometry = WindowFit::initialGeometry(preferred, minimum, available);
    QCOMPARE(geometry, expected);
    QCOMPARE(WindowFit::reachableMinimum(minimum, available), expectedMinimum);
    // An empty QRect contains nothing, so the row without a known area has to skip this check.
    if (available.isValid())
        QVERIFY(available.contains(geometry));
}

void TestWindowFit::keptInside_data()
{
    QTest::addColumn<QRect>("current");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QRect screen(0, 0, 1280, 800);
    QTest::newRow("inside stays") << QRect(100, 50, 1024, 720) << screen << QRect(100, 50, 1024, 720);
    // The right edge would lie at 600 + 1024 = 1624, so x moves to 1280 - 1024 = 256 and the size
    // stays.
    QTest::newRow("off the right edge moves back")
        << QRect(600, 50, 1024, 720) << screen << QRect(256, 50, 1024, 720);
    QTest::newRow("above the top moves down") << QRect(10, -30, 800, 600) << screen << QRect(10, 0, 800, 600);
    QTest::newRow("resolution dropped: shrinks to the new area")
        << QRect(100, 50, 1024, 720) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    // Moving down by 40 is not enough here: the height must also drop from 800 to 760 to end at
    // the area's bottom.
    QTest::newRow("panel appeared on top")
        << QRect(0, 0, 1280, 800) << QRect(0, 40, 1280, 760) << QRect(0, 40, 1280, 760);
}

void TestWindowFit::keptInside()
{
    QFETCH(QRect, current);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(WindowFit::keptInside(current, available), expected);
}

// The window as the program declares it. Run once headless and, registered again,
// on a small virtual screen at a scale factor and at a doubled font DPI.
void TestWindowFit::realWindowFitsItsScreen()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Brevia
        Window {
            id: window
            width: 1024
            height: 720
            minimumWidth: 480
            minimumHeight: 560
            visible: true
            WindowFit { window: window }
        }
    )", QUrl());
    // Declared after the engine, so the window is destroyed before the engine it was created by.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The frame counts: the headless platform draws a pretend one, Xvfb none.
    const QRect available = window->screen()->availableGeometry();
    // The size of a window excludes its frame, so the margins come off the area before sizes are
    // compared.
    const QSize room = (available - window->frameMargins()).size();
    qInfo() << "screen area" << available << "frame" << window->frameMargins() << "at device pixel ratio"
            << window->devicePixelRatio();
    // A window system may apply a resize later than it was asked for, hence the retrying
    // comparison.
    QTRY_COMPARE(window->size(), preferred.boundedTo(room));
    QVERIFY(window->minimumWidth() <= room.width());
    QVERIFY(window->minimumHeight() <= room.height());
    const auto where = [window] {
        const QRect frame = window->frameGeometry();
        return QStringLiteral("frame at %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    };
    QTRY_VERIFY2(available.contains(window->frameGeometry()), qPrintable(where()));
}

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
