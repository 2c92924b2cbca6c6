// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "preferences_store.h"
#include "progress_service.h"
#include "quiz_screen.h"
#include "quiz_service.h"
#include "saved_run_service.h"
#include "shuffle.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace std::chrono;
using State = QuizScreenState::AnswerState;
using Action = QuizScreenState::ActionKind;
using Look = QuizOptionsModel::Look;

namespace {

// A clock the test moves by hand: moving `now` moves both sides; `wallShift`
// sets the wall clock alone, as a user or a time service does.
struct FakeClock
{
    Timestamp now = Timestamp(seconds(1'700'000'000));
    microseconds wallShift{0};
    Clock clock()
    {
        return {[this] { return now + wallShift; }, [this] { return now.time_since_epoch(); }};
    }
};

// Opens a quiz on `subject` with a seeded order and the fake clock, and waits
// until its restore has run.
std::unique_ptr<QuizScreenState> openQuiz(const QString &subject, FakeClock &clock, quint32 seed = 7)
{
    auto quiz = std::make_unique<QuizScreenState>();
    quiz->setClock(clock.clock());
    quiz->setRandomGenerator(QRandomGenerator(seed));
    quiz->setSubject(subject);
    QSignalSpy restored(quiz.get(), &QuizScreenState::restored);
    quiz->open();
    // The store answers on a later turn of the event loop.
    if (restored.isEmpty() && !restored.wait())
        qWarning("the saved run was not looked for");
    return quiz;
}

QString wrongOption(const QuizScreenState &quiz, int which = 0)
{
    const QString right = quiz.questions().at(quiz.currentQuestionIndex()).correctAnswer;
    QStringList wrong = quiz.currentOptions();
    wrong.removeAll(right);
    return wrong.at(which);
}

QString rightOption(const QuizScreenState &quiz)
{
    return quiz.questions().at(quiz.currentQuestionIndex()).correctAnswer;
}

// Plays one step of a script: right, wrong, wrong2, hint, next, again, restart.
void play(QuizScreenState &quiz, const QString &step)
{
    if (step == "right")
        quiz.checkAnswer(rightOption(quiz));
    else if (step == "wrong")
        quiz.checkAnswer(wrongOption(quiz));
    else if (step == "wrong2")
        quiz.checkAnswer(wrongOption(quiz, 1));
    else if (step == "hint")
        quiz.showHint();
    else if (step == "next")
        quiz.nextQuestion();
    else if (step == "again")
        quiz.clearAnswer();
    else if (step == "restart")
        quiz.restart();
    else
        QFAIL(qPrintable("unknown step " + step));
}

// The look the options model gives `option`.
Look lookOf(QuizScreenState &quiz, const QString &option)
{
    QuizOptionsModel *options = quiz.options();
    return Look(options->data(options->index(int(quiz.currentOptions().indexOf(option))),
                              QuizOptionsModel::LookRole).toInt());
}

QRgb fillOf(QuizScreenState &quiz, const QString &option)
{
    QuizOptionsModel *options = quiz.options();
    return options->data(options->index(int(quiz.currentOptions().indexOf(option))),
                         QuizOptionsModel::FillColorRole).value<QColor>().rgba();
}

std::optional<QString> storedQuizState()
{
    auto store = PreferencesStore::obtain();
    if (!TestSupport::waitFor(store))
        return std::nullopt;
    return store.result()->getString(QStringLiteral("current_quiz_state"));
}

void storeQuizState(const QString &text)
{
    auto store = PreferencesStore::obtain();
    QVERIFY(TestSupport::waitFor(store));
    QVERIFY(TestSupport::waitFor(store.result()->setString(QStringLiteral("current_quiz_state"), text)));
}

QList<QuizAttempt> storedAttempts()
{
    auto attempts = ProgressService().getQuizAttempts();
    if (!TestSupport::waitFor(attempts))
        return {};
    return attempts.result();
}

} // namespace

class TestQuizScreen : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::useFreshStore(); }

    void openingShufflesACopyAndWritesItsLines();
    void transitions_data();
    void transitions();
    void eachChangeIsNotifiedOnce_data();
    void eachChangeIsNotifiedOnce();
    void tryAgainKeepsTheShownOrder();
    void optionLooks_data();
    void optionLooks();
    void optionRowsStayFromQuestionToQuestion();
    void lastQuestionFinishes_data();
    void lastQuestionFinishes();
    void displayedFigures_data();
    void displayedFigures();
    void resultFigures_data();
    void resultFigures();
    void subjectWithoutQuestionsOffersNothing();
    void shuffleIsUniform();

