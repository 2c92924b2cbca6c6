// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/fsrs.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace std::chrono;
using Fsrs::Grade;

// Checks the Fsrs scheduling functions against values of a reference library and against values
// worked out from the formulas. Scripts of grades and day gaps are played through Fsrs::first and
// Fsrs::next, and the resulting memory state is compared directly or turned into an interval. The
// remaining tests deal with calendar days: they switch the process to a zone with daylight saving
// and compare day numbers and local midnights. That switch changes the TZ variable for the whole
// process, so the original value is saved before the tests and put back after them.
Q_DECLARE_METATYPE(Fsrs::Grade)

namespace {

// One answer of a script: its grade and the calendar days since the one before.
struct Step
{
    qint64 elapsedDays;
    Grade grade;
};
using Script = QList<Step>;

// The first answer creates the state and each later one builds on the state before it. A script
// must hold at least one step, and the elapsedDays of its first step is not used.
Fsrs::MemoryState play(const Script &script, const Fsrs::Parameters &parameters)
{
    Fsrs::MemoryState state = Fsrs::first(script.first().grade, parameters);
    for (qsizetype i = 1; i < script.size(); ++i)
        state = Fsrs::next(state, script[i].elapsedDays, script[i].grade, parameters);
    return state;
}

// The reference library's own defaults, for its test vectors: no cap below 100 years.
Fsrs::Parameters referenceParameters()
{
    Fsrs::Parameters parameters;
    parameters.maximumInterval = 36500;
    return parameters;
}

Timestamp utc(const QString &iso)
{
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODate);
    // The text has to end in Z. Without it Qt would read local time, and the result would depend
    // on the zone a test has set.
    Q_ASSERT(at.isValid() && at.timeSpec() == Qt::UTC);
    return Timestamp(milliseconds(at.toMSecsSinceEpoch()));
}

QString isoUtc(Timestamp at)
{
    // Rounds down to whole milliseconds, since a Timestamp can be finer than QDateTime. Text also
    // makes a failed comparison readable.
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(at).time_since_epoch().count(), QTimeZone::utc())
        .toString(Qt::ISODate);
}

// The zone the process's local time follows, as the application sees it.
QTimeZone useLocalZone(const QByteArray &id)
{
    qputenv("TZ", id);
    // Makes the C library take up the changed variable, so it has to follow qputenv.
    tzset();
    return QTimeZone::systemTimeZone();
}

} // namespace

Q_DECLARE_METATYPE(Script)

class TestFsrs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void matchesReferenceIntervals_data();
    void matchesReferenceIntervals();
    void matchesReferenceMemoryStates_data();
    void matchesReferenceMemoryStates();
    void retrievability_data();
    void retrievability();
    void intervals_data();
    void intervals();
    void dueDayAcrossDaylightSaving_data();
    void dueDayAcrossDaylightSaving();
    void daysElapsedAcrossDaylightSaving_data();
    void daysElapsedAcrossDaylightSaving();

private:
    QByteArray _savedTz;
    bool _hadTz = false;
};

void TestFsrs::initTestCase()
{
    // qgetenv returns an empty array both for an unset variable and for an empty one, so this flag
    // keeps the two apart.
    _hadTz = qEnvironmentVariableIsSet("TZ");
    _savedTz = qgetenv("TZ");
}

void TestFsrs::cleanupTestCase()
{
    // An unset TZ means the system's own zone, which an empty value does not, so a variable that
    // was not there is removed again.
    if (_hadTz)
        qputenv("TZ", _savedTz);
    else
        qunsetenv("TZ");
    tzset();
}

