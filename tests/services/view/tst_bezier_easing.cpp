// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bezier_easing.h"

#include <QEasingCurve>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(CubicBezier)

class TestBezierEasing : public QObject
{
    Q_OBJECT
private slots:
    void endsAreExact_data();
    void endsAreExact();
    void solvesXToTheRequiredAccuracy_data();
    void solvesXToTheRequiredAccuracy();
    void matchesReferenceValues_data();
    void matchesReferenceValues();
    void agreesWithQtBezierSpline_data();
    void agreesWithQtBezierSpline();
    void backCurvesLeaveTheUnitRange_data();
    void backCurvesLeaveTheUnitRange();
    void inputOutsideTheUnitRangeIsClamped();
};

namespace {
void addCurveRows()
{
    QTest::addColumn<CubicBezier>("curve");
    QTest::addRow("ease-out") << Easing::easeOut;
    QTest::addRow("ease-in-out-back") << Easing::easeInOutBack;
    QTest::addRow("ease-out-expo") << Easing::easeOutExpo;
    QTest::addRow("ease-in-out-quad") << Easing::easeInOutQuad;
    QTest::addRow("ease-in-back") << Easing::easeInBack;
    // x'(0.5) = 0: Newton's step is undefined in the middle.
    QTest::addRow("flat in the middle") << CubicBezier(1.0, 0.0, 0.0, 1.0);
    // x'(0) = x'(1) = 0 at both ends.
    QTest::addRow("flat at both ends") << CubicBezier(0.0, 0.3, 1.0, 0.7);
}
} // namespace

void TestBezierEasing::endsAreExact_data()
{
    addCurveRows();
}

void TestBezierEasing::endsAreExact()
{
    QFETCH(CubicBezier, curve);
    QCOMPARE(curve.valueAt(0.0), 0.0);
    QCOMPARE(curve.valueAt(1.0), 1.0);
}

void TestBezierEasing::solvesXToTheRequiredAccuracy_data()
{
    addCurveRows();
}

void TestBezierEasing::solvesXToTheRequiredAccuracy()
{
    QFETCH(CubicBezier, curve);
    for (int i = 1; i < 1000; ++i) {
        const double u = i / 1000.0;
        const double s = curve.parameterFor(u);
        QVERIFY2(s >= 0.0 && s <= 1.0, qPrintable(QStringLiteral("s = %1 at u = %2").arg(s).arg(u)));
        QVERIFY2(std::abs(curve.xAt(s) - u) < 1e-6,
                 qPrintable(QStringLiteral("x(s) = %1 at u = %2").arg(curve.xAt(s), 0, 'g', 12).arg(u)));
        QCOMPARE(curve.valueAt(u), curve.yAt(s));
    }
}

void TestBezierEasing::matchesReferenceValues_data()
{
    // Found by bisecting x(s) = u to machine precision.
    QTest::addColumn<CubicBezier>("curve");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("expected");
    QTest::addRow("ease-out at 0.5") << Easing::easeOut << 0.5 << 0.684643187427;
    QTest::addRow("ease-out at 0.1") << Easing::easeOut << 0.1 << 0.160572154238;
    QTest::addRow("css ease at 0.5") << CubicBezier(0.25, 0.1, 0.25, 1.0) << 0.5 << 0.802403387585;
    QTest::addRow("ease-in-out-back at 0.25") << Easing::easeInOutBack << 0.25 << -0.082807108828;
    QTest::addRow("ease-in-out-back at 0.75") << Easing::easeInOutBack << 0.75 << 1.089165774813;
    QTest::addRow("ease-out-expo at 0.1") << Easing::easeOutExpo << 0.1 << 0.479754619119;
    QTest::addRow("ease-in-out-quad at 0.25") << Easing::easeInOutQuad << 0.25 << 0.129094217950;
    QTest::addRow("ease-in-back at 0.5") << Easing::easeInBack << 0.5 << -0.063621841821;
    QTest::addRow("ease-in-back at 0.9") << Easing::easeInBack << 0.9 << 0.653100590599;
    // With y = x the curve is the identity, whatever the parameter.
    QTest::addRow("identity at 0.3") << CubicBezier(0.2, 0.2, 0.9, 0.9) << 0.3 << 0.3;
    QTest::addRow("identity, flat middle") << CubicBezier(1.0, 1.0, 0.0, 0.0) << 0.5 << 0.5;
}

void TestBezierEasing::matchesReferenceValues()
{
    QFETCH(CubicBezier, curve);
    QFETCH(double, u);
    QFETCH(double, expected);
    QVERIFY2(std::abs(curve.valueAt(u) - expected) < 1e-8,
             qPrintable(QStringLiteral("%1 instead of %2").arg(curve.valueAt(u), 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

void TestBezierEasing::agreesWithQtBezierSpline_data()
{
    QTest::addColumn<QPointF>("c1");
    QTest::addColumn<QPointF>("c2");
    QTest::addRow("ease-out") << QPointF(0.0, 0.0) << QPointF(0.58, 1.0);
    QTest::addRow("ease-in-out-back") << QPointF(0.68, -0.55) << QPointF(0.265, 1.55);
    QTest::addRow("ease-out-expo") << QPointF(0.19, 1.0) << QPointF(0.22, 1.0);
    QTest::addRow("ease-in-out-quad") << QPointF(0.455, 0.03) << QPointF(0.515, 0.955);
    QTest::addRow("ease-in-back") << QPointF(0.6, -0.28) << QPointF(0.735, 0.045);
}

// Qt's spline solves to about 1e-3 only, so it is a second opinion, not the reference.
void TestBezierEasing::agreesWithQtBezierSpline()
{
    QFETCH(QPointF, c1);
    QFETCH(QPointF, c2);
    const CubicBezier curve(c1.x(), c1.y(), c2.x(), c2.y());
    QEasingCurve spline(QEasingCurve::BezierSpline);
    spline.addCubicBezierSegment(c1, c2, QPointF(1.0, 1.0));
    for (int i = 0; i <= 100; ++i) {
        const double u = i / 100.0;
        QVERIFY2(std::abs(curve.valueAt(u) - spline.valueForProgress(u)) < 2e-3,
                 qPrintable(QStringLiteral("%1 against %2 at u = %3")
                                .arg(curve.valueAt(u)).arg(spline.valueForProgress(u)).arg(u)));
    }
}

void TestBezierEasing::backCurvesLeaveTheUnitRange_data()
{
    QTest::addColumn<CubicBezier>("curve");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addRow("ease-in-out-back") << Easing::easeInOutBack << -0.092713 << 1.092713;
    QTest::addRow("ease-in-back") << Easing::easeInBack << -0.096882 << 1.0;
}

void TestBezierEasing::backCurvesLeaveTheUnitRange()
{
    QFETCH(CubicBezier, curve);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    double low = 0.0;
    double high = 0.0;
    for (int i = 0; i <= 10000; ++i) {
        const double y = curve.valueAt(i / 10000.0);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    QVERIFY2(std::abs(low - expectedMin) < 1e-5, qPrintable(QString::number(low, 'g', 10)));
    QVERIFY2(std::abs(high - expectedMax) < 1e-5, qPrintable(QString::number(high, 'g', 10)));
}

void TestBezierEasing::inputOutsideTheUnitRangeIsClamped()
{
    QCOMPARE(Easing::easeInOutBack.valueAt(-0.5), 0.0);
    QCOMPARE(Easing::easeInOutBack.valueAt(1.5), 1.0);
}

QTEST_GUILESS_MAIN(TestBezierEasing)
#include "tst_bezier_easing.moc"