    void finishingRecordsTheAttemptAndClearsTheSavedRun();
    void retryKeepsTheClockRunning();
    void leavingSavesTheRun();
    void reopeningRestoresTheRun();
    void restoringNotifiesWhatItChanged();
    void unusableSavedRunsAreIgnored_data();
    void unusableSavedRunsAreIgnored();
    void otherSubjectIsNotRestoredAndIsReplacedOnLeaving();
    void leavingAfterFinishSavesNothing();
    void leavingAfterRetrySavesTheNewRun();
    void closingTheApplicationSavesAnOpenRun();
    void longestRestoredTimeIsSavedWithoutWrapping();
    void timeSpentIgnoresTheWallClockBeingSet();
    void leavingBeforeTheRestoreFinishesIsHarmless();

    void aSetPlaysLikeASubject();
    void explanationShowsOnceAnsweredRightOrShown_data();
    void explanationShowsOnceAnsweredRightOrShown();
};

void TestQuizScreen::openingShufflesACopyAndWritesItsLines()
{
    FakeClock clock;
    CapturedOutput output;
    auto quiz = openQuiz(QStringLiteral("Mathematics"), clock);
    QCOMPARE(output.lines().mid(0, 4),
             QStringList({"Initializing quiz for subject: Mathematics", "Getting questions for subject: Mathematics",
                          "Found 30 questions for Mathematics", "Loaded 30 questions"}));

    const QList<QuizQuestion> bank = QuizService::getQuestionsForSubject(QStringLiteral("Mathematics"));
    QCOMPARE(quiz->questionCount(), 30);
    QCOMPARE(quiz->currentQuestionIndex(), 0);
    QCOMPARE(quiz->score(), 0);
    QVERIFY(quiz->questions() != bank); // a new order (fixed by the seed)
    for (const QuizQuestion &q : bank)
        QVERIFY(quiz->questions().contains(q));

    const QuizQuestion &current = quiz->questions().first();
    QVERIFY(bank.contains(current)); // the question keeps its stored order...
    QStringList shown = quiz->currentOptions();
    QStringList stored = current.options;
    std::sort(shown.begin(), shown.end());
    std::sort(stored.begin(), stored.end());
    QCOMPARE(shown, stored); // ...while the shown options are a permutation of it
}

void TestQuizScreen::transitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("notices");

    const QString green = "Correct! Well done!", red = "Wrong answer! Try again.";
    QTest::newRow("right") << QStringList{"right"} << State::AnsweredRight << 1 << 0 << QStringList{green};
    QTest::newRow("wrong") << QStringList{"wrong"} << State::AnsweredWrong << 0 << 0 << QStringList{red};
    QTest::newRow("wrong then right earns the point")
        << QStringList{"wrong", "right"} << State::AnsweredRight << 1 << 0 << QStringList{red, green};
    QTest::newRow("same wrong twice") << QStringList{"wrong", "wrong"} << State::AnsweredWrong << 0 << 0 << QStringList{red, red};
    QTest::newRow("another wrong") << QStringList{"wrong", "wrong2"} << State::AnsweredWrong << 0 << 0 << QStringList{red, red};
    QTest::newRow("reveal earns nothing") << QStringList{"hint"} << State::Revealed << 0 << 0 << QStringList{};
    QTest::newRow("reveal then next") << QStringList{"hint", "next"} << State::Unanswered << 0 << 1 << QStringList{};
    QTest::newRow("right then next") << QStringList{"right", "next"} << State::Unanswered << 1 << 1 << QStringList{green};
    QTest::newRow("skip") << QStringList{"next"} << State::Unanswered << 0 << 1 << QStringList{};
    QTest::newRow("try again") << QStringList{"wrong", "again"} << State::Unanswered << 0 << 0 << QStringList{red};
    QTest::newRow("no second point") << QStringList{"right", "right"} << State::AnsweredRight << 1 << 0 << QStringList{green};
    QTest::newRow("options stop after reveal") << QStringList{"hint", "right"} << State::Revealed << 0 << 0 << QStringList{};
    QTest::newRow("no skip after a wrong answer") << QStringList{"wrong", "next"} << State::AnsweredWrong << 0 << 0 << QStringList{red};
    QTest::newRow("no reveal after a wrong answer") << QStringList{"wrong", "hint"} << State::AnsweredWrong << 0 << 0 << QStringList{red};
    QTest::newRow("restart") << QStringList{"right", "next", "right", "restart"} << State::Unanswered << 0 << 0 << QStringList{green, green};
}

void TestQuizScreen::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(State, state);
    QFETCH(int, score);
    QFETCH(int, index);
    QFETCH(QStringList, notices);

    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Physics"), clock);
    QSignalSpy noticeSpy(quiz.get(), &QuizScreenState::answerNotice);
    for (const QString &step : steps)
        play(*quiz, step);

    QCOMPARE(quiz->answerState(), state);
    QCOMPARE(quiz->score(), score);
    QCOMPARE(quiz->currentQuestionIndex(), index);
    QStringList shown;
    for (const auto &notice : noticeSpy) {
        shown << notice.at(0).toString();
        QCOMPARE(notice.at(1).value<QColor>().rgba(), notice.at(0).toString().startsWith("Correct") ? 0xFF4CAF50u : 0xFFF44336u);
    }
    QCOMPARE(shown, notices);
    if (state == State::Revealed || state == State::AnsweredRight)
        QCOMPARE(quiz->selectedAnswer(), rightOption(*quiz));
    if (state == State::Unanswered)
        QVERIFY(quiz->selectedAnswer().isEmpty());
}

