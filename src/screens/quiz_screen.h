// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"
#include "question_sets.h"
#include "quiz_options_model.h"
#include "quiz_question.h"
#include "review/answer_recorder.h"
#include "review/review_service.h"
#include "saved_run_service.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QRandomGenerator>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

// The state and rules of one quiz run on one subject: its questions in a random
// order, the current question with its shuffled options and answer state, the
// score, and the time spent. The quiz view binds to it; every rule lives here.
class QuizScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(bool hasQuestions READ hasQuestions NOTIFY questionCountChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY questionCountChanged)
    Q_PROPERTY(int currentQuestionIndex READ currentQuestionIndex NOTIFY currentQuestionChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY currentQuestionChanged)
    Q_PROPERTY(QStringList currentOptions READ currentOptions NOTIFY currentOptionsChanged)
    // The same options as rows with their looks, for the option tiles.
    Q_PROPERTY(QuizOptionsModel *options READ options CONSTANT)
    // The colours of the notices and the tiles; the view binds the window's theme.
    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(AnswerState answerState READ answerState NOTIFY answerStateChanged)
    Q_PROPERTY(QString selectedAnswer READ selectedAnswer NOTIFY answerStateChanged)
    Q_PROPERTY(bool optionsRespond READ optionsRespond NOTIFY answerStateChanged)
    // What the question's file says to explain it, once the question is answered
    // right or its answer shown (a wrong answer may still be tried again); empty
    // before, and for a question without one.
    Q_PROPERTY(QString explanation READ explanation NOTIFY answerStateChanged)
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    Q_PROPERTY(int progressPercent READ progressPercent NOTIFY currentQuestionChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY currentQuestionChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY currentQuestionChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY scoreChanged)
    Q_PROPERTY(bool isLastQuestion READ isLastQuestion NOTIFY currentQuestionChanged)
    Q_PROPERTY(ActionKind action READ action NOTIFY answerStateChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finishedChanged)
    Q_PROPERTY(QString resultScoreText READ resultScoreText NOTIFY resultChanged)
    Q_PROPERTY(QString resultPercentText READ resultPercentText NOTIFY resultChanged)
    Q_PROPERTY(bool resultIsPass READ resultIsPass NOTIFY resultChanged)
    // The review: where first answers are logged (the application's service),
    // whether the run plays the questions due today instead of the subject's,
    // whether it is a review (of mistakes or the due ones), each question's
    // subject in it, and the run's mistakes so far.
    Q_PROPERTY(ReviewService *review READ review WRITE setReview NOTIFY reviewChanged)
    // Where an imported set's questions are found (the application's
    // QuestionSets): a subject that is the title of a set plays the set. Without
    // it only the built-in subjects play. Takes effect at open().
    Q_PROPERTY(QuestionSets *questionSets READ questionSets WRITE setQuestionSets NOTIFY questionSetsChanged)
    Q_PROPERTY(bool dueReview READ dueReview WRITE setDueReview NOTIFY dueReviewChanged)
    Q_PROPERTY(bool isReview READ isReview NOTIFY isReviewChanged)
    Q_PROPERTY(QString questionSubject READ questionSubject NOTIFY currentQuestionChanged)
    Q_PROPERTY(int mistakeCount READ mistakeCount NOTIFY mistakeCountChanged)