// py-fsrs 6.3.1, tests/test_basic.py, test_review_card: Good ×6, Again ×2,
// Good ×5, each answer when the one before fell due, without fuzz. Its
// intervals are [0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21]; the zeros are
// its learning steps of minutes, which Brevia does not have, so the rows check
// the whole-day intervals, each after the same answers on the same days.
void TestFsrs::matchesReferenceIntervals_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("expected");

    const QList<Grade> grades{Grade::Good, Grade::Good, Grade::Good, Grade::Good, Grade::Good,
                              Grade::Good, Grade::Again, Grade::Again, Grade::Good, Grade::Good,
                              Grade::Good, Grade::Good, Grade::Good};
    const QList<int> intervals{0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21};
    Script script;
    for (qsizetype i = 0; i < grades.size(); ++i) {
        // Each answer falls on the day the one before became due, so its gap is the previous
        // interval. The third answer, for example, is {2, Good}, and the script so far, with gaps
        // 0, 0, 2, must give 11 days.
        script.append({i == 0 ? 0 : intervals[i - 1], grades[i]});
        // A zero adds no row, but its answer is already in the script and shapes the later rows.
        // Thirteen answers with three zeros leave ten rows.
        if (intervals[i] != 0)
            QTest::addRow("answer %lld (%s, %lld days after the one before) -> %d days", i + 1,
                          grades[i] == Grade::Good ? "Good" : "Again", script.last().elapsedDays, intervals[i])
                << script << intervals[i];
    }
}

void TestFsrs::matchesReferenceIntervals()
{
    QFETCH(Script, script);
    QFETCH(int, expected);
    const Fsrs::Parameters parameters = referenceParameters();
    // Play passes the stability on unrounded; whole days appear just here, in the result.
    QCOMPARE(Fsrs::intervalDays(play(script, parameters).stability, parameters), expected);
}

void TestFsrs::matchesReferenceMemoryStates_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    // The hand-worked values are rounded to five decimals, so they get 1e-5. The first Again uses
    // weights as they are and can be held to 1e-9.
    QTest::addColumn<double>("tolerance");

    // py-fsrs 6.3.1, test_memo_state (its tolerance).
    QTest::addRow("reference: Again, then Good after 0, 1, 3, 8, 21 days")
        << Script{{0, Grade::Again}, {0, Grade::Good}, {1, Grade::Good}, {3, Grade::Good}, {8, Grade::Good},
                  {21, Grade::Good}}
        << 53.62691 << 6.3574867 << 1e-4;
    // py-fsrs 6.3.1, test_repeated_correct_reviews: difficulty reaches its floor.
    QTest::addRow("reference: Easy ten times the same day -> D = 1")
        << Script(10, Step{0, Grade::Easy}) << 193.93283 << 1.0 << 1e-4;

    // Worked by hand from the formulas in fsrs.cpp, default weights.
    QTest::addRow("first Again: S = w0 = 0.212, D = D0(1) = w4 = 6.4133")
        << Script{{0, Grade::Again}} << 0.212 << 6.4133 << 1e-9;
    // Good is grade 3, and the exponent is w5 times the grade less one, hence 2 w5. For Again it
    // is 0, so e^0 and the 1 cancel out and D is w4 itself.
    QTest::addRow("first Good: S = w2 = 2.3065, D = w4 - e^(2 w5) + 1 = 6.4133 - 5.29519 + 1 = 2.11810")
        << Script{{0, Grade::Good}} << 2.3065 << 2.11810 << 1e-5;
    // The factor 0.99451 would lower the stability, so for Good it is raised to 1 and S stays at
    // 2.3065. The difficulty still moves a little towards D0(4), which enters the mean as a
    // negative number, without being limited first.
    QTest::addRow("Good, Good same day: S x max(e^(w17 w18) S^-w19 = 0.99451, 1) = 2.3065; "
                  "D = w7 D0(4) + (1 - w7) D = 0.001 x -4.77163 + 0.999 x 2.11810 = 2.11121")
        << Script{{0, Grade::Good}, {0, Grade::Good}} << 2.3065 << 2.11121 << 1e-5;
    // For Again the factor is not raised to 1, so S may fall. The rise in difficulty is scaled by
    // (10 - D) / 9 and shrinks as D nears 10.
    QTest::addRow("Good, Again same day: S = 2.3065 x e^(w17 (-2 + w18)) S^-w19 = 2.3065 x 0.33604 = 0.77508; "
                  "D: 2.11810 + 2 w6 (10 - 2.11810) / 9 = 7.40668, reverted 7.39450")
        << Script{{0, Grade::Good}, {0, Grade::Again}} << 0.77508 << 7.39450 << 1e-5;
    // With days in between, the recall probability R comes in: the lower it is, the more a Good
    // answer adds. The difficulty equals that of the same-day row, as it does not depend on the
    // gap.
    QTest::addRow("Good, Good 2 days later: R = (1 + 0.98035 x 2 / 2.3065)^-w20 = 0.90949; "
                  "S = S (1 + e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1)) = 10.96433")
        << Script{{0, Grade::Good}, {2, Grade::Good}} << 10.96433 << 2.11121 << 1e-5;
    // The smaller of the two values is taken, here 0.60758. The second one is a ceiling that keeps
    // S below its old 2.3065 after a lapse.
    QTest::addRow("Good, Again 2 days later: S = min(w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)) = 0.60758, "
                  "S / e^(w17 w18) = 2.19516)")
        << Script{{0, Grade::Good}, {2, Grade::Again}} << 0.60758 << 7.39450 << 1e-5;
    // Good does not shift the difficulty itself; the change from 6.4133 to 6.40212 is the pull
    // towards D0(4) alone.
    QTest::addRow("Again, Good a day later: R = (1 + 0.98035 / 0.212)^-w20 = 0.76620, S = 1.88679, "
                  "D = 0.001 x -4.77163 + 0.999 x 6.4133 = 6.40212")
        << Script{{0, Grade::Again}, {1, Grade::Good}} << 1.88679 << 6.40212 << 1e-5;
    // A gap of -3 days must give exactly the values of the Good, Good row with a gap of 0.
    QTest::addRow("a clock set back counts as the same day")
        << Script{{0, Grade::Good}, {-3, Grade::Good}} << 2.3065 << 2.11121 << 1e-5;
}