void TestQuizScreen::eachChangeIsNotifiedOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("notified");
    QTest::newRow("right") << QStringList() << "right" << QStringList{"answerStateChanged", "scoreChanged", "resultChanged"};
    QTest::newRow("wrong") << QStringList() << "wrong" << QStringList{"answerStateChanged"};
    QTest::newRow("another wrong") << QStringList{"wrong"} << "wrong2" << QStringList{"answerStateChanged"};
    QTest::newRow("same wrong again") << QStringList{"wrong"} << "wrong" << QStringList();
    QTest::newRow("reveal") << QStringList() << "hint" << QStringList{"answerStateChanged"};
    QTest::newRow("try again") << QStringList{"wrong"} << "again" << QStringList{"answerStateChanged"};
    QTest::newRow("skip")
        << QStringList() << "next" << QStringList{"currentQuestionChanged", "currentOptionsChanged", "scoreChanged"};
    QTest::newRow("next after a right answer")
        << QStringList{"right"} << "next"
        << QStringList{"currentQuestionChanged", "currentOptionsChanged", "answerStateChanged", "scoreChanged"};
    QTest::newRow("no skip after a wrong answer") << QStringList{"wrong"} << "next" << QStringList();
    QTest::newRow("no second point") << QStringList{"right"} << "right" << QStringList();
    QTest::newRow("restart on the first question")
        << QStringList{"right"} << "restart"
        << QStringList{"currentQuestionChanged", "currentOptionsChanged", "answerStateChanged", "scoreChanged",
                       "resultChanged"};
}

// Each NOTIFY signal fires once when one of its properties changed, and not
// at all when none did.
void TestQuizScreen::eachChangeIsNotifiedOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(QStringList, notified);

    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Physics"), clock);
    for (const QString &earlier : before)
        play(*quiz, earlier);
    const QStringList names{"questionCountChanged", "currentQuestionChanged", "currentOptionsChanged",
                            "answerStateChanged",   "scoreChanged",           "finishedChanged",
                            "resultChanged"};
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const QString &name : names) {
        const QByteArray signal = "2" + name.toLatin1() + "()";
        spies[name] = std::make_unique<QSignalSpy>(quiz.get(), signal.constData());
        QVERIFY(spies[name]->isValid());
    }
    play(*quiz, step);
    for (const QString &name : names)
        QVERIFY2(spies[name]->size() == (notified.contains(name) ? 1 : 0), qPrintable(name));
}

void TestQuizScreen::tryAgainKeepsTheShownOrder()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Biology"), clock);
    const QStringList shown = quiz->currentOptions();
    play(*quiz, "wrong");
    QCOMPARE(quiz->action(), Action::TryAgain);
    QCOMPARE(lookOf(*quiz, wrongOption(*quiz)), Look::SelectedWrong);
    QCOMPARE(fillOf(*quiz, wrongOption(*quiz)), 0x26F44336u);
    QCOMPARE(lookOf(*quiz, rightOption(*quiz)), Look::Plain);
    play(*quiz, "again");
    QCOMPARE(quiz->currentOptions(), shown);
    QCOMPARE(quiz->action(), Action::Skip);
    QCOMPARE(fillOf(*quiz, wrongOption(*quiz)), 0xFFFFFFFFu);
}

void TestQuizScreen::optionLooks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("marked"); // which option the look is on: "right", "wrong" or none
    QTest::addColumn<Look>("look");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<QRgb>("border");
    QTest::addColumn<QRgb>("text");
    QTest::addRow("unanswered") << "" << "" << Look::Plain << 0xFFFFFFFFu << 0x339E9E9Eu << 0xDD000000u;
    QTest::addRow("wrong") << "wrong" << "wrong" << Look::SelectedWrong << 0x26F44336u << 0xCCF44336u << 0xFFF44336u;
    QTest::addRow("right") << "right" << "right" << Look::SelectedRight << 0x264CAF50u << 0x339E9E9Eu << 0xDD000000u;
    QTest::addRow("revealed") << "hint" << "right" << Look::SelectedRight << 0x264CAF50u << 0x339E9E9Eu << 0xDD000000u;
    QTest::addRow("the mark moves to another wrong") << "wrong wrong2" << "wrong2" << Look::SelectedWrong
                                               << 0x26F44336u << 0xCCF44336u << 0xFFF44336u;
    QTest::addRow("wrong, then right") << "wrong again right" << "right" << Look::SelectedRight << 0x264CAF50u
                                       << 0x339E9E9Eu << 0xDD000000u;
    QTest::addRow("Try Again clears the mark") << "wrong again" << "" << Look::Plain << 0xFFFFFFFFu << 0x339E9E9Eu
                                               << 0xDD000000u;
    QTest::addRow("the next question starts plain") << "right next" << "" << Look::Plain << 0xFFFFFFFFu
                                                    << 0x339E9E9Eu << 0xDD000000u;
}

