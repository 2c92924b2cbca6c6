// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "courses_screen.h"
#include "subject_catalogue.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

// Checks the state behind the courses screen without any view: the subjects it hands out, the
// static functions for grid, entrance scale and random pick, and the timed driver that takes
// entranceProgress from 0 to 1. The static functions are mostly fed from tables, where a _data
// slot fills the columns that its namesake fetches by name. The driver tests need a running event
// loop, so they wait with qWait or the QTRY macros before they read a moving value. Each builds
// its own state, because an entrance plays only once per state.
class TestCoursesScreen : public QObject
{
    Q_OBJECT
private slots:
    void exposedEntriesCarryTheFourKeys();

    void gridGeometry_data();
    void gridGeometry();

    void entranceScale_data();
    void entranceScale();
    void entranceScaleGrowsMonotonically();

    void randomPick_data();
    void randomPick();
    void randomPickSpreadsTheMilliseconds();
    void randomPickFromTheClockIsInRange();

    void driverStartsOnceAtCompletion();
    void driverEndsWithTheState();
    void heldEntranceStartsWhenLetGo();
    void reducedMotionShowsTheCardsWhole_data();
    void reducedMotionShowsTheCardsWhole();
};

// The keys of a QVariantMap come back sorted, so the expected list is alphabetical and says
// nothing about the order of insertion. The indexes just outside the valid range, 13 and -1, must
// give an empty map.
void TestCoursesScreen::exposedEntriesCarryTheFourKeys()
{
    const CoursesScreenState state;
    const QVariantList subjects = state.subjects();
    QCOMPARE(subjects.size(), 13);
    QCOMPARE(state.subjectCount(), 13);
    const QVariantMap geography = subjects.at(7).toMap();
    QCOMPARE(geography.keys(), (QStringList{"color", "icon", "name", "quizCount"}));
    QCOMPARE(geography.value("name").toString(), QStringLiteral("Geography"));
    QCOMPARE(geography.value("icon").toString(), QStringLiteral("public"));
    QCOMPARE(geography.value("color").value<QColor>().rgba(), 0xFF4CAF50u);
    QCOMPARE(geography.value("quizCount").toString(), QStringLiteral("30 Questions"));
    QCOMPARE(state.subjectAt(12).value("name").toString(), QStringLiteral("Spoken English"));
    QVERIFY(state.subjectAt(13).isEmpty());
    QVERIFY(state.subjectAt(-1).isEmpty());
}

// A card's width is what the insets (32 together) and the gaps of 12 leave, shared by the columns.
// For 360 that is (360 - 32 - 12) / 2 = 158, for 800 it is (800 - 32 - 24) / 3 = 248. The rows 600
// and 601 pin the step to three columns: 600 itself still has two.
void TestCoursesScreen::gridGeometry_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("cardWidth");
    QTest::addRow("narrow") << 360.0 << 2 << 158.0;
    QTest::addRow("exactly 600") << 600.0 << 2 << 278.0;
    QTest::addRow("just over 600") << 601.0 << 3 << 545.0 / 3.0;
    QTest::addRow("800") << 800.0 << 3 << 248.0;
    QTest::addRow("1024") << 1024.0 << 3 << 968.0 / 3.0;
}

void TestCoursesScreen::gridGeometry()
{
    QFETCH(double, width);
    QFETCH(int, columns);
    QFETCH(double, cardWidth);
    QCOMPARE(CoursesScreenState::columnsForWidth(width), columns);
    const double cardW = CoursesScreenState::cardWidth(width, columns);
    QCOMPARE(cardW, cardWidth);
    // Cards keep a shape of 3 to 2, so a width of 248 goes with a height of about 165.33.
    QCOMPARE(cardW, 1.5 * CoursesScreenState::cardHeight(cardW));
    // The cards, their gaps and the two insets fill the width exactly.
    QCOMPARE(columns * cardW + 12.0 * (columns - 1) + 32.0, width);
}

// The rows fit a start at index / 26: card 6 begins at about 0.231 and card 12 at about 0.4615. So
// card 12 is still 0 at 0.46 and has only just begun at 0.5, yet it is whole at 1.0 like card 0.
void TestCoursesScreen::entranceScale_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("expected");
    QTest::addRow("before the start") << 0 << 0.0 << 0.0;
    QTest::addRow("card 0 halfway") << 0 << 0.5 << 0.684643187427;
    QTest::addRow("card 12 halfway") << 12 << 0.5 << 0.116210614939;
    QTest::addRow("card 12 before its start") << 12 << 0.46 << 0.0;
    QTest::addRow("card 6 at its start") << 6 << 6.0 / 26.0 << 0.0;
    QTest::addRow("card 0 at the end") << 0 << 1.0 << 1.0;
    QTest::addRow("card 12 at the end") << 12 << 1.0 << 1.0;
}

void TestCoursesScreen::entranceScale()
{
    QFETCH(int, index);
    QFETCH(double, v);
    QFETCH(double, expected);
    const double scale = CoursesScreenState::entranceScale(index, 13, v);
    // The tolerance is absolute because the expected values are rounded to 12 digits, which is
    // about as fine as the relative tolerance of QCOMPARE.
    QVERIFY2(std::abs(scale - expected) < 1e-8, qPrintable(QString::number(scale, 'g', 12)));
}

// Equal neighbours are allowed, since a card stays at 0 until its own start. A drop would make the
// card shrink on its way in.
void TestCoursesScreen::entranceScaleGrowsMonotonically()
{
    for (int index = 0; index < 13; ++index) {
        double previous = 0.0;
        for (int step = 0; step <= 800; ++step) {
            const double scale = CoursesScreenState::entranceScale(index, 13, step / 800.0);
            QVERIFY(scale >= previous);
            previous = scale;
        }
        QCOMPARE(previous, 1.0);
    }
}

