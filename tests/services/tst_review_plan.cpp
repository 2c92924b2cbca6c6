// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_plan.h"

#include <QTest>

#include <algorithm>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Answers are written relative to "today", 2026-12-16, in Berlin.
const QTimeZone berlin("Europe/Berlin");
const QDate todayDate(2026, 12, 16);

QuestionId id(unsigned char n)
{
    QuestionId id;
    id.bytes[15] = n;
    return id;
}

// One logged answer: question n of a subject, `daysAgo` days before today at a local time.
struct Entry
{
    unsigned char question;
    AnswerOutcome outcome;
    int daysAgo;
    int hour = 10;
    QString subject = u"Physics"_s;
};
using Script = QList<Entry>;

QList<LoggedAnswer> answers(const Script &script)
{
    QList<LoggedAnswer> answers;
    for (const Entry &entry : script) {
        const QDateTime local(todayDate.addDays(-entry.daysAgo), QTime(entry.hour, 0), berlin);
        answers.append({Timestamp(milliseconds(local.toMSecsSinceEpoch())), id(entry.question), entry.subject,
                        entry.outcome});
    }
    return answers;
}

Fsrs::Day today()
{
    return todayDate.toJulianDay();
}

constexpr auto right = AnswerOutcome::Right;
constexpr auto wrong = AnswerOutcome::Wrong;
constexpr auto revealed = AnswerOutcome::Revealed;
constexpr auto skipped = AnswerOutcome::Skipped;

} // namespace

Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(ReviewPlan::SubjectFigures)

class TestReviewPlan : public QObject
{
    Q_OBJECT
private slots:
    void gradesTheFirstAnswer_data();
    void gradesTheFirstAnswer();
    void dueList_data();
    void dueList();
    void subjectFigures_data();
    void subjectFigures();
    void mostMissed_data();
    void mostMissed();
};

void TestReviewPlan::gradesTheFirstAnswer_data()
{
    QTest::addColumn<AnswerOutcome>("outcome");
    QTest::addColumn<Fsrs::Grade>("grade");
    QTest::addRow("right at the first try: Good") << right << Fsrs::Grade::Good;
    QTest::addRow("wrong: Again") << wrong << Fsrs::Grade::Again;
    QTest::addRow("revealed: Again") << revealed << Fsrs::Grade::Again;
    QTest::addRow("skipped: Again") << skipped << Fsrs::Grade::Again;
}

void TestReviewPlan::gradesTheFirstAnswer()
{
    QFETCH(AnswerOutcome, outcome);
    QFETCH(Fsrs::Grade, grade);
    QCOMPARE(ReviewPlan::gradeOf(outcome), grade);
}

void TestReviewPlan::dueList_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<int>>("due");      // the questions, in order
    QTest::addColumn<QList<int>>("overdue");  // their days overdue

    QTest::addRow("nothing answered: nothing due") << Script{} << QList<int>{} << QList<int>{};
    QTest::addRow("wrong today: due tomorrow, not today")
        << Script{{1, wrong, 0}} << QList<int>{} << QList<int>{};
    QTest::addRow("wrong yesterday (interval 1): due today")
        << Script{{1, wrong, 1}} << QList<int>{1} << QList<int>{0};
    QTest::addRow("right yesterday (S 2.3065, interval 2): not yet")
        << Script{{1, right, 1}} << QList<int>{} << QList<int>{};
    QTest::addRow("right 2 days ago: due today") << Script{{1, right, 2}} << QList<int>{1} << QList<int>{0};
    QTest::addRow("wrong at 23:00 yesterday, 1 hour before midnight: due today")
        << Script{{1, wrong, 1, 23}} << QList<int>{1} << QList<int>{0};
    QTest::addRow("most overdue first, across subjects: wrong 10 days ago (9), right 5 days ago (3), "
                  "wrong 3 days ago (2)")
        << Script{{3, wrong, 3, 10, u"History"_s}, {2, right, 5, 10, u"My set"_s}, {1, wrong, 10}}
        << QList<int>{1, 2, 3} << QList<int>{9, 3, 2};
    QTest::addRow("as overdue (1): wrong 2 days ago, R(2, 0.212) = 0.70, before right 3 days ago, R(3, 2.3065) = 0.88")
        << Script{{2, right, 3}, {1, wrong, 2}} << QList<int>{1, 2} << QList<int>{1, 1};
    QTest::addRow("answered again today: no longer due")
        << Script{{1, wrong, 5}, {1, right, 0}} << QList<int>{} << QList<int>{};
    // Right 3 days ago, wrong yesterday: due today. Taken in the order listed
    // (a second device's file read first), the wrong answer would come first.
    QTest::addRow("two devices' answers taken in time order")
        << Script{{1, wrong, 1}, {1, right, 3}} << QList<int>{1} << QList<int>{0};
}