// Only the chosen option takes the look of the answer; every other row stays
// plain, and each row's colours are those of its look.
void TestQuizScreen::optionLooks()
{
    QFETCH(QString, script);
    QFETCH(QString, marked);
    QFETCH(Look, look);
    QFETCH(QRgb, fill);
    QFETCH(QRgb, border);
    QFETCH(QRgb, text);
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Biology"), clock);
    QAbstractItemModelTester tester(quiz->options(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts))
        play(*quiz, step);

    const QString markedOption = marked == "right" ? rightOption(*quiz)
                               : marked == "wrong" ? wrongOption(*quiz)
                               : marked == "wrong2" ? wrongOption(*quiz, 1)
                                                    : QString();
    const QuizOptionsModel::Colors plain = QuizOptionsModel::colorsOf(Look::Plain);
    QuizOptionsModel *options = quiz->options();
    QCOMPARE(options->rowCount(), quiz->currentOptions().size());
    for (int row = 0; row < options->rowCount(); ++row) {
        const QModelIndex index = options->index(row);
        const QString option = quiz->currentOptions().at(row);
        const bool isMarked = option == markedOption;
        QCOMPARE(index.data(QuizOptionsModel::OptionRole).toString(), option);
        QCOMPARE(Look(index.data(QuizOptionsModel::LookRole).toInt()), isMarked ? look : Look::Plain);
        QCOMPARE(index.data(QuizOptionsModel::FillColorRole).value<QColor>().rgba(), isMarked ? fill : plain.fill.rgba());
        QCOMPARE(index.data(QuizOptionsModel::BorderColorRole).value<QColor>().rgba(),
                 isMarked ? border : plain.border.rgba());
        QCOMPARE(index.data(QuizOptionsModel::TextColorRole).value<QColor>().rgba(), isMarked ? text : plain.text.rgba());
    }
}

// The view keeps its tiles from one question to the next (tiles made anew at
// every question leaked): the rows change in place and are never reset.
void TestQuizScreen::optionRowsStayFromQuestionToQuestion()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Biology"), clock);
    QuizOptionsModel *options = quiz->options();
    QAbstractItemModelTester tester(options, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(options, &QAbstractItemModel::modelReset);
    QSignalSpy removed(options, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(options, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(options, &QAbstractItemModel::dataChanged);
    for (const QString step : {"wrong", "again", "right", "next", "hint", "next", "restart"}) {
        play(*quiz, step);
        QCOMPARE(options->rowCount(), quiz->currentOptions().size());
        for (int row = 0; row < options->rowCount(); ++row)
            QCOMPARE(options->index(row).data(QuizOptionsModel::OptionRole).toString(), quiz->currentOptions().at(row));
    }
    QCOMPARE(reset.size(), 0);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(inserted.size(), 0);
    QVERIFY(!changed.isEmpty());
}

void TestQuizScreen::lastQuestionFinishes_data()
{
    QTest::addColumn<QString>("lastStep");
    QTest::addColumn<int>("score");
    QTest::newRow("skip") << "next" << 0;
    QTest::newRow("finish after right") << "right" << 1;
    QTest::newRow("finish after reveal") << "hint" << 0;
}

void TestQuizScreen::lastQuestionFinishes()
{
    QFETCH(QString, lastStep);
    QFETCH(int, score);

    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Political Science"), clock);
    QSignalSpy finished(quiz.get(), &QuizScreenState::finished);
    while (!quiz->isLastQuestion())
        play(*quiz, "next");
    QCOMPARE(quiz->currentQuestionIndex(), 28);
    QCOMPARE(quiz->progressPercent(), 100);
    play(*quiz, lastStep);
    if (lastStep != "next") {
        QCOMPARE(quiz->action(), Action::Finish);
        play(*quiz, "next");
    }
    QCOMPARE(finished.size(), 1);
    QVERIFY(quiz->isFinished());
    QCOMPARE(quiz->score(), score);
    QCOMPARE(quiz->currentQuestionIndex(), 28);
    QVERIFY(!quiz->optionsRespond());
}

void TestQuizScreen::displayedFigures_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<Action>("action");

    QTest::newRow("first of 30") << "Mathematics" << QStringList{} << "Progress: 3%" << 1 / 30.0 << "Score: 0/1" << Action::Skip;
    QStringList fifteenSkips;
    for (int i = 0; i < 15; ++i)
        fifteenSkips << "next";
    QTest::newRow("16th of 34") << "Economics" << fifteenSkips << "Progress: 47%" << 16 / 34.0 << "Score: 0/16" << Action::Skip;
    QTest::newRow("third after two right") << "Chemistry" << QStringList{"right", "next", "right", "next"}
                                           << "Progress: 10%" << 3 / 30.0 << "Score: 2/3" << Action::Skip;
    QTest::newRow("right, not last") << "Chemistry" << QStringList{"right"} << "Progress: 3%" << 1 / 30.0 << "Score: 1/1" << Action::Next;
    QTest::newRow("revealed, not last") << "Chemistry" << QStringList{"hint"} << "Progress: 3%" << 1 / 30.0 << "Score: 0/1" << Action::Next;
}

void TestQuizScreen::displayedFigures()
{
    QFETCH(QString, subject);
    QFETCH(QStringList, steps);
    QFETCH(QString, progress);
    QFETCH(double, fraction);
    QFETCH(QString, scoreLine);
    QFETCH(Action, action);

    FakeClock clock;
    auto quiz = openQuiz(subject, clock);
    for (const QString &step : steps)
        play(*quiz, step);
    QCOMPARE(quiz->progressText(), progress);
    QCOMPARE(quiz->progressFraction(), fraction);
    QCOMPARE(quiz->scoreText(), scoreLine);
    QCOMPARE(quiz->action(), action);
}

void TestQuizScreen::resultFigures_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("pass");
    QTest::newRow("16/30") << 16 << 30 << "53.3%" << true;
    QTest::newRow("15/30 is not more than half") << 15 << 30 << "50.0%" << false;
    QTest::newRow("15/29") << 15 << 29 << "51.7%" << true;
    QTest::newRow("0/29") << 0 << 29 << "0.0%" << false;
    QTest::newRow("31/31") << 31 << 31 << "100.0%" << true;
    QTest::newRow("2/3 rounds up") << 2 << 3 << "66.7%" << true;
}

