// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/first_answers.h"

#include <QTest>

namespace {

// Tests FirstAnswers on its own, with neither clock nor log. Each scripted step is noted in one
// object and checked at once, and the list of mistakes is compared after the last step. A second
// test clears the object and notes the same position again.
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

} // namespace

Q_DECLARE_METATYPE(Script)

class TestFirstAnswers : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheFirstAnswer_data();
    void keepsTheFirstAnswer();
    void clearStartsANewRun();
};

void TestFirstAnswers::keepsTheFirstAnswer_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<int>>("mistakes");

    QTest::addRow("all right: no mistakes") << Script{{0, right, true}, {1, right, true}} << QList<int>{};
    QTest::addRow("wrong, tried again and right: a mistake")
        << Script{{0, wrong, true}, {0, right, false}} << QList<int>{0};
    QTest::addRow("wrong, then revealed: one mistake, counted once")
        << Script{{0, wrong, true}, {0, revealed, false}} << QList<int>{0};
    QTest::addRow("right, then anything: no mistake") << Script{{0, right, true}, {0, skipped, false}} << QList<int>{};
    // Positions arrive as 4, 0, 2, 1, 3 and the mistakes are expected as 1, 2, 4, ordered by
    // position. Revealed and skipped count just as wrong does.
    QTest::addRow("wrong, revealed and skipped, in the run's order")
        << Script{{4, skipped, true}, {0, right, true}, {2, revealed, true}, {1, wrong, true}, {3, right, true}}
        << QList<int>{1, 2, 4};
}

void TestFirstAnswers::keepsTheFirstAnswer()
{
    QFETCH(Script, script);
    QFETCH(QList<int>, mistakes);
    FirstAnswers answers;
    for (const Step &step : script) {
        // The outcome comes back for a first answer and nothing for a repeat: {0, wrong} gives
        // Wrong, and {0, right} after it gives an empty optional.
        const std::optional<AnswerOutcome> first = answers.note(step.position, step.outcome);
        QCOMPARE(first.has_value(), step.first);
        if (first)
            QCOMPARE(*first, step.outcome);
        // Holds after a repeat too, which must not undo the first answer.
        QVERIFY(answers.isAnswered(step.position));
    }
    QCOMPARE(answers.mistakes(), mistakes);
    QCOMPARE(answers.mistakeCount(), mistakes.size());
}

void TestFirstAnswers::clearStartsANewRun()
{
    FirstAnswers answers;
    answers.note(0, wrong);
    answers.clear();
    QVERIFY(!answers.isAnswered(0));
    QCOMPARE(answers.mistakeCount(), 0);
    // After clear() this is a first answer again, so Right is returned and no mistake remains.
    QCOMPARE(answers.note(0, right), std::optional<AnswerOutcome>(right));
    QCOMPARE(answers.mistakes(), QList<int>{});
}

QTEST_GUILESS_MAIN(TestFirstAnswers)
#include "tst_first_answers.moc"