void TestFsrs::matchesReferenceMemoryStates()
{
    QFETCH(Script, script);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(double, tolerance);
    const Fsrs::MemoryState state = play(script, referenceParameters());
    // QCOMPARE has a fixed relative tolerance for doubles, so the difference is checked against
    // the row's own, and the message shows seven decimals.
    QVERIFY2(std::abs(state.stability - stability) <= tolerance, qPrintable(QString::number(state.stability, 'f', 7)));
    QVERIFY2(std::abs(state.difficulty - difficulty) <= tolerance,
             qPrintable(QString::number(state.difficulty, 'f', 7)));
}

void TestFsrs::retrievability_data()
{
    QTest::addColumn<double>("elapsedDays");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("expected");

    QTest::addRow("just answered: R(0, S) = 1") << 0.0 << 2.3065 << 1.0;
    // Row names are printf formats here, so a percent sign is written twice.
    QTest::addRow("stability is the time to 90 %%: R(S, S) = 0.9") << 10.96433 << 10.96433 << 0.9;
    QTest::addRow("R(1, 0.212) = (1 + 0.98035 / 0.212)^-0.1542 = 0.76620") << 1.0 << 0.212 << 0.76620;
    QTest::addRow("R(3, 2.3065) = (1 + 0.98035 x 3 / 2.3065)^-0.1542 = 0.88095") << 3.0 << 2.3065 << 0.88095;
    // Put into the formula as it is, -2 would give (1 - 0.85008)^-0.1542, about 1.34, which is no
    // probability.
    QTest::addRow("negative time counts as none") << -2.0 << 2.3065 << 1.0;
}

void TestFsrs::retrievability()
{
    QFETCH(double, elapsedDays);
    QFETCH(double, stability);
    QFETCH(double, expected);
    const double actual = Fsrs::retrievability(elapsedDays, stability);
    QVERIFY2(std::abs(actual - expected) < 1e-5, qPrintable(QString::number(actual, 'f', 7)));
}