public:
    enum class AnswerState { Unanswered, AnsweredWrong, AnsweredRight, Revealed };
    Q_ENUM(AnswerState)

    // The one action button shown under the options.
    enum class ActionKind { Skip, Next, Finish, TryAgain };
    Q_ENUM(ActionKind)

    explicit QuizScreenState(QObject *parent = nullptr);

    // Collaborators a test replaces before open().
    void setClock(Clock clock)
    {
        _recorder.setClock(clock);
        _clock = std::move(clock);
    }
    void setRandomGenerator(const QRandomGenerator &random) { _random = random; }
    void setSavedRuns(SavedRunService savedRuns) { _savedRuns = std::move(savedRuns); }

    QString subject() const { return _subject; }
    void setSubject(const QString &subject);

    ReviewService *review() const { return _review; }
    void setReview(ReviewService *review);
    QuestionSets *questionSets() const { return _questionSets; }
    void setQuestionSets(QuestionSets *questionSets);
    bool dueReview() const { return _dueReview; }
    // Takes effect at open().
    void setDueReview(bool dueReview);
    bool isReview() const { return _isReview; }
    QString questionSubject() const;
    int mistakeCount() const { return _recorder.mistakeCount(); }
    // After the result: a new run of exactly the questions answered wrong at
    // first, revealed or skipped, in a new random order. Nothing without mistakes.
    Q_INVOKABLE void reviewMistakes();

    // Prepares the run; a view's state opens itself once its properties are set.
    void open();

    bool hasQuestions() const { return !_questions.isEmpty(); }
    int questionCount() const { return int(_questions.size()); }
    int currentQuestionIndex() const { return _currentQuestionIndex; }
    const QList<QuizQuestion> &questions() const { return _questions; }
    QString questionText() const;
    QStringList currentOptions() const { return _currentOptions; }
    QuizOptionsModel *options() { return &_options; }
    Theme theme() const { return _options.theme(); }
    void setTheme(const Theme &theme) { _options.setTheme(theme); }
    AnswerState answerState() const;
    QString selectedAnswer() const { return _selectedAnswer.value_or(QString()); }
    bool optionsRespond() const;
    QString explanation() const;
    int score() const { return _score; }
    int progressPercent() const;
    double progressFraction() const;
    QString progressText() const;
    QString scoreText() const;
    bool isLastQuestion() const;
    ActionKind action() const;
    bool isFinished() const { return _isFinished; }
    QString resultScoreText() const;
    QString resultPercentText() const;
    bool resultIsPass() const;

    // The shown figures, as pure rules.
    static int progressPercentFor(int index, int count);
    static QString resultPercentTextFor(int score, int count);
    static bool isPassFor(int score, int count);

    // Time spent at this moment: the present stay plus what a restore carried
    // over, measured on the monotonic clock.
    std::chrono::microseconds timeSpent() const;

    Q_INVOKABLE void checkAnswer(const QString &option) { _checkAnswer(option); }
    Q_INVOKABLE void showHint() { _showHint(); }
    Q_INVOKABLE void clearAnswer();
    Q_INVOKABLE void nextQuestion() { _nextQuestion(); }
    Q_INVOKABLE void restart();
    // The screen is being left ("Quit", the back control, or the application
    // closing): an unfinished run is saved, once.
    Q_INVOKABLE void leave();

    void classBegin() override {}
    void componentComplete() override { open(); }

Q_SIGNALS:
    void themeChanged();
    void subjectChanged();
    void reviewChanged();
    void questionSetsChanged();
    void dueReviewChanged();
    void isReviewChanged();
    void mistakeCountChanged();
    void questionCountChanged();
    // The current question's index or text, and the progress shown with it.
    void currentQuestionChanged();
    void currentOptionsChanged();
    // The answer state, the selected answer, whether options respond, the action.
    void answerStateChanged();
    // The score and its text (which counts the current question).
    void scoreChanged();
    void finishedChanged();
    void resultChanged();
    // A saved run of this subject has been looked for after opening (and taken
    // over if usable).
    void restored();
    // An option was chosen or the answer shown: the next click of the action
    // button is no second click of a double click.
    void answerChosen();
    // The feedback notice after a chosen option.
    void answerNotice(const QString &text, const QColor &color);
    // The run has been finished and recorded; the result dialog opens.
    void finished();

private:
    void _shuffleCurrentQuestionOptions();
    void _checkAnswer(const QString &option);
    void _showHint();
    void _nextQuestion();
    void _showResult();
    void _showOptions();
    const QuizQuestion &currentQuestion() const { return _questions.at(_currentQuestionIndex); }
    void resetAnswer();
    void _restore(const SavedRunService::Found &found);
    bool _takeOver(const SavedRun &run);

    // Every shown value, to notify what an action changed.
    struct Shown
    {
        int questionCount;
        int currentQuestionIndex;
        QString questionText;
        QStringList currentOptions;
        AnswerState answerState;
        QString selectedAnswer;
        bool optionsRespond;
        QString explanation;
        ActionKind action;
        int score;
        QString scoreText;
        bool isFinished;
        QString resultScoreText;
        QString resultPercentText;
        bool resultIsPass;
    };
    Shown _shown() const;
    void _notifyChangesSince(const Shown &before);

    void _record(AnswerOutcome outcome);
    void _advance();
    void _setIsReview(bool isReview);
    QString _subjectOf(const QuizQuestion &question) const;

    QString _subject;
    QPointer<ReviewService> _review;
    QPointer<QuestionSets> _questionSets;
    bool _dueReview = false;
    bool _isReview = false;
    AnswerRecorder _recorder;
    bool _opened = false;
    bool _isFinished = false;
    bool _left = false;
    Clock _clock = SystemClock::clock();
    QRandomGenerator _random = QRandomGenerator::securelySeeded();
    SavedRunService _savedRuns = SavedRunService::inStore();

    int _currentQuestionIndex = 0;
    int _score = 0;
    QList<QuizQuestion> _questions;
    bool _isAnswered = false;
    std::optional<QString> _selectedAnswer;
    QStringList _currentOptions;
    QuizOptionsModel _options;
    bool _isCorrect = false;
    bool _isAnswerRevealed = false;
    Clock::Monotonic _startTime{}; // of the present stay, on the monotonic clock
    std::chrono::microseconds _previousTimeSpent{0};
};