void TestQuizScreen::resultFigures()
{
    QFETCH(int, score);
    QFETCH(int, count);
    QFETCH(QString, percent);
    QFETCH(bool, pass);
    QCOMPARE(QuizScreenState::resultPercentTextFor(score, count), percent);
    QCOMPARE(QuizScreenState::isPassFor(score, count), pass);
}

void TestQuizScreen::subjectWithoutQuestionsOffersNothing()
{
    FakeClock clock;
    CapturedOutput output;
    auto quiz = openQuiz(QStringLiteral("Astrology"), clock);
    QVERIFY(output.lines().contains("Loaded 0 questions"));
    QVERIFY(!quiz->hasQuestions());
    QVERIFY(!quiz->optionsRespond());
    QVERIFY(quiz->currentOptions().isEmpty());
    quiz->checkAnswer(QStringLiteral("anything"));
    quiz->showHint();
    quiz->nextQuestion();
    quiz->restart();
    QCOMPARE(quiz->answerState(), State::Unanswered);
    QVERIFY(!quiz->isFinished());
    QCOMPARE(quiz->currentQuestionIndex(), 0);
}

// Each of the 24 orders of four options should come up about equally often. The
// generator is seeded, so the outcome is fixed and the check cannot flake; the
// bound is the chi-square value that a fair shuffle exceeds once in a million.
void TestQuizScreen::shuffleIsUniform()
{
    QRandomGenerator random(2024);
    std::map<QStringList, int> seen;
    const int rounds = 240'000;
    for (int i = 0; i < rounds; ++i) {
        QStringList options{"a", "b", "c", "d"};
        shuffleInPlace(options, random);
        ++seen[options];
    }
    QCOMPARE(seen.size(), size_t(24));
    const double expected = rounds / 24.0;
    double chiSquare = 0;
    for (const auto &[order, count] : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 63.0, qPrintable(QString::number(chiSquare)));
}

void TestQuizScreen::finishingRecordsTheAttemptAndClearsTheSavedRun()
{
    storeQuizState(R"({"subject":"History","currentQuestionIndex":3,"score":1,"timeSpent":40})");
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Sanskrit"), clock);
    for (int i = 0; i < 30; ++i) {
        play(*quiz, i % 3 == 0 ? "right" : "hint");
        clock.now += milliseconds(2500);
        play(*quiz, "next");
    }
    QVERIFY(quiz->isFinished());
    QCOMPARE(quiz->resultScoreText(), "Score: 10/30");

    QTRY_COMPARE(storedAttempts().size(), 1);
    const QuizAttempt attempt = storedAttempts().first();
    QCOMPARE(attempt.subject, "Sanskrit");
    QCOMPARE(attempt.score, 10);
    QCOMPARE(attempt.totalQuestions, 30);
    QCOMPARE(attempt.timestamp, clock.now);
    QCOMPARE(attempt.timeSpent, seconds(75));
    QTRY_VERIFY(!storedQuizState().has_value()); // even another subject's run is gone
}

