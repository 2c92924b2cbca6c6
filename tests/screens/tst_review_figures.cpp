// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_figures.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using TestSupport::waitFor;

namespace {

const QTimeZone berlin("Europe/Berlin");

QuizQuestion question(const QString &text)
{
    return {text, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}, u"A"_s};
}

QList<SubjectQuestions> bank()
{
    return {{u"Physics"_s, {question(u"p1"_s), question(u"p2"_s), question(u"p3"_s)}},
            {u"My set"_s, {question(u"s1"_s), question(u"s2"_s)}}};
}

QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

} // namespace

Q_DECLARE_METATYPE(ReviewPlan::SubjectFigures)

class TestReviewFigures : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void figuresText_data();
    void figuresText();
    void missesText_data();
    void missesText();
    void emptyWithoutHistory();
    void rowsPerSubjectFollowTheAnswers();
    void mostMissedWithTheirSubject();

private:
    std::shared_ptr<Timestamp> _now;
    std::unique_ptr<ReviewService> _review;
};

void TestReviewFigures::init()
{
    _now = std::make_shared<Timestamp>(Timestamp(milliseconds(QDateTime(QDate(2026, 12, 16), QTime(10, 0), berlin)
                                                                  .toMSecsSinceEpoch())));
    const Clock clock{[now = _now] { return *now; }, [] { return Clock::Monotonic(0); }};
    _review = std::make_unique<ReviewService>(std::nullopt, clock, berlin, &bank);
    QVERIFY(waitFor(_review->load()));
}

void TestReviewFigures::figuresText_data()
{
    QTest::addColumn<ReviewPlan::SubjectFigures>("figures");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("all four") << ReviewPlan::SubjectFigures{12, 3, 14, 2} << u"12 known · 2 learning · 3 due · 14 new"_s
                              << u"Physics: 12 known, 2 learning, 3 due, 14 never answered"_s;
    QTest::addRow("nothing yet") << ReviewPlan::SubjectFigures{0, 0, 31} << u"0 known · 0 learning · 0 due · 31 new"_s
                                 << u"Physics: 0 known, 0 learning, 0 due, 31 never answered"_s;
}

void TestReviewFigures::figuresText()
{
    QFETCH(ReviewPlan::SubjectFigures, figures);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(ReviewFiguresModel::figuresText(figures), shown);
    QCOMPARE(ReviewFiguresModel::accessibleText(u"Physics"_s, figures), spoken);
}

void TestReviewFigures::missesText_data()
{
    QTest::addColumn<int>("misses");
    QTest::addColumn<QString>("text");
    QTest::addRow("once") << 1 << u"Missed once"_s;
    QTest::addRow("twice") << 2 << u"Missed 2 times"_s;
}

void TestReviewFigures::missesText()
{
    QFETCH(int, misses);
    QFETCH(QString, text);
    QCOMPARE(MostMissedModel::missesText(misses), text);
}

void TestReviewFigures::emptyWithoutHistory()
{
    ReviewFiguresModel figures;
    MostMissedModel missed;
    QAbstractItemModelTester figuresTester(&figures);
    QAbstractItemModelTester missedTester(&missed);
    figures.setReview(_review.get());
    missed.setReview(_review.get());
    QCOMPARE(figures.rowCount(), 0);
    QCOMPARE(missed.rowCount(), 0);
}

void TestReviewFigures::rowsPerSubjectFollowTheAnswers()
{
    ReviewFiguresModel model;
    QAbstractItemModelTester tester(&model);
    QSignalSpy reviewChanged(&model, &ReviewFiguresModel::reviewChanged);
    model.setReview(_review.get());
    model.setReview(_review.get());
    QCOMPARE(reviewChanged.size(), 1);

    QSignalSpy countChanged(&model, &ReviewFiguresModel::countChanged);
    _review->record(u"Physics"_s, question(u"p1"_s), AnswerOutcome::Right);
    QCOMPARE(countChanged.size(), 1);
    QCOMPARE(column(model, ReviewFiguresModel::SubjectRole), (QStringList{u"Physics"_s, u"My set"_s}));
    QCOMPARE(column(model, ReviewFiguresModel::AccessibleTextRole),
             (QStringList{u"Physics: 1 known, 0 learning, 0 due, 2 never answered"_s,
                          u"My set: 0 known, 0 learning, 0 due, 2 never answered"_s}));

    // Two days later p1 is due; a wrong answer to s1 counts at once, as learning.
    *_now += hours(48);
    _review->record(u"My set"_s, question(u"s1"_s), AnswerOutcome::Wrong);
    QCOMPARE(column(model, ReviewFiguresModel::FiguresTextRole),
             (QStringList{u"0 known · 0 learning · 1 due · 2 new"_s, u"0 known · 1 learning · 0 due · 1 new"_s}));
    QCOMPARE(model.data(model.index(0, 0), ReviewFiguresModel::DueRole).toInt(), 1);
    QCOMPARE(countChanged.size(), 1);

    model.setReview(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(countChanged.size(), 2);
}

void TestReviewFigures::mostMissedWithTheirSubject()
{
    MostMissedModel model;
    QAbstractItemModelTester tester(&model);
    model.setReview(_review.get());
    _review->record(u"Physics"_s, question(u"p2"_s), AnswerOutcome::Skipped);
    _review->record(u"My set"_s, question(u"s2"_s), AnswerOutcome::Wrong);
    *_now += hours(24);
    _review->record(u"My set"_s, question(u"s2"_s), AnswerOutcome::Revealed);
    _review->record(u"Physics"_s, question(u"p3"_s), AnswerOutcome::Right);
    QCOMPARE(column(model, MostMissedModel::AccessibleTextRole),
             (QStringList{u"Missed 2 times, My set: s2"_s, u"Missed once, Physics: p2"_s}));
    QCOMPARE(column(model, MostMissedModel::QuestionRole), (QStringList{u"s2"_s, u"p2"_s}));
    QCOMPARE(column(model, MostMissedModel::SubjectRole), (QStringList{u"My set"_s, u"Physics"_s}));
}

QTEST_GUILESS_MAIN(TestReviewFigures)
#include "tst_review_figures.moc"
