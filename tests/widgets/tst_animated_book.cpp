// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animated_book.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

class TestAnimatedBook : public QObject
{
    Q_OBJECT
private slots:
    void anglesThroughTheLoop_data();
    void anglesThroughTheLoop();
    void anglesAreSeamlessAcrossTheWrap();
    void turnsOvershoot();
    void shadowOffset_data();
    void shadowOffset();

    void perspectiveMapping_data();
    void perspectiveMapping();
    void transformsFollowTheStateAndSize();

    void loopStartsAtCompletionAndRepeats();
    void holdStopsTheLoop();
    void stillWhileNotRunning();
    void driverEndsWithTheState();
};

namespace {
bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}
} // namespace

void TestAnimatedBook::anglesThroughTheLoop_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("page");
    QTest::addColumn<double>("openness");
    // Reference values from bisecting each curve to machine precision.
    QTest::addRow("shut") << 0.0 << 0.0 << 0.0;
    QTest::addRow("page swings back first") << 0.05 << 16.138308929 << 110.151340135;
    QTest::addRow("cover fully open") << 0.15 << -109.2023815 << 120.0;
    QTest::addRow("page overshoots") << 0.2 << -187.818564035 << 117.399994005;
    QTest::addRow("page hold begins") << 0.3 << -180.0 << 96.830451305;
    QTest::addRow("cover half shut, page held") << 0.5 << -180.0 << 60.0;
    QTest::addRow("page returns") << 0.7 << 7.818564035 << 98.424471878;
    QTest::addRow("page at rest") << 0.8 << 0.0 << 117.42594716;
    QTest::addRow("cover at 120 again") << 0.85 << 0.0 << 120.0;
    QTest::addRow("cover overshoots") << 0.9 << 0.0 << 131.596956307;
    QTest::addRow("end of the loop") << 1.0 << 0.0 << 0.0;
}

void TestAnimatedBook::anglesThroughTheLoop()
{
    QFETCH(double, t);
    QFETCH(double, page);
    QFETCH(double, openness);
    const double actualPage = AnimatedBookState::pageRotationAt(t);
    const double actualOpenness = AnimatedBookState::bookOpennessAt(t);
    QVERIFY2(near(actualPage, page, 1e-6), qPrintable(QString::number(actualPage, 'g', 12)));
    QVERIFY2(near(actualOpenness, openness, 1e-6), qPrintable(QString::number(actualOpenness, 'g', 12)));
}

void TestAnimatedBook::anglesAreSeamlessAcrossTheWrap()
{
    // Both angles approach 0 from either side of the jump from t = 1 to 0.
    for (const double gap : {1e-3, 1e-6}) {
        const double tolerance = gap * 5000.0;  // the steepest start, ease-out-expo's, is ~4200°/t
        QVERIFY(near(AnimatedBookState::pageRotationAt(1.0 - gap), 0.0, tolerance));
        QVERIFY(near(AnimatedBookState::pageRotationAt(gap), 0.0, tolerance));
        QVERIFY(near(AnimatedBookState::bookOpennessAt(1.0 - gap), 0.0, tolerance));
        QVERIFY(near(AnimatedBookState::bookOpennessAt(gap), 0.0, tolerance));
    }
    // One frame at 60 Hz (1/300 of the loop) moves the page by under 2 degrees.
    QVERIFY(near(AnimatedBookState::pageRotationAt(1.0 / 300.0), 1.58898, 1e-4));
    QVERIFY(near(AnimatedBookState::bookOpennessAt(1.0 / 300.0), 13.91337, 1e-4));
    QVERIFY(near(AnimatedBookState::bookOpennessAt(1.0 - 1.0 / 300.0), 9.55762, 1e-4));
}

void TestAnimatedBook::turnsOvershoot()
{
    double pageMax = 0.0, pageMin = 0.0, coverMax = 0.0, coverMin = 0.0;
    for (int i = 0; i <= 100000; ++i) {
        const double t = i / 100000.0;
        pageMax = std::max(pageMax, AnimatedBookState::pageRotationAt(t));
        pageMin = std::min(pageMin, AnimatedBookState::pageRotationAt(t));
        coverMax = std::max(coverMax, AnimatedBookState::bookOpennessAt(t));
        coverMin = std::min(coverMin, AnimatedBookState::bookOpennessAt(t));
    }
    QVERIFY2(near(pageMax, 16.688, 0.01), qPrintable(QString::number(pageMax)));
    QVERIFY2(near(pageMin, -196.688, 0.01), qPrintable(QString::number(pageMin)));
    QVERIFY2(near(coverMax, 131.626, 0.01), qPrintable(QString::number(coverMax)));
    QVERIFY(coverMin > -1e-9);
}

void TestAnimatedBook::shadowOffset_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("offset");
    QTest::addRow("shut") << 0.0 << 3.0;
    QTest::addRow("open at 120") << 0.15 << 9.0;
    QTest::addRow("half shut at 60") << 0.5 << 6.0;
}

void TestAnimatedBook::shadowOffset()
{
    QFETCH(double, t);
    QFETCH(double, offset);
    AnimatedBookState state;
    state.holdAt(t);
    QVERIFY(near(state.shadowOffsetY(), offset, 1e-9));
}