void TestQuizScreen::retryKeepsTheClockRunning()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Computer"), clock);
    const auto finish = [&] {
        while (!quiz->isFinished()) {
            clock.now += seconds(1);
            play(*quiz, "next");
        }
    };
    finish();
    clock.now += seconds(10); // the result dialog stays open a while
    play(*quiz, "restart");
    QCOMPARE(quiz->currentQuestionIndex(), 0);
    QCOMPARE(quiz->score(), 0);
    QVERIFY(!quiz->isFinished());
    finish();
    QTRY_COMPARE(storedAttempts().size(), 2);
    QCOMPARE(storedAttempts().at(0).timeSpent, seconds(70)); // newest first
    QCOMPARE(storedAttempts().at(1).timeSpent, seconds(30));
}

void TestQuizScreen::leavingSavesTheRun()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Physics"), clock);
    for (const char *step : {"right", "next", "right", "next", "next", "right", "next", "right", "next", "next", "right", "next"})
        play(*quiz, step);
    QCOMPARE(quiz->currentQuestionIndex(), 7);
    QCOMPARE(quiz->score(), 5);
    clock.now += microseconds(312'400'000);
    quiz->leave();
    quiz.reset(); // the screen is gone before the store has the run
    QTRY_COMPARE(storedQuizState(), QStringLiteral(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})"));
    QVERIFY(storedAttempts().isEmpty());
}

void TestQuizScreen::reopeningRestoresTheRun()
{
    storeQuizState(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})");
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Physics"), clock);
    QCOMPARE(quiz->currentQuestionIndex(), 7);
    QCOMPARE(quiz->score(), 5);
    QCOMPARE(quiz->progressText(), "Progress: 26%");
    QCOMPARE(quiz->scoreText(), "Score: 5/8");
    QCOMPARE(quiz->answerState(), State::Unanswered);
    QStringList shown = quiz->currentOptions();
    QStringList stored = quiz->questions().at(7).options;
    std::sort(shown.begin(), shown.end());
    std::sort(stored.begin(), stored.end());
    QCOMPARE(shown, stored);

    clock.now += seconds(20);
    quiz->leave();
    QTRY_COMPARE(storedQuizState(), QStringLiteral(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":332})"));
}

// The saved run arrives after opening: the view must hear of the position,
// the score and the options it brings, or it keeps showing the first question.
void TestQuizScreen::restoringNotifiesWhatItChanged()
{
    storeQuizState(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})");
    FakeClock clock;
    auto quiz = std::make_unique<QuizScreenState>();
    quiz->setClock(clock.clock());
    quiz->setRandomGenerator(QRandomGenerator(7));
    quiz->setSubject(QStringLiteral("Physics"));
    QSignalSpy restored(quiz.get(), &QuizScreenState::restored);
    quiz->open();
    QVERIFY(restored.isEmpty());
    QCOMPARE(quiz->currentQuestionIndex(), 0);

    QSignalSpy question(quiz.get(), &QuizScreenState::currentQuestionChanged);
    QSignalSpy options(quiz.get(), &QuizScreenState::currentOptionsChanged);
    QSignalSpy score(quiz.get(), &QuizScreenState::scoreChanged);
    QVERIFY(restored.wait());
    QCOMPARE(quiz->currentQuestionIndex(), 7);
    QCOMPARE(question.size(), 1);
    QCOMPARE(options.size(), 1);
    QCOMPARE(score.size(), 1);
}

void TestQuizScreen::unusableSavedRunsAreIgnored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("not JSON") << "{subject:Physics";
    QTest::newRow("not an object") << R"(["Physics",7,5,312])";
    QTest::newRow("subject differs in case") << R"({"subject":"physics","currentQuestionIndex":7,"score":5,"timeSpent":312})";
    QTest::newRow("subject not a string") << R"({"subject":1,"currentQuestionIndex":7,"score":5,"timeSpent":312})";
    QTest::newRow("score 5.0") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5.0,"timeSpent":312})";
    QTest::newRow("index as text") << R"({"subject":"Physics","currentQuestionIndex":"7","score":5,"timeSpent":312})";
    QTest::newRow("time missing") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5})";
    QTest::newRow("index past the end") << R"({"subject":"Physics","currentQuestionIndex":31,"score":5,"timeSpent":312})";
    QTest::newRow("negative index") << R"({"subject":"Physics","currentQuestionIndex":-1,"score":5,"timeSpent":312})";
    QTest::newRow("negative score") << R"({"subject":"Physics","currentQuestionIndex":7,"score":-5,"timeSpent":312})";
    QTest::newRow("negative time") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":-1})";
    QTest::newRow("time beyond microseconds") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":9223372036855})";
    QTest::newRow("time far beyond microseconds") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":9300000000000})";
    QTest::newRow("nested 150000 deep") << QString(150000, u'[');
    QTest::newRow("nested deep after the subject")
        << R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312,"x":)" + QString(150000, u'[');
}