void TestFsrs::intervals_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");

    QTest::addRow("at 90 %% the interval is the stability: 10.96 -> 11") << 10.96433 << 0.9 << 365 << 11;
    QTest::addRow("at 90 %% 2.3065 -> 2") << 2.3065 << 0.9 << 365 << 2;
    // 0.212 would round to 0 days, due again on the day of the answer.
    QTest::addRow("under a day -> at least 1") << 0.212 << 0.9 << 365 << 1;
    // This stability would give the 498 days of the reference list, where the maximum is 36500.
    // Here 365 cuts it off.
    QTest::addRow("beyond the maximum -> the maximum") << 497.87656 << 0.9 << 365 << 365;
    // Accepting more forgetting lengthens the interval: a stability of 10 days gives 33 days at 80
    // %, where 90 % would give 10.
    QTest::addRow("at 80 %%: S (0.8^(1/-0.1542) - 1) / 0.98035 = 10 x 3.31596 -> 33") << 10.0 << 0.8 << 365 << 33;
}

void TestFsrs::intervals()
{
    QFETCH(double, stability);
    QFETCH(double, retention);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    Fsrs::Parameters parameters;
    // The weights keep their defaults; retention and maximum are what the rows vary.
    parameters.desiredRetention = retention;
    parameters.maximumInterval = maximum;
    QCOMPARE(Fsrs::intervalDays(stability, parameters), expected);
}

// A first Again is due the next local day, a first Good two days on, each from
// local midnight, also when the day between has 23 or 25 hours. Counting 24-hour
// periods from the answer would put the first row's due time at 00:30 on the
// 30th, a day late.
void TestFsrs::dueDayAcrossDaylightSaving_data()
{
    QTest::addColumn<QByteArray>("zone");
    // The times in answered and dueFrom are UTC, so a local time that occurs twice is still
    // unambiguous.
    QTest::addColumn<QString>("answered");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<QDate>("dueDate");
    QTest::addColumn<QString>("dueFrom");

    // Clocks go forward at 02:00 on 2026-03-29 and back at 03:00 on 2026-10-25.
    QTest::addRow("Berlin, Again at 23:30 CET on the eve of spring forward -> due 03-29 00:00 CET")
        << QByteArray("Europe/Berlin") << "2026-03-28T22:30:00Z" << Grade::Again << QDate(2026, 3, 29)
        << "2026-03-28T23:00:00Z";
    // Local midnight on the 30th is 22:00 UTC, 22 and a half hours after the answer, because the
    // 29th has 23 hours.
    QTest::addRow("Berlin, Again at 00:30 CET on the spring-forward day -> due 03-30 00:00 CEST")
        << QByteArray("Europe/Berlin") << "2026-03-28T23:30:00Z" << Grade::Again << QDate(2026, 3, 30)
        << "2026-03-29T22:00:00Z";
    // The first Good has a stability of 2.3065, so an interval of 2 days: from the 24th to the
    // 26th.
    QTest::addRow("Berlin, Good at 23:30 CEST on the eve of fall back -> due 10-26 00:00 CET")
        << QByteArray("Europe/Berlin") << "2026-10-24T21:30:00Z" << Grade::Good << QDate(2026, 10, 26)
        << "2026-10-25T23:00:00Z";
    // 01:30 UTC lies after the change at 01:00 UTC, which makes it the second 02:30; the first one
    // is 00:30 UTC.
    QTest::addRow("Berlin, Again at 02:30 CET (the second 02:30) on the fall-back day -> due 10-26 00:00 CET")
        << QByteArray("Europe/Berlin") << "2026-10-25T01:30:00Z" << Grade::Again << QDate(2026, 10, 26)
        << "2026-10-25T23:00:00Z";
    // Clocks go forward at 02:00 on 2026-03-08 and back at 02:00 on 2026-11-01.
    QTest::addRow("New York, Again at 23:30 EST on the eve of spring forward -> due 03-08 00:00 EST")
        << QByteArray("America/New_York") << "2026-03-08T04:30:00Z" << Grade::Again << QDate(2026, 3, 8)
        << "2026-03-08T05:00:00Z";
    // In UTC the answer already falls on 9 March, but the local day is still the 8th, so two days
    // on is the 10th. Counting from the UTC date would give the 11th.
    QTest::addRow("New York, Good at 23:30 EDT on the spring-forward day -> due 03-10 00:00 EDT")
        << QByteArray("America/New_York") << "2026-03-09T03:30:00Z" << Grade::Good << QDate(2026, 3, 10)
        << "2026-03-10T04:00:00Z";
    QTest::addRow("New York, Again at 23:30 EDT on the eve of fall back -> due 11-01 00:00 EDT")
        << QByteArray("America/New_York") << "2026-11-01T03:30:00Z" << Grade::Again << QDate(2026, 11, 1)
        << "2026-11-01T04:00:00Z";
    QTest::addRow("New York, Again at 23:30 EST on the fall-back day -> due 11-02 00:00 EST")
        << QByteArray("America/New_York") << "2026-11-02T04:30:00Z" << Grade::Again << QDate(2026, 11, 2)
        << "2026-11-02T05:00:00Z";
}