// The index is the millisecond modulo 13: 13 wraps to 0, and 999 = 76 * 13 + 11 gives index 11.
void TestCoursesScreen::randomPick_data()
{
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<QString>("subject");
    QTest::addRow("0") << 0 << "Mathematics";
    QTest::addRow("12") << 12 << "Spoken English";
    QTest::addRow("13") << 13 << "Mathematics";
    QTest::addRow("999") << 999 << "General Knowledge";
}

void TestCoursesScreen::randomPick()
{
    QFETCH(int, millisecond);
    QFETCH(QString, subject);
    const int index = CoursesScreenState::randomPickIndex(millisecond);
    QCOMPARE(SubjectCatalogue::builtIn().at(index).name, subject);
}

// 1000 = 76 * 13 + 12, so the indexes 0 to 11 are hit 77 times and index 12 only 76 times.
void TestCoursesScreen::randomPickSpreadsTheMilliseconds()
{
    QList<int> hits(13, 0);
    for (int m = 0; m < 1000; ++m)
        ++hits[CoursesScreenState::randomPickIndex(m)];
    for (int i = 0; i < 12; ++i)
        QCOMPARE(hits.at(i), 77);
    QCOMPARE(hits.at(12), 76);
    // In C++ -1 % 13 is -1, which is no valid index, so a negative input has to be wrapped round
    // to 12.
    QCOMPARE(CoursesScreenState::randomPickIndex(-1), 12);
}

// The test cannot choose the clock's value, so it checks the range and not a certain subject.
void TestCoursesScreen::randomPickFromTheClockIsInRange()
{
    for (int i = 0; i < 50; ++i) {
        const int index = CoursesScreenState::pickRandomIndex();
        QVERIFY(index >= 0 && index < 13);
    }
}

void TestCoursesScreen::driverStartsOnceAtCompletion()
{
    CoursesScreenState state;
    QSignalSpy spy(&state, &CoursesScreenState::entranceProgressChanged);
    QTest::qWait(50);
    QCOMPARE(state.entranceProgress(), 0.0);
    QCOMPARE(spy.count(), 0);

    state.componentComplete();
    QTRY_VERIFY(state.entranceProgress() > 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(state.entranceProgress(), 1.0, 3000);
    // Taken once the value has reached 1. A driver that went on ticking would raise the count
    // during the next wait.
    const int changes = spy.count();
    QTest::qWait(50);
    QCOMPARE(spy.count(), changes);

    // A second completion, as by a rebuild, does not replay the entrance.
    state.componentComplete();
    QTest::qWait(50);
    QCOMPARE(state.entranceProgress(), 1.0);
    QCOMPARE(spy.count(), changes);
}

// The driver is a child object of the state, so deleting the state deletes it even while it runs.
// The QPointer turns null when its object is destroyed, which shows this without touching freed
// memory.
void TestCoursesScreen::driverEndsWithTheState()
{
    auto *state = new CoursesScreenState;
    state->componentComplete();
    auto *driver = state->findChild<QAbstractAnimation *>();
    QVERIFY(driver);
    QCOMPARE(driver->state(), QAbstractAnimation::Running);
    QPointer<QAbstractAnimation> guard(driver);
    delete state;
    QVERIFY(guard.isNull());
}

void TestCoursesScreen::reducedMotionShowsTheCardsWhole_data()
{
    QTest::addColumn<bool>("duringTheEntrance"); // false: reduced before it starts
    QTest::addRow("from the start") << false;
    QTest::addRow("turned on during the entrance") << true;
}

void TestCoursesScreen::reducedMotionShowsTheCardsWhole()
{
    QFETCH(bool, duringTheEntrance);
    CoursesScreenState state;
    if (!duringTheEntrance)
        state.setReduceMotion(true);
    state.componentComplete();
    if (duringTheEntrance) {
        QVERIFY(state.entranceRunning());
        state.setReduceMotion(true);
    }
    // Read with no event loop in between, so reducing motion has to jump to the end at once and
    // not at the next tick.
    QCOMPARE(state.entranceProgress(), 1.0);
    QVERIFY(!state.entranceRunning());
    // Motion allowed again later, the entrance is not replayed.
    state.setReduceMotion(false);
    // Letting go of a hold is what starts a waiting entrance, so this pair of calls would bring
    // out a replay.
    state.setEntranceHeld(true);
    state.setEntranceHeld(false);
    QVERIFY(!state.entranceRunning());
    QCOMPARE(state.entranceProgress(), 1.0);
}

// The home screen is built out of sight while the splash shows: its entrance
// waits until the screen is shown, and plays once from there.
void TestCoursesScreen::heldEntranceStartsWhenLetGo()
{
    CoursesScreenState state;
    state.setEntranceHeld(true);
    state.componentComplete();
    // Long enough for a driver that ignored the hold to have moved.
    QTest::qWait(100);
    QCOMPARE(state.entranceProgress(), 0.0);

    state.setEntranceHeld(false);
    QTRY_VERIFY(state.entranceProgress() > 0.0);
    // Held again on its way (the screen hidden under a pushed one), it runs on.
    state.setEntranceHeld(true);
    QTRY_COMPARE_WITH_TIMEOUT(state.entranceProgress(), 1.0, 3000);

    // The spy is made after the entrance has ended, so it counts only what the last release
    // causes, which must be nothing.
    QSignalSpy spy(&state, &CoursesScreenState::entranceProgressChanged);
    state.setEntranceHeld(false);
    QTest::qWait(100);
    QCOMPARE(state.entranceProgress(), 1.0);
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(TestCoursesScreen)
#include "tst_courses_screen.moc"
