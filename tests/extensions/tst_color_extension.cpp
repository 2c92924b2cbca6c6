// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color_extension.h"

#include <QTest>

class TestColorExtension : public QObject
{
    Q_OBJECT
private slots:
    void darkens_data();
    void darkens();
    void setsOpacity_data();
    void setsOpacity();
    void qmlObjectForwards();
};

void TestColorExtension::darkens_data()
{
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QRgb>("expected");
    QTest::addRow("blue 500") << QRgb(0xFF2196F3) << QRgb(0xFF0C7CD5);
    QTest::addRow("white") << QRgb(0xFFFFFFFF) << QRgb(0xFFE6E6E6);
    QTest::addRow("lightness below 0.1 gives black") << QRgb(0xFF121212) << QRgb(0xFF000000);
    QTest::addRow("alpha unchanged") << QRgb(0x80FF0000) << QRgb(0x80CC0000);
    QTest::addRow("transparent black stays") << QRgb(0x00000000) << QRgb(0x00000000);
    QTest::addRow("grey 102.5 rounds up") << QRgb(0xFF808080) << QRgb(0xFF676767);
    QTest::addRow("a half after subtracting 0.1") << QRgb(0xFF1A1A1A) << QRgb(0xFF010101);
    QTest::addRow("blue accent, saturation 1") << QRgb(0xFF448AFF) << QRgb(0xFF116AFF);
    QTest::addRow("orange, hue in first sector") << QRgb(0xFFFF9800) << QRgb(0xFFCC7A00);
    QTest::addRow("green 500") << QRgb(0xFF4CAF50) << QRgb(0xFF3D8B40);
    QTest::addRow("pure green") << QRgb(0xFF00FF00) << QRgb(0xFF00CC00);
    QTest::addRow("magenta hue wraps below 360") << QRgb(0xFFFF00FF) << QRgb(0xFFCC00CC);
}

void TestColorExtension::darkens()
{
    QFETCH(QRgb, color);
    QFETCH(QRgb, expected);
    QCOMPARE(QString::number(ColorExtension::darken(QColor::fromRgba(color)).rgba(), 16),
             QString::number(expected, 16));
}

void TestColorExtension::setsOpacity_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("alpha");
    QTest::addRow("0.1") << 0.1 << 0x1A;
    QTest::addRow("0.15") << 0.15 << 0x26;
    QTest::addRow("0.2") << 0.2 << 0x33;
    QTest::addRow("0.3") << 0.3 << 0x4D;
    QTest::addRow("0.7") << 0.7 << 0xB3;
    QTest::addRow("0.8") << 0.8 << 0xCC;
    QTest::addRow("0") << 0.0 << 0x00;
    QTest::addRow("1") << 1.0 << 0xFF;
    QTest::addRow("above 1 clamped") << 1.5 << 0xFF;
    QTest::addRow("below 0 clamped") << -0.5 << 0x00;
}

void TestColorExtension::setsOpacity()
{
    QFETCH(double, opacity);
    QFETCH(int, alpha);
    const QColor result = ColorExtension::withOpacity(QColor::fromRgba(0x80FF9800), opacity);
    QCOMPARE(QString::number(result.rgba(), 16), QString::number(qRgba(0xFF, 0x98, 0x00, alpha), 16));
}

void TestColorExtension::qmlObjectForwards()
{
    const ColorExtensionForQml forQml;
    QCOMPARE(forQml.darken(QColor::fromRgba(0xFF2196F3)).rgba(), QRgb(0xFF0C7CD5));
    QCOMPARE(forQml.withOpacity(QColor::fromRgba(0xFF2196F3), 0.1).rgba(), QRgb(0x1A2196F3));
}

QTEST_GUILESS_MAIN(TestColorExtension)
#include "tst_color_extension.moc"