void TestFsrs::dueDayAcrossDaylightSaving()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, answered);
    QFETCH(Grade, grade);
    QFETCH(QDate, dueDate);
    QFETCH(QString, dueFrom);

    const QTimeZone local = useLocalZone(zone);
    // Fails here if the zone was not taken up, before times of another zone could be compared.
    QCOMPARE(local.id(), zone);
    // With nullopt there is no earlier card, so this is a first answer. The day goes in as a
    // number, which the next line reads as a Julian day.
    const Fsrs::Card card = Fsrs::review(std::nullopt, Fsrs::localDay(utc(answered), local), grade);
    QCOMPARE(QDate::fromJulianDay(card.dueDay), dueDate);
    const Timestamp from = Fsrs::startOfDay(card.dueDay, local);
    QCOMPARE(isoUtc(from), isoUtc(utc(dueFrom)));
    // Due exactly from then on: the instant before still belongs to the day before.
    QCOMPARE(Fsrs::localDay(from, local), card.dueDay);
    // Midnight belongs to the new day and one microsecond earlier to the old one, so the two
    // checks together fix the exact boundary.
    QCOMPARE(Fsrs::localDay(from - microseconds(1), local), card.dueDay - 1);
}

void TestFsrs::daysElapsedAcrossDaylightSaving_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<qint64>("days");

    // Just 23 hours pass, which whole 24-hour periods would count as 0, but the date changes once.
    QTest::addRow("Berlin, 23:30 to 23:30 over the 23-hour day: 1")
        << QByteArray("Europe/Berlin") << "2026-03-28T22:30:00Z" << "2026-03-29T21:30:00Z" << qint64(1);
    QTest::addRow("Berlin, 23:30 to 23:30 over the 25-hour day: 1")
        << QByteArray("Europe/Berlin") << "2026-10-24T21:30:00Z" << "2026-10-25T22:30:00Z" << qint64(1);
    // The reverse case: more than 24 hours pass, yet both times lie on 25 October.
    QTest::addRow("Berlin, 00:30 to 23:50 on the 25-hour day (24 h 20 min): 0")
        << QByteArray("Europe/Berlin") << "2026-10-24T22:30:00Z" << "2026-10-25T22:50:00Z" << qint64(0);
    QTest::addRow("New York, 23:30 to 23:30 over the 23-hour day: 1")
        << QByteArray("America/New_York") << "2026-03-08T04:30:00Z" << "2026-03-09T03:30:00Z" << qint64(1);
    QTest::addRow("New York, 00:30 to 23:50 on the 25-hour day (24 h 20 min): 0")
        << QByteArray("America/New_York") << "2026-11-01T04:30:00Z" << "2026-11-02T04:50:00Z" << qint64(0);
    // 20 minutes across local midnight count as a full day, as it is the date that matters.
    QTest::addRow("New York, 23:50 to 00:10 (20 min): 1")
        << QByteArray("America/New_York") << "2026-11-01T03:50:00Z" << "2026-11-01T04:10:00Z" << qint64(1);
}

void TestFsrs::daysElapsedAcrossDaylightSaving()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(qint64, days);

    const QTimeZone local = useLocalZone(zone);
    QCOMPARE(local.id(), zone);
    // Each instant becomes a local day number first and the numbers are subtracted, so the length
    // of the days between has no effect.
    QCOMPARE(Fsrs::localDay(utc(second), local) - Fsrs::localDay(utc(first), local), days);
}

QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
