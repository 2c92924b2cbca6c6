// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"

#include <QTest>

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioMatchesPublishedFigures_data();
    void ratioMatchesPublishedFigures();
    void translucentTextIsLaidOverItsBackground();
};

void TestContrast::ratioMatchesPublishedFigures_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("expected");

    // Extremes and the grey that WCAG's own examples sit on either side of.
    QTest::newRow("black on white is 21:1") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white is 1:1") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("the order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("#767676 on white just passes 4.5:1") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white just fails") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // Pairs of the light theme, as measured by common contrast checkers.
    QTest::newRow("white on #FF9800 (orange)") << QColor(Qt::white) << QColor(0xFF, 0x98, 0x00) << 2.16;
    QTest::newRow("white on #4CAF50 (green)") << QColor(Qt::white) << QColor(0x4C, 0xAF, 0x50) << 2.78;
    QTest::newRow("white on #F44336 (red)") << QColor(Qt::white) << QColor(0xF4, 0x43, 0x36) << 3.68;
    QTest::newRow("white on #C62828 (dark red)") << QColor(Qt::white) << QColor(0xC6, 0x28, 0x28) << 5.62;
}

void TestContrast::ratioMatchesPublishedFigures()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(double, expected);
    QCOMPARE(std::round(Contrast::ratio(foreground, background) * 100) / 100, expected);
}

void TestContrast::translucentTextIsLaidOverItsBackground()
{
    // #DD000000 is 87 % black: over white it reads as #212121.
    const QColor seen = Contrast::over(QColor::fromRgba(0xDD000000), Qt::white);
    QCOMPARE(seen.red(), 0x22);
    QCOMPARE(Contrast::ratio(QColor::fromRgba(0xDD000000), Qt::white), Contrast::ratio(seen, Qt::white));
    // A fully transparent foreground is the background itself.
    QCOMPARE(Contrast::ratio(QColor::fromRgba(0x00FF0000), Qt::white), 1.0);
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
