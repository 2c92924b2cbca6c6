// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_service.h"
#include "test_support.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using TestSupport::waitFor;

namespace {

const QTimeZone berlin("Europe/Berlin");

Timestamp berlinTime(const QDate &date, int hour)
{
    return Timestamp(milliseconds(QDateTime(date, QTime(hour, 0), berlin).toMSecsSinceEpoch()));
}

// A wall clock the test moves.
struct MovableClock
{
    std::shared_ptr<Timestamp> time = std::make_shared<Timestamp>(berlinTime(QDate(2026, 12, 16), 10));
    Clock clock() const
    {
        return Clock{[t = time] { return *t; }, [] { return Clock::Monotonic(0); }};
    }
    void moveDays(int days) { *time += hours(24 * days); }
};

QuizQuestion question(const QString &text)
{
    return {text, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}, u"A"_s};
}

// Two subjects of three questions; counts how often the bank is asked.
struct Bank
{
    std::shared_ptr<int> asked = std::make_shared<int>(0);
    std::shared_ptr<QList<SubjectQuestions>> subjects = std::make_shared<QList<SubjectQuestions>>(QList<SubjectQuestions>{
        {u"Physics"_s, {question(u"p1"_s), question(u"p2"_s), question(u"p3"_s)}},
        {u"History"_s, {question(u"h1"_s), question(u"h2"_s), question(u"h3"_s)}},
    });
    ReviewService::Sources sources() const
    {
        return [asked = asked, subjects = subjects] {
            ++*asked;
            return *subjects;
        };
    }
};

QStringList texts(const QList<ReviewQuestion> &questions)
{
    QStringList texts;
    for (const ReviewQuestion &q : questions)
        texts.append(q.subject + u": "_s + q.question.question);
    return texts;
}

struct Fixture
{
    QTemporaryDir root;
    MovableClock clock;
    Bank bank;
    std::unique_ptr<ReviewService> make(bool withFolder = true)
    {
        std::optional<AnswerLog::Location> location;
        if (withFolder)
            location = AnswerLog::locationIn(root.path());
        return std::make_unique<ReviewService>(location, clock.clock(), berlin, bank.sources());
    }
};

} // namespace

class TestReviewService : public QObject
{
    Q_OBJECT
private slots:
    void dueText_data();
    void dueText();
    void looksAgainAfterMidnight_data();
    void looksAgainAfterMidnight();
    void missedQuestionsFallDueTheNextDay_data();
    void missedQuestionsFallDueTheNextDay();
    void keepsTheHistoryAcrossStarts();
    void foldsInAnswersGivenWhileTheLogIsRead();
    void passesOverQuestionsThatCannotBeFound();
    void figuresAndMostMissedCarryTheSubject();
    void worksWithoutADataFolder();
    void clearsTheHistory();
};

void TestReviewService::dueText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addRow("none: nothing shown") << 0 << QString();
    QTest::addRow("one") << 1 << u"1 question due for review"_s;
    QTest::addRow("twelve") << 12 << u"12 questions due for review"_s;
}

void TestReviewService::dueText()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(ReviewService::dueTextFor(count), text);
}