void TestQuizScreen::unusableSavedRunsAreIgnored()
{
    QFETCH(QString, stored);
    storeQuizState(stored);
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Physics"), clock);
    QTest::qWait(20);
    QCOMPARE(quiz->currentQuestionIndex(), 0);
    QCOMPARE(quiz->score(), 0);
    clock.now += seconds(3);
    QCOMPARE(quiz->timeSpent(), seconds(3));
    QCOMPARE(storedQuizState(), stored); // left for the next save to replace
}

void TestQuizScreen::otherSubjectIsNotRestoredAndIsReplacedOnLeaving()
{
    const QString physics = R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})";
    storeQuizState(physics);
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Chemistry"), clock);
    QCOMPARE(quiz->currentQuestionIndex(), 0);
    QCOMPARE(storedQuizState(), physics);
    play(*quiz, "next");
    clock.now += seconds(9);
    quiz->leave();
    QTRY_COMPARE(storedQuizState(), QStringLiteral(R"({"subject":"Chemistry","currentQuestionIndex":1,"score":0,"timeSpent":9})"));
}

void TestQuizScreen::leavingAfterFinishSavesNothing()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Geography"), clock);
    while (!quiz->isFinished())
        play(*quiz, "next");
    quiz->leave();
    quiz.reset();
    QTest::qWait(50);
    QVERIFY(!storedQuizState().has_value());
    QCOMPARE(storedAttempts().size(), 1);
}

void TestQuizScreen::leavingAfterRetrySavesTheNewRun()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("History"), clock);
    while (!quiz->isFinished())
        play(*quiz, "next");
    for (const char *step : {"restart", "right", "next", "hint", "next"})
        play(*quiz, step);
    quiz->leave();
    quiz.reset();
    QTRY_VERIFY(storedQuizState().has_value());
    QVERIFY(storedQuizState()->startsWith(R"({"subject":"History","currentQuestionIndex":2,"score":1,)"));
}

void TestQuizScreen::closingTheApplicationSavesAnOpenRun()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Biology"), clock);
    play(*quiz, "right");
    play(*quiz, "next");
    play(*quiz, "next");
    clock.now += seconds(42);
    // What the application does once its window has closed: quit, then settle the store.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    PreferencesStore::settle();
    PreferencesStore::discardShared(); // read back from the disk
    QCOMPARE(storedQuizState(), QStringLiteral(R"({"subject":"Biology","currentQuestionIndex":2,"score":1,"timeSpent":42})"));
}

void TestQuizScreen::longestRestoredTimeIsSavedWithoutWrapping()
{
    storeQuizState(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":9223372036854})");
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Physics"), clock);
    QCOMPARE(quiz->currentQuestionIndex(), 7);
    clock.now += seconds(20);
    quiz->leave();
    QTRY_COMPARE(storedQuizState(),
                 QStringLiteral(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":9223372036854})"));
}

void TestQuizScreen::timeSpentIgnoresTheWallClockBeingSet()
{
    FakeClock clock;
    auto quiz = openQuiz(QStringLiteral("Economics"), clock);
    clock.now += seconds(30);
    clock.wallShift = -hours(1); // set back during the quiz
    clock.now += seconds(12);
    QCOMPARE(quiz->timeSpent(), seconds(42));
    quiz->leave();
    QTRY_COMPARE(storedQuizState(), QStringLiteral(R"({"subject":"Economics","currentQuestionIndex":0,"score":0,"timeSpent":42})"));

    while (!quiz->isFinished()) {
        clock.now += seconds(1);
        play(*quiz, "next");
    }
    QTRY_COMPARE(storedAttempts().size(), 1);
    QCOMPARE(storedAttempts().first().timeSpent, seconds(42 + quiz->questionCount()));
    QCOMPARE(storedAttempts().first().timestamp, clock.now - hours(1)); // dated by the wall clock
}

void TestQuizScreen::leavingBeforeTheRestoreFinishesIsHarmless()
{
    const QString physics = R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})";
    storeQuizState(physics);
    // The saved runs answer on a later turn of the event loop, after the screen has gone.
    QPromise<SavedRunService::Found> found;
    SavedRunService savedRuns = SavedRunService::inStore();
    savedRuns.load = [&found](const QString &) { return found.future(); };
    FakeClock clock;
    auto quiz = std::make_unique<QuizScreenState>();
    quiz->setClock(clock.clock());
    quiz->setSavedRuns(savedRuns);
    quiz->setSubject(QStringLiteral("Physics"));
    quiz->open();
    quiz.reset();
    found.start();
    found.addResult(SavedRunService::Found{SavedRun{QStringLiteral("Physics"), 7, 5, seconds(312)}, false});
    found.finish();
    QVERIFY(found.future().isFinished());
    QCOMPARE(storedQuizState(), physics);
}

