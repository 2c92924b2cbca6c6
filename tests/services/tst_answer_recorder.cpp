// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/answer_recorder.h"
#include "review/review_service.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using TestSupport::waitFor;

namespace {

// Drives AnswerRecorder with scripted answers and a hand-set clock, without any user interface.
// The table test plays a list of steps into one recorder, in order, so what a step expects depends
// on the steps before it. A second test checks that a new run starts empty, and the last one sends
// answers through a ReviewService into a temporary folder and reads the log back from there.
struct Step
{
    int position;
    AnswerOutcome outcome;
    bool first; // expected: the question's first answer in the run
};
using Script = QList<Step>;

constexpr auto right = AnswerOutcome::Right;
constexpr auto wrong = AnswerOutcome::Wrong;
constexpr auto revealed = AnswerOutcome::Revealed;
constexpr auto skipped = AnswerOutcome::Skipped;

QuizQuestion question(int position)
{
    // The position becomes part of the text, so two positions give two different questions.
    return {u"q%1"_s.arg(position), {u"A"_s, u"B"_s, u"C"_s, u"D"_s}, u"A"_s};
}

} // namespace

// QFETCH takes a Script out of a QVariant, which needs the type declared here, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Script)

class TestAnswerRecorder : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheFirstAnswer_data();
    void keepsTheFirstAnswer();
    void startRunForgetsTheAnswers();
    void logsFirstAnswersWithTheirDuration();
};

void TestAnswerRecorder::keepsTheFirstAnswer_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<int>>("mistakes");

    QTest::addRow("all right: no mistakes") << Script{{0, right, true}, {1, right, true}} << QList<int>{};
    QTest::addRow("wrong, tried again and right: a mistake")
        << Script{{0, wrong, true}, {0, right, false}} << QList<int>{0};
    QTest::addRow("wrong, then revealed: one mistake, counted once")
        << Script{{0, wrong, true}, {0, revealed, false}} << QList<int>{0};
    QTest::addRow("right, then anything: no mistake") << Script{{0, right, true}, {0, skipped, false}} << QList<int>{};
    // Answered in the order 4, 0, 2, 1, 3 but expected as 1, 2, 4: mistakes are listed by
    // position, not by time of answer.
    QTest::addRow("wrong, revealed and skipped, in the run's order")
        << Script{{4, skipped, true}, {0, right, true}, {2, revealed, true}, {1, wrong, true}, {3, right, true}}
        << QList<int>{1, 2, 4};
}

void TestAnswerRecorder::keepsTheFirstAnswer()
{
    QFETCH(Script, script);
    QFETCH(QList<int>, mistakes);
    AnswerRecorder recorder;
    for (const Step &step : script) {
        // The return value tells whether this was the position's first answer. In {0, wrong}, {0,
        // right} the second call returns false and 0 stays a mistake.
        QCOMPARE(recorder.answer(step.position, u"Physics"_s, question(step.position), step.outcome), step.first);
        QVERIFY(recorder.isAnswered(step.position));
    }
    QCOMPARE(recorder.mistakes(), mistakes);
    QCOMPARE(recorder.mistakeCount(), mistakes.size());
    QVERIFY(recorder.written().isFinished()); // no review: nothing to wait for
}

void TestAnswerRecorder::startRunForgetsTheAnswers()
{
    AnswerRecorder recorder;
    recorder.answer(0, u"Physics"_s, question(0), wrong);
    recorder.startRun();
    QVERIFY(!recorder.isAnswered(0));
    QCOMPARE(recorder.mistakeCount(), 0);
    // True means that position 0 counts as unanswered again, so this Right decides and the earlier
    // Wrong leaves no mistake.
    QVERIFY(recorder.answer(0, u"Physics"_s, question(0), right));
    QCOMPARE(recorder.mistakes(), QList<int>{});
}

void TestAnswerRecorder::logsFirstAnswersWithTheirDuration()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const Timestamp now = Timestamp(sys_days(year(2026) / 12 / 16) + hours(9));
    // Held by pointer, so the lambda inside the clock sees each step the test adds below, while
    // the wall time stays at now.
    auto monotonic = std::make_shared<Clock::Monotonic>(seconds(100));
    const Clock clock{[now] { return now; }, [monotonic] { return *monotonic; }};
    ReviewService review(AnswerLog::locationIn(root.path()), clock, QTimeZone("Europe/Berlin"), {});
    AnswerRecorder recorder(clock);
    recorder.setReview(&review);

    recorder.showing(0);
    *monotonic += milliseconds(5400);
    recorder.answer(0, u"Physics"_s, question(0), wrong);
    *monotonic += milliseconds(2000);
    recorder.answer(0, u"Physics"_s, question(0), right); // tried again: not logged
    // Starts the second question's duration: 800 ms are expected, not the 8200 ms since position 0
    // was shown.
    recorder.showing(1);
    *monotonic += milliseconds(800);
    recorder.answer(1, u"History"_s, question(1), skipped);
    const QFuture<void> written = recorder.written();
    // The log has to be finished before it is read back below.
    QVERIFY(waitFor(written));

    const AnswerLog::Contents contents = AnswerLog::read(AnswerLog::locationIn(root.path()).folder);
    QCOMPARE(contents.answers,
             (QList<LoggedAnswer>{
                 {now, QuestionIdentity::of(u"Physics"_s, question(0)), u"Physics"_s, wrong, milliseconds(5400)},
                 {now, QuestionIdentity::of(u"History"_s, question(1)), u"History"_s, skipped, milliseconds(800)}}));
}

QTEST_GUILESS_MAIN(TestAnswerRecorder)
#include "tst_answer_recorder.moc"
