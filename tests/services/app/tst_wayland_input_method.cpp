// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wayland_input_method.h"

#include <QTest>

class TestWaylandInputMethod : public QObject
{
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
    void noCompositorLeavesQtsChoice();
};

void TestWaylandInputMethod::choose_data()
{
    QTest::addColumn<QByteArray>("inputMethod");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("seat");
    QTest::addColumn<bool>("asksForSeat");
    QTest::addColumn<QByteArray>("chosen");

    const QStringList plain{QStringLiteral("brevia")};
    QTest::newRow("Wayland without a seat") << QByteArray() << QByteArray("wayland") << QByteArray() << plain
                                            << false << true << QByteArray("compose");
    QTest::newRow("Wayland with a seat") << QByteArray() << QByteArray("wayland") << QByteArray() << plain
                                         << true << true << QByteArray();
    QTest::newRow("Wayland first in a list, no seat") << QByteArray() << QByteArray("wayland;xcb") << QByteArray()
                                                      << plain << false << true << QByteArray("compose");
    QTest::newRow("wayland-egl, no seat") << QByteArray() << QByteArray("wayland-egl") << QByteArray() << plain
                                          << false << true << QByteArray("compose");
    QTest::newRow("a Wayland session, no platform set") << QByteArray() << QByteArray() << QByteArray("wayland")
                                                        << plain << false << true << QByteArray("compose");
    QTest::newRow("an X11 session") << QByteArray() << QByteArray() << QByteArray("x11") << plain
                                    << false << false << QByteArray();
    QTest::newRow("xcb asked for in a Wayland session") << QByteArray() << QByteArray("xcb") << QByteArray("wayland")
                                                        << plain << false << false << QByteArray();
    QTest::newRow("-platform wayland beats the variable")
        << QByteArray() << QByteArray("xcb") << QByteArray()
        << QStringList{QStringLiteral("brevia"), QStringLiteral("-platform"), QStringLiteral("wayland")}
        << false << true << QByteArray("compose");
    QTest::newRow("the user's input method") << QByteArray("ibus") << QByteArray("wayland") << QByteArray() << plain
                                             << false << false << QByteArray();
    QTest::newRow("the Wayland input method asked for, no seat")
        << QByteArray("wayland") << QByteArray("wayland") << QByteArray() << plain << false << true
        << QByteArray("compose");
}

void TestWaylandInputMethod::choose()
{
    QFETCH(QByteArray, inputMethod);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QStringList, arguments);
    QFETCH(bool, seat);
    QFETCH(bool, asksForSeat);
    QFETCH(QByteArray, chosen);

    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_IM_MODULE", inputMethod);
    set("QT_QPA_PLATFORM", platform);
    set("XDG_SESSION_TYPE", sessionType);

    bool asked = false;
    QCOMPARE(WaylandInputMethod::choose(arguments, [&] {
                 asked = true;
                 return seat;
             }),
             chosen);
    QCOMPARE(asked, asksForSeat);
}

void TestWaylandInputMethod::noCompositorLeavesQtsChoice()
{
    // No compositor answers at this name: nothing can be told, so nothing is changed.
    qputenv("WAYLAND_DISPLAY", "brevia-test-no-such-compositor");
    QVERIFY(WaylandInputMethod::compositorHasSeat());
}

QTEST_GUILESS_MAIN(TestWaylandInputMethod)
#include "tst_wayland_input_method.moc"