void TestReviewService::looksAgainAfterMidnight_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now"); // local time in the zone
    QTest::addColumn<qint64>("after");  // milliseconds

    const auto at = [](const char *zone, QDate date, QTime time) { return QDateTime(date, time, QTimeZone(zone)); };
    QTest::addRow("10:00: an hour at most") << "Europe/Berlin" << at("Europe/Berlin", {2026, 12, 16}, {10, 0})
                                            << qint64(3'600'000);
    QTest::addRow("23:30: a second after midnight")
        << "Europe/Berlin" << at("Europe/Berlin", {2026, 12, 16}, {23, 30}) << qint64(30 * 60'000 + 1000);
    QTest::addRow("23:59:59.5: half a second before midnight, then one more")
        << "Europe/Berlin" << at("Europe/Berlin", {2026, 12, 16}, {23, 59, 59, 500}) << qint64(1500);
    // Days of 25 and 23 hours: midnight is found in the zone, not 24 hours on.
    QTest::addRow("Berlin, 23:10 on the day the clocks go back")
        << "Europe/Berlin" << at("Europe/Berlin", {2026, 10, 25}, {23, 10}) << qint64(50 * 60'000 + 1000);
    QTest::addRow("New York, 23:45 on the day the clocks go forward")
        << "America/New_York" << at("America/New_York", {2026, 3, 8}, {23, 45}) << qint64(15 * 60'000 + 1000);
}

void TestReviewService::looksAgainAfterMidnight()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(qint64, after);
    const Timestamp instant{milliseconds(now.toMSecsSinceEpoch())};
    QCOMPARE(ReviewService::untilNextLook(instant, QTimeZone(zone.toLatin1())).count(), after);
}

void TestReviewService::missedQuestionsFallDueTheNextDay_data()
{
    QTest::addColumn<AnswerOutcome>("outcome");
    QTest::addColumn<int>("dueNextDay"); // 1 if due one day later
    QTest::addRow("wrong") << AnswerOutcome::Wrong << 1;
    QTest::addRow("revealed") << AnswerOutcome::Revealed << 1;
    QTest::addRow("skipped") << AnswerOutcome::Skipped << 1;
    QTest::addRow("right at the first try: two days later") << AnswerOutcome::Right << 0;
}

void TestReviewService::missedQuestionsFallDueTheNextDay()
{
    QFETCH(AnswerOutcome, outcome);
    QFETCH(int, dueNextDay);
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    auto review = fixture.make();
    QVERIFY(waitFor(review->load()));
    QVERIFY(review->loaded());
    QCOMPARE(*fixture.bank.asked, 0); // nothing answered: the bank is not even asked

    QSignalSpy changed(review.get(), &ReviewService::figuresChanged);
    const QFuture<bool> written = review->record(u"Physics"_s, question(u"p2"_s), outcome);
    QVERIFY(waitFor(written));
    QVERIFY(written.result());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(review->dueCount(), 0); // not due the day it was answered
    QVERIFY(review->hasHistory());

    fixture.clock.moveDays(1);
    review->refresh();
    QCOMPARE(review->dueCount(), dueNextDay);
    fixture.clock.moveDays(1);
    review->refresh();
    QCOMPARE(review->dueCount(), 1);
    QCOMPARE(texts(review->dueQuestions()), QStringList{u"Physics: p2"_s});
    QCOMPARE(review->dueText(), u"1 question due for review"_s);
}

void TestReviewService::keepsTheHistoryAcrossStarts()
{
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    {
        auto review = fixture.make();
        QVERIFY(waitFor(review->load()));
        review->record(u"History"_s, question(u"h1"_s), AnswerOutcome::Skipped);
        fixture.clock.moveDays(-3); // answered three days before the other two
        review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Wrong);
        fixture.clock.moveDays(3);
        QVERIFY(waitFor(review->record(u"Physics"_s, question(u"p3"_s), AnswerOutcome::Right)));
    }
    fixture.clock.moveDays(1);
    auto again = fixture.make();
    QSignalSpy loaded(again.get(), &ReviewService::loadedChanged);
    QCOMPARE(again->dueCount(), 0); // nothing before the log is read
    QVERIFY(waitFor(again->load()));
    QCOMPARE(loaded.size(), 1);
    // Most overdue first: p1 was due two days before h1; p3 (right) is not due yet.
    QCOMPARE(texts(again->dueQuestions()), (QStringList{u"Physics: p1"_s, u"History: h1"_s}));
    QCOMPARE(again->dueCount(), 2);
    QCOMPARE(again->dueText(), u"2 questions due for review"_s);
}

