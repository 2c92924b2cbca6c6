// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_service.h"
#include "quiz_screen.h"
#include "quiz_service.h"
#include "review/review_service.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using TestSupport::waitFor;

namespace {

const QTimeZone berlin("Europe/Berlin");

// The wall clock and the monotonic clock, moved by hand.
struct FakeClock
{
    Timestamp now = Timestamp(milliseconds(QDateTime(QDate(2026, 12, 16), QTime(10, 0), berlin).toMSecsSinceEpoch()));
    Clock clock()
    {
        return {[this] { return now; }, [this] { return now.time_since_epoch(); }};
    }
};

QList<SubjectQuestions> bank()
{
    return {{u"Physics"_s, QuizService::getQuestionsForSubject(u"Physics"_s)},
            {u"History"_s, QuizService::getQuestionsForSubject(u"History"_s)}};
}

// A review service over a log in a folder of its own.
struct Review
{
    QTemporaryDir root;
    FakeClock clock;
    std::unique_ptr<ReviewService> service;
    Review()
    {
        service = std::make_unique<ReviewService>(AnswerLog::locationIn(root.path()), clock.clock(), berlin, &bank);
        if (!waitFor(service->load()))
            qWarning("the log was not read");
    }
    QList<LoggedAnswer> logged() const
    {
        return AnswerLog::read(AnswerLog::locationIn(root.path()).folder).answers;
    }
};

std::unique_ptr<QuizScreenState> openQuiz(Review &review, const QString &subject, bool dueReview = false)
{
    auto quiz = std::make_unique<QuizScreenState>();
    quiz->setClock(review.clock.clock());
    quiz->setRandomGenerator(QRandomGenerator(7));
    quiz->setReview(review.service.get());
    quiz->setSubject(subject);
    quiz->setDueReview(dueReview);
    QSignalSpy restored(quiz.get(), &QuizScreenState::restored);
    quiz->open();
    if (!dueReview && restored.isEmpty() && !restored.wait())
        qWarning("the saved run was not looked for");
    return quiz;
}

QString rightOption(const QuizScreenState &quiz)
{
    return quiz.questions().at(quiz.currentQuestionIndex()).correctAnswer;
}

QString wrongOption(const QuizScreenState &quiz)
{
    QStringList wrong = quiz.currentOptions();
    wrong.removeAll(rightOption(quiz));
    return wrong.first();
}

// Moves on and waits until the next question (or the result) shows.
[[nodiscard]] bool moveOn(QuizScreenState &quiz)
{
    const int index = quiz.currentQuestionIndex();
    quiz.nextQuestion();
    return QTest::qWaitFor([&] { return quiz.currentQuestionIndex() != index || quiz.isFinished(); });
}

// One step of a script: right, wrong, hint, again, next, restart.
[[nodiscard]] bool play(QuizScreenState &quiz, const QString &step)
{
    if (step == "right")
        quiz.checkAnswer(rightOption(quiz));
    else if (step == "wrong")
        quiz.checkAnswer(wrongOption(quiz));
    else if (step == "hint")
        quiz.showHint();
    else if (step == "again")
        quiz.clearAnswer();
    else if (step == "next")
        return moveOn(quiz);
    else if (step == "restart")
        quiz.restart();
    else
        return false;
    return true;
}

QStringList outcomes(const QList<LoggedAnswer> &answers)
{
    static const QMap<AnswerOutcome, QString> names{{AnswerOutcome::Right, u"right"_s},
                                                    {AnswerOutcome::Wrong, u"wrong"_s},
                                                    {AnswerOutcome::Revealed, u"revealed"_s},
                                                    {AnswerOutcome::Skipped, u"skipped"_s}};
    QStringList list;
    for (const LoggedAnswer &answer : answers)
        list.append(names.value(answer.outcome));
    return list;
}

// Plays to the result dialog, answering every question right at the first try.
[[nodiscard]] bool finishRight(QuizScreenState &quiz)
{
    while (!quiz.isFinished()) {
        quiz.checkAnswer(rightOption(quiz));
        if (!moveOn(quiz))
            return false;
    }
    return true;
}

} // namespace

class TestQuizReview : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::useFreshStore(); }

    void logsTheFirstAnswerOfEachQuestion_data();
    void logsTheFirstAnswerOfEachQuestion();
    void aLeftQuestionTakesNoMorePresses();
    void reviewMistakesPlaysExactlyThem();
    void noMistakesNoReview();
    void dueReviewPlaysTheDueQuestionsMostOverdueFirst();
};