void TestAnimatedBook::perspectiveMapping_data()
{
    QTest::addColumn<QPointF>("pivot");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");

    const QPointF cover(0.0, 75.0);
    const QPointF page(160.0, 70.0);
    const double theta60 = 60.0 * 0.01745329277777778;
    const double w60 = 1.0 - 0.001 * 160.0 * std::sin(theta60);
    QTest::addRow("no turn is the identity") << cover << 0.0 << QPointF(37.0, 12.0) << QPointF(37.0, 12.0);
    QTest::addRow("the pivot stays") << cover << 60.0 << cover << cover;
    QTest::addRow("the page's pivot stays") << page << -180.0 << page << page;
    QTest::addRow("cover corner at 60")
        << cover << 60.0 << QPointF(160.0, 75.0) << QPointF(160.0 * std::cos(theta60) / w60, 75.0);
    QTest::addRow("cover top corner at 60")
        << cover << 60.0 << QPointF(160.0, 0.0) << QPointF(160.0 * std::cos(theta60) / w60, 75.0 - 75.0 / w60);
    // Turned past 90 degrees the cover lies mirrored to the left of its pivot.
    const double theta120 = 120.0 * 0.01745329277777778;
    const double w120 = 1.0 - 0.16 * std::sin(theta120);
    QTest::addRow("cover at 120")
        << cover << 120.0 << QPointF(160.0, 75.0) << QPointF(160.0 * std::cos(theta120) / w120, 75.0);
    // The page at −180 degrees lies mirrored to the right of its pivot: its far
    // edge, 160 to the left, lands 160 to the right, flat (sin θ ≈ 0).
    QTest::addRow("page turned over")
        << page << -180.0 << QPointF(0.0, 70.0) << QPointF(320.0, 70.0);
}

void TestAnimatedBook::perspectiveMapping()
{
    QFETCH(QPointF, pivot);
    QFETCH(double, degrees);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    const QMatrix4x4 matrix = AnimatedBookState::perspectiveRotation(pivot, degrees);
    const QPointF mapped = matrix.map(point);
    QVERIFY2(near(mapped.x(), expected.x(), 1e-3) && near(mapped.y(), expected.y(), 1e-3),
             qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")
                            .arg(mapped.x()).arg(mapped.y()).arg(expected.x()).arg(expected.y())));
    // Nothing of the layer goes into depth, so the scene graph never clips it.
    const QVector4D mapped4 = matrix.map(QVector4D(float(point.x()), float(point.y()), 0.0f, 1.0f));
    QCOMPARE(mapped4.z(), 0.0f);
    // Text rendering scales its edges by the determinant; it must not collapse to 0.
    const double cosine = std::cos(degrees * 0.01745329277777778);
    QVERIFY2(near(matrix.determinant(), cosine, 1e-4), qPrintable(QString::number(matrix.determinant())));
}

void TestAnimatedBook::transformsFollowTheStateAndSize()
{
    AnimatedBookState state;
    QSignalSpy transforms(&state, &AnimatedBookState::transformsChanged);
    state.holdAt(0.15);
    QCOMPARE(transforms.count(), 1);
    QCOMPARE(state.coverTransform(), AnimatedBookState::perspectiveRotation(QPointF(0.0, 75.0), 120.0));
    QCOMPARE(state.pageTransform(),
             AnimatedBookState::perspectiveRotation(QPointF(160.0, 70.0), state.pageRotation()));

    state.setSize(100.0);
    QCOMPARE(transforms.count(), 2);
    QCOMPARE(state.coverTransform(), AnimatedBookState::perspectiveRotation(QPointF(0.0, 37.5), 120.0));
    QCOMPARE(state.pageTransform(),
             AnimatedBookState::perspectiveRotation(QPointF(80.0, 35.0), state.pageRotation()));
    state.setSize(100.0);
    QCOMPARE(transforms.count(), 2);
}

void TestAnimatedBook::loopStartsAtCompletionAndRepeats()
{
    AnimatedBookState state;
    QCOMPARE(state.t(), 0.0);
    QVERIFY(!state.findChild<QAbstractAnimation *>());
    state.componentComplete();
    auto *driver = state.findChild<QAbstractAnimation *>();
    QVERIFY(driver);
    QCOMPARE(driver->state(), QAbstractAnimation::Running);
    QCOMPARE(driver->duration(), 5000);
    QCOMPARE(driver->loopCount(), -1);
    QTRY_VERIFY(state.t() > 0.0);
    QVERIFY(state.t() < 1.0);
}

void TestAnimatedBook::holdStopsTheLoop()
{
    AnimatedBookState state;
    state.componentComplete();
    QSignalSpy spy(&state, &AnimatedBookState::tChanged);
    state.holdAt(0.5);
    QCOMPARE(state.t(), 0.5);
    QCOMPARE(state.pageRotation(), -180.0);
    QCOMPARE(state.bookOpenness(), 60.0);
    const int changes = spy.count();
    QTest::qWait(100);
    QCOMPARE(spy.count(), changes);
    QCOMPARE(state.t(), 0.5);
}

void TestAnimatedBook::stillWhileNotRunning()
{
    // Not running from the start (reduced motion): the book never moves.
    AnimatedBookState still;
    still.setRunning(false);
    still.componentComplete();
    QSignalSpy stillSpy(&still, &AnimatedBookState::tChanged);
    QTest::qWait(100);
    QCOMPARE(stillSpy.count(), 0);
    QCOMPARE(still.t(), 0.0);

    // Stopped on its way, it stays where it was, and goes on from there.
    AnimatedBookState state;
    state.componentComplete();
    QTRY_VERIFY(state.t() > 0.0);
    state.setRunning(false);
    const double t = state.t();
    QTest::qWait(100);
    QCOMPARE(state.t(), t);
    state.setRunning(true);
    QTRY_VERIFY(state.t() > t);
}

void TestAnimatedBook::driverEndsWithTheState()
{
    auto *state = new AnimatedBookState;
    state->componentComplete();
    QPointer<QAbstractAnimation> driver(state->findChild<QAbstractAnimation *>());
    QVERIFY(driver);
    delete state;
    QVERIFY(driver.isNull());
}

QTEST_GUILESS_MAIN(TestAnimatedBook)
#include "tst_animated_book.moc"