namespace {

// Two questions with explanations and one without, one with six options.
QuestionSet solarSet()
{
    return {QStringLiteral("Solar System"),
            {{QStringLiteral("Which planet is closest to the Sun?"),
              {QStringLiteral("Mercury"), QStringLiteral("Venus"), QStringLiteral("Mars")},
              QStringLiteral("Mercury"), QStringLiteral("It orbits at 0.39 AU.")},
             {QStringLiteral("Which planet has the most moons?"),
              {QStringLiteral("Saturn"), QStringLiteral("Jupiter"), QStringLiteral("Uranus"), QStringLiteral("Neptune"),
               QStringLiteral("Mars"), QStringLiteral("Earth")},
              QStringLiteral("Saturn"), QStringLiteral("Over 140 are known.")},
             {QStringLiteral("Is Pluto a planet?"), {QStringLiteral("True"), QStringLiteral("False")},
              QStringLiteral("False"), {}}}};
}

std::unique_ptr<QuizScreenState> openSetQuiz(QuestionSets &sets, const QString &title, FakeClock &clock)
{
    auto quiz = std::make_unique<QuizScreenState>();
    quiz->setClock(clock.clock());
    quiz->setRandomGenerator(QRandomGenerator(3));
    quiz->setQuestionSets(&sets);
    quiz->setSubject(title);
    QSignalSpy restored(quiz.get(), &QuizScreenState::restored);
    quiz->open();
    if (restored.isEmpty() && !restored.wait())
        qWarning("the saved run was not looked for");
    return quiz;
}

} // namespace

// An imported set plays on the quiz screen as a subject does: its questions
// in a random order, a saved run resumed by the set's title, and the
// finished attempt recorded under that title. The built-in subjects still
// play with the sets at hand.
void TestQuizScreen::aSetPlaysLikeASubject()
{
    QuestionSets sets;
    QCOMPARE(sets.store()->add(solarSet()), QString());
    FakeClock clock;

    auto quiz = openSetQuiz(sets, "Solar System", clock);
    QCOMPARE(quiz->questionCount(), 3);
    for (const SetQuestion &question : solarSet().questions)
        QVERIFY(quiz->questions().contains(toQuizQuestion(question)));
    play(*quiz, "right");
    play(*quiz, "next");
    clock.now += seconds(9);
    quiz->leave();
    QTRY_COMPARE(storedQuizState(),
                 QStringLiteral(R"({"subject":"Solar System","currentQuestionIndex":1,"score":1,"timeSpent":9})"));

    quiz = openSetQuiz(sets, "Solar System", clock);
    QCOMPARE(quiz->currentQuestionIndex(), 1);
    QCOMPARE(quiz->score(), 1);
    for (const char *step : {"hint", "next", "right", "next"})
        play(*quiz, step);
    QVERIFY(quiz->isFinished());
    QTRY_COMPARE(storedAttempts().size(), 1);
    QCOMPARE(storedAttempts().first().subject, "Solar System");
    QCOMPARE(storedAttempts().first().score, 2);
    QCOMPARE(storedAttempts().first().totalQuestions, 3);

    // A title differing in case is no set; a subject is still a subject.
    QCOMPARE(openSetQuiz(sets, "solar system", clock)->questionCount(), 0);
    QCOMPARE(openSetQuiz(sets, "Physics", clock)->questions().size(), QuizService::getQuestionsForSubject("Physics").size());
    // Without the sets at hand, a set's title finds nothing.
    QCOMPARE(openQuiz("Solar System", clock)->questionCount(), 0);
}

void TestQuizScreen::explanationShowsOnceAnsweredRightOrShown_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("shown");
    QTest::newRow("unanswered") << QStringList{} << false;
    QTest::newRow("answered right") << QStringList{"right"} << true;
    QTest::newRow("answered wrong: it may still be tried") << QStringList{"wrong"} << false;
    QTest::newRow("wrong, then right") << QStringList{"wrong", "right"} << true;
    QTest::newRow("answer shown") << QStringList{"hint"} << true;
    QTest::newRow("the next question") << QStringList{"right", "next"} << false;
}

void TestQuizScreen::explanationShowsOnceAnsweredRightOrShown()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);
    QuestionSets sets;
    QuestionSet set = solarSet();
    set.questions.removeLast(); // every question has an explanation
    QCOMPARE(sets.store()->add(set), QString());
    FakeClock clock;
    auto quiz = openSetQuiz(sets, "Solar System", clock);
    QSignalSpy notified(quiz.get(), &QuizScreenState::answerStateChanged);
    for (const QString &step : steps)
        play(*quiz, step);
    const QuizQuestion &current = quiz->questions().at(quiz->currentQuestionIndex());
    QCOMPARE(quiz->explanation(), shown ? current.explanation : QString());
    if (shown)
        QVERIFY(!notified.isEmpty());

    // A built-in subject's questions have none.
    auto physics = openQuiz("Physics", clock);
    play(*physics, "right");
    QCOMPARE(physics->explanation(), QString());
}

QTEST_GUILESS_MAIN(TestQuizScreen)
#include "tst_quiz_screen.moc"