void TestQuizReview::logsTheFirstAnswerOfEachQuestion_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<int>("mistakes");

    QTest::addRow("right at the first try") << QStringList{"right", "next"} << QStringList{"right"} << 0;
    QTest::addRow("wrong, tried again and right: wrong")
        << QStringList{"wrong", "again", "right", "next"} << QStringList{"wrong"} << 1;
    QTest::addRow("revealed") << QStringList{"hint", "next"} << QStringList{"revealed"} << 1;
    QTest::addRow("skipped") << QStringList{"next"} << QStringList{"skipped"} << 1;
    QTest::addRow("wrong, then revealed: wrong, once")
        << QStringList{"wrong", "again", "hint", "next"} << QStringList{"wrong"} << 1;
    QTest::addRow("one of each over three questions")
        << QStringList{"wrong", "again", "right", "next", "hint", "next", "next"}
        << QStringList{"wrong", "revealed", "skipped"} << 3;
    QTest::addRow("Retry starts a new run: the first question is answered anew")
        << QStringList{"wrong", "again", "right", "restart", "right"} << QStringList{"wrong", "right"} << 0;
}

void TestQuizReview::logsTheFirstAnswerOfEachQuestion()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, logged);
    QFETCH(int, mistakes);
    Review review;
    QVERIFY(review.root.isValid());
    auto quiz = openQuiz(review, u"Physics"_s);
    QSignalSpy mistakeCount(quiz.get(), &QuizScreenState::mistakeCountChanged);
    for (const QString &step : std::as_const(script))
        QVERIFY2(play(*quiz, step), qPrintable(step));
    QVERIFY(QTest::qWaitFor([&] { return review.logged().size() == logged.size(); }));
    const QList<LoggedAnswer> answers = review.logged();
    QCOMPARE(outcomes(answers), logged);
    for (const LoggedAnswer &answer : answers)
        QCOMPARE(answer.subject, u"Physics"_s);
    QCOMPARE(quiz->mistakeCount(), mistakes);
    QCOMPARE(mistakeCount.isEmpty(), mistakes == 0 && !script.contains("restart"));
}

void TestQuizReview::aLeftQuestionTakesNoMorePresses()
{
    Review review;
    QVERIFY(review.root.isValid());
    auto quiz = openQuiz(review, u"Physics"_s);
    const QuizQuestion skipped = quiz->questions().at(0);
    quiz->nextQuestion(); // skips, while its answer is still on its way to the log
    QCOMPARE(quiz->currentQuestionIndex(), 1);
    // A press at once belongs to the question now on screen.
    const QuizQuestion shown = quiz->questions().at(1);
    quiz->checkAnswer(shown.correctAnswer);
    QCOMPARE(quiz->score(), 1);
    QCOMPARE(quiz->scoreText(), u"Score: 1/2"_s);
    // A second skip at once is a step of its own.
    QVERIFY(moveOn(*quiz));
    quiz->nextQuestion();
    QCOMPARE(quiz->currentQuestionIndex(), 3);
    QCOMPARE(quiz->score(), 1);

    QVERIFY(QTest::qWaitFor([&] { return review.logged().size() == 3; }));
    const QList<LoggedAnswer> logged = review.logged();
    QCOMPARE(outcomes(logged), (QStringList{u"skipped"_s, u"right"_s, u"skipped"_s}));
    QCOMPARE(logged.first().question, QuestionIdentity::of(u"Physics"_s, skipped));
    QCOMPARE(logged.at(1).question, QuestionIdentity::of(u"Physics"_s, shown));
}