void TestReviewService::foldsInAnswersGivenWhileTheLogIsRead()
{
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    {
        fixture.clock.moveDays(-1);
        auto review = fixture.make();
        QVERIFY(waitFor(review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Wrong)));
        fixture.clock.moveDays(1);
    }
    auto review = fixture.make();
    const QFuture<void> loading = review->load();
    review->record(u"Physics"_s, question(u"p2"_s), AnswerOutcome::Wrong); // before the log is in
    QVERIFY(waitFor(loading));
    fixture.clock.moveDays(1);
    review->refresh();
    // p1, from the log, a day more overdue than p2, given meanwhile.
    QCOMPARE(texts(review->dueQuestions()), (QStringList{u"Physics: p1"_s, u"Physics: p2"_s}));
}

void TestReviewService::passesOverQuestionsThatCannotBeFound()
{
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    auto review = fixture.make();
    QVERIFY(waitFor(review->load()));
    review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Wrong);
    review->record(u"Physics"_s, question(u"p2"_s), AnswerOutcome::Wrong);
    fixture.clock.moveDays(1);
    review->refresh();
    QCOMPARE(review->dueCount(), 2);

    // p2's text is corrected: a new question, whose history starts afresh.
    (*fixture.bank.subjects)[0].questions[1] = question(u"p2, corrected"_s);
    review->questionsChanged();
    QCOMPARE(texts(review->dueQuestions()), QStringList{u"Physics: p1"_s});
    QCOMPARE(review->dueCount(), 1);
    QCOMPARE(review->figuresFor(u"Physics"_s), (ReviewPlan::SubjectFigures{0, 1, 2}));
}

void TestReviewService::figuresAndMostMissedCarryTheSubject()
{
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    auto review = fixture.make();
    QVERIFY(waitFor(review->load()));
    review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Right);
    review->record(u"History"_s, question(u"h3"_s), AnswerOutcome::Wrong);
    fixture.clock.moveDays(1);
    review->record(u"History"_s, question(u"h3"_s), AnswerOutcome::Revealed);
    review->record(u"Physics"_s, question(u"p2"_s), AnswerOutcome::Skipped);

    QCOMPARE(review->subjects(), (QStringList{u"Physics"_s, u"History"_s}));
    // p1 right yesterday: known; p2 skipped today: learning; p3 never answered.
    QCOMPARE(review->figuresFor(u"Physics"_s), (ReviewPlan::SubjectFigures{1, 0, 1, 1}));
    QCOMPARE(review->figuresFor(u"History"_s), (ReviewPlan::SubjectFigures{0, 0, 2, 1}));
    QCOMPARE(review->mostMissed(),
             (QList<ReviewService::Missed>{{{u"History"_s, question(u"h3"_s)}, 2},
                                           {{u"Physics"_s, question(u"p2"_s)}, 1}}));
    QCOMPARE(review->mostMissed(1).size(), 1);
}

void TestReviewService::worksWithoutADataFolder()
{
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    auto review = fixture.make(false);
    QVERIFY(waitFor(review->load()));
    QVERIFY(review->loaded());
    const QFuture<bool> written = review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Wrong);
    QVERIFY(waitFor(written));
    QVERIFY(!written.result());
    fixture.clock.moveDays(1);
    review->refresh();
    QCOMPARE(review->dueCount(), 1); // for this session
    QVERIFY(QDir(fixture.root.path()).isEmpty());
}

void TestReviewService::clearsTheHistory()
{
    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    auto review = fixture.make();
    QVERIFY(waitFor(review->load()));
    review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Wrong);
    fixture.clock.moveDays(1);
    review->refresh();
    QCOMPARE(review->dueCount(), 1);

    QSignalSpy cleared(review.get(), &ReviewService::historyCleared);
    review->clearHistory();
    QCOMPARE(review->dueCount(), 0);
    QVERIFY(!review->hasHistory());
    QVERIFY(cleared.wait());
    QCOMPARE(cleared.first().first().toBool(), true);

    auto again = fixture.make();
    QVERIFY(waitFor(again->load()));
    QVERIFY(!again->hasHistory());
}

QTEST_GUILESS_MAIN(TestReviewService)
#include "tst_review_service.moc"