void TestReviewPlan::dueList()
{
    QFETCH(Script, script);
    QFETCH(QList<int>, due);
    QFETCH(QList<int>, overdue);

    const ReviewPlan::Questions questions = ReviewPlan::build(answers(script), berlin);
    QList<int> actualDue, actualOverdue;
    for (const ReviewPlan::DueQuestion &question : ReviewPlan::dueList(questions, today())) {
        actualDue.append(question.id.bytes[15]);
        actualOverdue.append(int(question.overdueDays));
        QCOMPARE(question.subject, questions.value(question.id).subject);
    }
    QCOMPARE(actualDue, due);
    QCOMPARE(actualOverdue, overdue);

    // Answers folded in one by one as they are given make the same schedule.
    QList<LoggedAnswer> inOrder = answers(script);
    std::stable_sort(inOrder.begin(), inOrder.end(), [](const auto &a, const auto &b) { return a.at < b.at; });
    ReviewPlan::Questions folded;
    for (const LoggedAnswer &answer : std::as_const(inOrder))
        ReviewPlan::add(folded, answer, berlin);
    QCOMPARE(ReviewPlan::dueList(folded, today()), ReviewPlan::dueList(questions, today()));
}

void TestReviewPlan::subjectFigures_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<ReviewPlan::SubjectFigures>("figures"); // over questions 1 to 4

    QTest::addRow("nothing answered: all four never answered") << Script{} << ReviewPlan::SubjectFigures{0, 0, 4};
    QTest::addRow("right today: known, R at the end of today = R(1, 2.3065) = 0.947")
        << Script{{1, right, 0}} << ReviewPlan::SubjectFigures{1, 0, 3};
    QTest::addRow("right yesterday: known, R(2, 2.3065) = 0.909 (0.9095)")
        << Script{{1, right, 1}} << ReviewPlan::SubjectFigures{1, 0, 3};
    QTest::addRow("right 2 days ago: due, not known")
        << Script{{1, right, 2}} << ReviewPlan::SubjectFigures{0, 1, 3};
    QTest::addRow("wrong today: learning, R(1, 0.212) = 0.766")
        << Script{{1, wrong, 0}} << ReviewPlan::SubjectFigures{0, 0, 3, 1};
    QTest::addRow("right 11 and 9 days ago (S 10.964): known, R(10, 10.964) = 0.906")
        << Script{{1, right, 11}, {1, right, 9}} << ReviewPlan::SubjectFigures{1, 0, 3};
    QTest::addRow("another subject's questions do not count")
        << Script{{1, right, 0}, {5, wrong, 3, 10, u"History"_s}, {6, right, 0, 10, u"History"_s}}
        << ReviewPlan::SubjectFigures{1, 0, 3};
    QTest::addRow("one of each")
        << Script{{1, right, 0}, {2, wrong, 0}, {3, skipped, 2}} << ReviewPlan::SubjectFigures{1, 1, 1, 1};
}

void TestReviewPlan::subjectFigures()
{
    QFETCH(Script, script);
    QFETCH(ReviewPlan::SubjectFigures, figures);
    const ReviewPlan::Questions questions = ReviewPlan::build(answers(script), berlin);
    const ReviewPlan::SubjectFigures actual =
        ReviewPlan::subjectFigures(questions, {id(1), id(2), id(3), id(4)}, today());
    QCOMPARE(actual.known, figures.known);
    QCOMPARE(actual.due, figures.due);
    QCOMPARE(actual.neverAnswered, figures.neverAnswered);
    QCOMPARE(actual.learning, figures.learning);
    // Every question is counted, once.
    QCOMPARE(actual.known + actual.due + actual.neverAnswered + actual.learning, 4);
}

void TestReviewPlan::mostMissed_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QList<int>>("misses");

    QTest::addRow("right answers are no misses")
        << Script{{1, right, 3}, {1, right, 1}} << QList<int>{} << QList<int>{};
    QTest::addRow("wrong, revealed and skipped all count")
        << Script{{1, wrong, 3}, {1, revealed, 2}, {1, skipped, 1}, {2, wrong, 1}} << QList<int>{1, 2}
        << QList<int>{3, 1};
    QTest::addRow("five at most, most missed first; as many misses: missed last first")
        << Script{{1, wrong, 9}, {2, wrong, 8}, {2, wrong, 7}, {3, wrong, 6}, {4, wrong, 5}, {5, wrong, 4},
                  {6, wrong, 3}, {7, wrong, 2}, {7, wrong, 1}}
        << QList<int>{7, 2, 6, 5, 4} << QList<int>{2, 2, 1, 1, 1};
    QTest::addRow("a record found twice (a copied file) counts once")
        << Script{{1, wrong, 3}, {1, wrong, 3}, {2, wrong, 4}, {2, wrong, 2}} << QList<int>{2, 1}
        << QList<int>{2, 1};
}

void TestReviewPlan::mostMissed()
{
    QFETCH(Script, script);
    QFETCH(QList<int>, questions);
    QFETCH(QList<int>, misses);

    const ReviewPlan::Questions built = ReviewPlan::build(answers(script), berlin);
    QList<int> actualQuestions, actualMisses;
    for (const ReviewPlan::MissedQuestion &missed : ReviewPlan::mostMissed(built)) {
        actualQuestions.append(missed.id.bytes[15]);
        actualMisses.append(missed.misses);
        QCOMPARE(missed.subject, u"Physics"_s);
    }
    QCOMPARE(actualQuestions, questions);
    QCOMPARE(actualMisses, misses);
}

QTEST_GUILESS_MAIN(TestReviewPlan)
#include "tst_review_plan.moc"