void TestQuizReview::reviewMistakesPlaysExactlyThem()
{
    Review review;
    QVERIFY(review.root.isValid());
    auto quiz = openQuiz(review, u"Physics"_s);
    QStringList missed;
    missed << quiz->questionText();
    for (const char *step : {"wrong", "again", "right", "next"})
        QVERIFY(play(*quiz, QString::fromLatin1(step)));
    missed << quiz->questionText();
    for (const char *step : {"hint", "next"})
        QVERIFY(play(*quiz, QString::fromLatin1(step)));
    missed << quiz->questionText();
    QVERIFY(play(*quiz, u"next"_s));
    QVERIFY(finishRight(*quiz));
    QCOMPARE(quiz->mistakeCount(), 3);
    QVERIFY(!quiz->isReview());

    QSignalSpy isReview(quiz.get(), &QuizScreenState::isReviewChanged);
    quiz->reviewMistakes();
    QCOMPARE(isReview.size(), 1);
    QVERIFY(quiz->isReview());
    QVERIFY(!quiz->isFinished());
    QCOMPARE(quiz->questionCount(), 3);
    QCOMPARE(quiz->score(), 0);
    QCOMPARE(quiz->mistakeCount(), 0);
    QStringList asked;
    while (!quiz->isFinished()) {
        asked << quiz->questionText();
        QCOMPARE(quiz->questionSubject(), u"Physics"_s);
        quiz->checkAnswer(rightOption(*quiz));
        QVERIFY(moveOn(*quiz));
    }
    asked.sort();
    missed.sort();
    QCOMPARE(asked, missed);

    // Recorded like any quiz of its subject; leaving it saves no run.
    const auto attempts = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(attempts));
    QCOMPARE(attempts.result().size(), 2);
    const QList<QuizAttempt> recorded = attempts.result();
    const auto reviewed = std::find_if(recorded.cbegin(), recorded.cend(),
                                       [](const QuizAttempt &attempt) { return attempt.totalQuestions == 3; });
    QVERIFY(reviewed != recorded.cend());
    QCOMPARE(reviewed->subject, u"Physics"_s);
}

void TestQuizReview::noMistakesNoReview()
{
    Review review;
    QVERIFY(review.root.isValid());
    auto quiz = openQuiz(review, u"Physics"_s);
    QVERIFY(finishRight(*quiz));
    QCOMPARE(quiz->mistakeCount(), 0);
    const int count = quiz->questionCount();
    quiz->reviewMistakes();
    QVERIFY(quiz->isFinished());
    QVERIFY(!quiz->isReview());
    QCOMPARE(quiz->questionCount(), count);
}

void TestQuizReview::dueReviewPlaysTheDueQuestionsMostOverdueFirst()
{
    Review review;
    QVERIFY(review.root.isValid());
    const QList<QuizQuestion> physics = QuizService::getQuestionsForSubject(u"Physics"_s);
    const QList<QuizQuestion> history = QuizService::getQuestionsForSubject(u"History"_s);
    // Three days ago History's first question was missed; yesterday Physics' second.
    review.clock.now -= hours(72);
    review.service->record(u"History"_s, history.at(0), AnswerOutcome::Wrong);
    review.clock.now += hours(48);
    review.service->record(u"Physics"_s, physics.at(1), AnswerOutcome::Skipped);
    review.service->record(u"Physics"_s, physics.at(2), AnswerOutcome::Right);
    review.clock.now += hours(24);
    review.service->refresh();
    QCOMPARE(review.service->dueCount(), 2);

    auto quiz = openQuiz(review, u"Review"_s, true);
    QVERIFY(quiz->isReview());
    QCOMPARE(quiz->questionCount(), 2);
    QCOMPARE(quiz->questionText(), history.at(0).question);
    QCOMPARE(quiz->questionSubject(), u"History"_s);
    quiz->checkAnswer(rightOption(*quiz));
    QVERIFY(moveOn(*quiz));
    QCOMPARE(quiz->questionText(), physics.at(1).question);
    QCOMPARE(quiz->questionSubject(), u"Physics"_s);
    quiz->checkAnswer(wrongOption(*quiz));
    quiz->clearAnswer();
    quiz->checkAnswer(rightOption(*quiz));
    QVERIFY(moveOn(*quiz));
    QVERIFY(quiz->isFinished());
    QCOMPARE(quiz->mistakeCount(), 1);
    // Answered today: nothing is due any more.
    QCOMPARE(review.service->dueCount(), 0);
    QVERIFY(QTest::qWaitFor([&] { return review.logged().size() == 5; }));
    QCOMPARE(outcomes(review.logged().mid(3)), (QStringList{u"right"_s, u"wrong"_s}));
    QCOMPARE(review.logged().at(3).subject, u"History"_s);

    // A review has no subject of its own: no attempt, no saved run.
    quiz->leave();
    const auto attempts = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(attempts));
    QCOMPARE(attempts.result().size(), 0);
}

QTEST_GUILESS_MAIN(TestQuizReview)
#include "tst_quiz_review.moc"
