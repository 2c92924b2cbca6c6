// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_screen.h"

#include "console.h"
#include "progress_service.h"
#include "quiz_service.h"
#include "shuffle.h"
#include "while_alive.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace std::chrono;

QuizScreenState::QuizScreenState(QObject *parent)
    : QObject(parent)
{
    // The rows follow the options shown and the answer given (the selected
    // answer changes only with the answer state).
    connect(this, &QuizScreenState::currentOptionsChanged, this, &QuizScreenState::_showOptions);
    connect(this, &QuizScreenState::answerStateChanged, this, &QuizScreenState::_showOptions);
    connect(&_options, &QuizOptionsModel::themeChanged, this, &QuizScreenState::themeChanged);
}

void QuizScreenState::setSubject(const QString &subject)
{
    if (subject == _subject)
        return;
    _subject = subject;
    Q_EMIT subjectChanged();
}

void QuizScreenState::open()
{
    if (_opened)
        return;
    _opened = true;
    // Closing the window while a run is open leaves the screen as well.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QuizScreenState::leave);

    const Shown before = _shown();
    if (_dueReview) {
        // Today's due questions, most overdue first; a review is not saved or restored.
        _setIsReview(true);
        if (_review) {
            for (const ReviewQuestion &due : _review->dueQuestions()) {
                QuizQuestion question = due.question;
                question.subject = due.subject;
                _questions.append(std::move(question));
            }
        }
        _shuffleCurrentQuestionOptions();
    } else {
        Console::writeLine(QStringLiteral("Initializing quiz for subject: ") + _subject);
        _questions = _questionSets && _questionSets->hasSet(_subject) ? _questionSets->questionsOf(_subject)
                                                                       : QuizService::getQuestionsForSubject(_subject);
        Console::writeLine(QStringLiteral("Loaded ") + QString::number(_questions.size()) + QStringLiteral(" questions"));
        if (!_questions.isEmpty()) {
            shuffleInPlace(_questions, _random);
            _shuffleCurrentQuestionOptions();
        }
        // The screen may be left before the store answers; the restore then has nothing to apply to.
        _savedRuns.load(_subject).then(whileAlive(this, [this](const SavedRunService::Found &found) { _restore(found); }));
    }
    _startTime = _clock.monotonic();
    _recorder.startRun();
    _recorder.showing(_currentQuestionIndex);
    _notifyChangesSince(before);
}

void QuizScreenState::setReview(ReviewService *review)
{
    if (review == _review)
        return;
    _review = review;
    _recorder.setReview(review);
    Q_EMIT reviewChanged();
}

void QuizScreenState::setQuestionSets(QuestionSets *questionSets)
{
    if (questionSets == _questionSets)
        return;
    _questionSets = questionSets;
    Q_EMIT questionSetsChanged();
}

void QuizScreenState::setDueReview(bool dueReview)
{
    if (dueReview == _dueReview)
        return;
    _dueReview = dueReview;
    Q_EMIT dueReviewChanged();
}

void QuizScreenState::_setIsReview(bool isReview)
{
    if (isReview == _isReview)
        return;
    _isReview = isReview;
    Q_EMIT isReviewChanged();
}

QString QuizScreenState::_subjectOf(const QuizQuestion &question) const
{
    return question.subject.isEmpty() ? _subject : question.subject;
}

QString QuizScreenState::questionSubject() const
{
    return _questions.isEmpty() ? QString() : _subjectOf(currentQuestion());
}

// Logs the current question's first answer in this run; later ones count for nothing.
void QuizScreenState::_record(AnswerOutcome outcome)
{
    const QuizQuestion &question = currentQuestion();
    if (_recorder.answer(_currentQuestionIndex, _subjectOf(question), question, outcome)
        && outcome != AnswerOutcome::Right)
        Q_EMIT mistakeCountChanged();
}

void QuizScreenState::reviewMistakes()
{
    const QList<int> mistakes = _recorder.mistakes();
    if (!_isFinished || mistakes.isEmpty())
        return;
    const Shown before = _shown();
    QList<QuizQuestion> questions;
    for (const int position : mistakes) {
        QuizQuestion question = _questions.at(position);
        question.subject = _subjectOf(question);
        questions.append(std::move(question));
    }
    _questions = std::move(questions);
    shuffleInPlace(_questions, _random);
    _currentQuestionIndex = 0;
    _score = 0;
    resetAnswer();
    _isFinished = false;
    _previousTimeSpent = microseconds(0);
    _startTime = _clock.monotonic();
    _shuffleCurrentQuestionOptions();
    _setIsReview(true);
    _recorder.startRun();
    _recorder.showing(0);
    _notifyChangesSince(before);
    Q_EMIT mistakeCountChanged();
}

QString QuizScreenState::questionText() const
{
    return _questions.isEmpty() ? QString() : currentQuestion().question;
}

QuizScreenState::AnswerState QuizScreenState::answerState() const
{
    if (!_isAnswered)
        return AnswerState::Unanswered;
    if (_isAnswerRevealed)
        return AnswerState::Revealed;
    return _isCorrect ? AnswerState::AnsweredRight : AnswerState::AnsweredWrong;
}

bool QuizScreenState::optionsRespond() const
{
    const AnswerState state = answerState();
    return hasQuestions() && !_isFinished
        && (state == AnswerState::Unanswered || state == AnswerState::AnsweredWrong);
}

QString QuizScreenState::explanation() const
{
    const AnswerState state = answerState();
    if (_questions.isEmpty() || (state != AnswerState::AnsweredRight && state != AnswerState::Revealed))
        return {};
    return currentQuestion().explanation;
}

int QuizScreenState::progressPercentFor(int index, int count)
{
    if (count <= 0)
        return 0;
    // Halves round upward: 1 of 8 is 12.5 and shows 13.
    return int(std::floor((index + 1) * 100.0 / count + 0.5));
}

int QuizScreenState::progressPercent() const
{
    return progressPercentFor(_currentQuestionIndex, questionCount());
}

double QuizScreenState::progressFraction() const
{
    return _questions.isEmpty() ? 0.0 : (_currentQuestionIndex + 1) / double(_questions.size());
}

QString QuizScreenState::progressText() const
{
    return tr("Progress: %1%").arg(progressPercent());
}

QString QuizScreenState::scoreText() const
{
    // The number of the current question, not the number of questions.
    return tr("Score: %1/%2").arg(_score).arg(_currentQuestionIndex + 1);
}

bool QuizScreenState::isLastQuestion() const
{
    return _currentQuestionIndex + 1 == _questions.size();
}

QuizScreenState::ActionKind QuizScreenState::action() const
{
    switch (answerState()) {
    case AnswerState::Unanswered:
        return ActionKind::Skip;
    case AnswerState::AnsweredWrong:
        return ActionKind::TryAgain;
    case AnswerState::AnsweredRight:
    case AnswerState::Revealed:
        break;
    }
    return isLastQuestion() ? ActionKind::Finish : ActionKind::Next;
}

QString QuizScreenState::resultScoreText() const
{
    return tr("Score: %1/%2").arg(_score).arg(_questions.size());
}

QString QuizScreenState::resultPercentTextFor(int score, int count)
{
    const double percent = count <= 0 ? 0.0 : score / double(count) * 100.0;
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

bool QuizScreenState::isPassFor(int score, int count)
{
    // A real comparison: 15 of 30 is not more than half.
    return score > count / 2.0;
}

QString QuizScreenState::resultPercentText() const
{
    return resultPercentTextFor(_score, questionCount());
}

bool QuizScreenState::resultIsPass() const
{
    return isPassFor(_score, questionCount());
}

microseconds QuizScreenState::timeSpent() const
{
    // On the monotonic clock: setting the wall clock during a quiz changes
    // nothing. The sum stops at the largest time an attempt can hold.
    const microseconds present = std::max(_clock.monotonic() - _startTime, microseconds(0));
    if (present > microseconds::max() - _previousTimeSpent)
        return microseconds::max();
    return present + _previousTimeSpent;
}

void QuizScreenState::_showOptions()
{
    using Look = QuizOptionsModel::Look;
    if (!_isAnswered) {
        _options.show(_currentOptions, QString(), Look::Plain);
        return;
    }
    _options.show(_currentOptions, _selectedAnswer.value_or(QString()),
                  _isCorrect ? Look::SelectedRight : Look::SelectedWrong);
}

void QuizScreenState::_shuffleCurrentQuestionOptions()
{
    if (_questions.isEmpty())
        return;
    _currentOptions = currentQuestion().options;
    shuffleInPlace(_currentOptions, _random);
}

void QuizScreenState::_checkAnswer(const QString &option)
{
    if (!optionsRespond())
        return;
    const Shown before = _shown();
    const bool right = option == currentQuestion().correctAnswer;
    _isAnswered = true;
    _selectedAnswer = option;
    _isCorrect = right;
    if (right && !_isAnswerRevealed)
        ++_score;
    _record(right ? AnswerOutcome::Right : AnswerOutcome::Wrong);
    _notifyChangesSince(before);
    Q_EMIT answerChosen();
    if (right)
        Q_EMIT answerNotice(tr("Correct! Well done!"), theme().right);
    else
        Q_EMIT answerNotice(tr("Wrong answer! Try again."), theme().wrong);
}

void QuizScreenState::_showHint()
{
    if (!hasQuestions() || _isFinished || answerState() != AnswerState::Unanswered)
        return;
    const Shown before = _shown();
    _isAnswered = true;
    _selectedAnswer = currentQuestion().correctAnswer;
    _isCorrect = true;
    _isAnswerRevealed = true;
    _record(AnswerOutcome::Revealed);
    _notifyChangesSince(before);
    Q_EMIT answerChosen();
}

void QuizScreenState::clearAnswer()
{
    if (answerState() != AnswerState::AnsweredWrong)
        return;
    const Shown before = _shown();
    _isAnswered = false;
    _selectedAnswer.reset();
    _notifyChangesSince(before);
}

void QuizScreenState::resetAnswer()
{
    _isAnswered = false;
    _isCorrect = false;
    _isAnswerRevealed = false;
    _selectedAnswer.reset();
}

void QuizScreenState::_nextQuestion()
{
    if (!hasQuestions() || _isFinished || answerState() == AnswerState::AnsweredWrong)
        return;
    if (answerState() == AnswerState::Unanswered)
        _record(AnswerOutcome::Skipped);
    // The next question shows at once, while the log writes the answer on its
    // own thread: a question that has been left must take no more presses.
    _advance();
}

void QuizScreenState::_advance()
{
    if (_isFinished)
        return;
    if (_currentQuestionIndex < _questions.size() - 1) {
        const Shown before = _shown();
        ++_currentQuestionIndex;
        resetAnswer();
        _shuffleCurrentQuestionOptions();
        _recorder.showing(_currentQuestionIndex);
        _notifyChangesSince(before);
    } else {
        _showResult();
    }
}

void QuizScreenState::_showResult()
{
    // The daily review has no subject of its own to record it under; a review
    // of a subject's mistakes is recorded as a quiz of the subject, and leaves
    // the subject's saved run alone.
    if (!_dueReview) {
        const QuizAttempt attempt{_subject, _score, _questions.size(), _clock.now(), timeSpent()};
        ProgressService().saveQuizAttempt(attempt);
    }
    if (!_isReview)
        _savedRuns.clear();
    const Shown before = _shown();
    _isFinished = true;
    _notifyChangesSince(before);
    Q_EMIT finished();
}

void QuizScreenState::restart()
{
    if (!hasQuestions())
        return;
    const Shown before = _shown();
    shuffleInPlace(_questions, _random);
    _currentQuestionIndex = 0;
    _score = 0;
    resetAnswer();
    _isFinished = false;
    _shuffleCurrentQuestionOptions();
    const bool hadMistakes = _recorder.mistakeCount() > 0;
    _recorder.startRun();
    _recorder.showing(0);
    _notifyChangesSince(before);
    if (hadMistakes)
        Q_EMIT mistakeCountChanged();
}

void QuizScreenState::leave()
{
    if (_left)
        return;
    _left = true;
    if (!_isFinished && !_isReview)
        _savedRuns.save({_subject, _currentQuestionIndex, _score, duration_cast<seconds>(timeSpent())});
}

void QuizScreenState::_restore(const SavedRunService::Found &found)
{
    // An unusable text is left alone, and the run goes on as first shuffled.
    // What the run brings is compared with what was shown before it arrived.
    const Shown before = _shown();
    if (!found.unusable && (!found.run || _takeOver(*found.run))) {
        _shuffleCurrentQuestionOptions();
        _notifyChangesSince(before);
    }
    Q_EMIT restored();
}

// Takes over a saved run of this subject. False when it is unusable, in
// which case nothing of it is applied and the run goes on as first shuffled.
bool QuizScreenState::_takeOver(const SavedRun &run)
{
    // Our own saves never hold a position outside the list or a score beyond
    // the questions; such a text was not written by us and is ignored like
    // any other unusable one.
    if (run.currentQuestionIndex < 0 || run.currentQuestionIndex >= _questions.size()
        || run.score > std::numeric_limits<int>::max())
        return false;

    _currentQuestionIndex = run.currentQuestionIndex;
    _score = int(run.score);
    _previousTimeSpent = run.timeSpent;
    _startTime = _clock.monotonic();
    resetAnswer();
    _recorder.showing(_currentQuestionIndex);
    return true;
}

QuizScreenState::Shown QuizScreenState::_shown() const
{
    return {questionCount(), _currentQuestionIndex, questionText(), _currentOptions, answerState(), selectedAnswer(),
            optionsRespond(), explanation(), action(), _score, scoreText(), _isFinished, resultScoreText(), resultPercentText(),
            resultIsPass()};
}

void QuizScreenState::_notifyChangesSince(const Shown &before)
{
    const Shown now = _shown();
    if (now.questionCount != before.questionCount)
        Q_EMIT questionCountChanged();
    if (now.currentQuestionIndex != before.currentQuestionIndex || now.questionText != before.questionText
        || now.questionCount != before.questionCount)
        Q_EMIT currentQuestionChanged();
    if (now.currentOptions != before.currentOptions)
        Q_EMIT currentOptionsChanged();
    if (now.answerState != before.answerState || now.selectedAnswer != before.selectedAnswer
        || now.optionsRespond != before.optionsRespond || now.explanation != before.explanation
        || now.action != before.action)
        Q_EMIT answerStateChanged();
    if (now.score != before.score || now.scoreText != before.scoreText)
        Q_EMIT scoreChanged();
    if (now.isFinished != before.isFinished)
        Q_EMIT finishedChanged();
    if (now.resultScoreText != before.resultScoreText || now.resultPercentText != before.resultPercentText
        || now.resultIsPass != before.resultIsPass)
        Q_EMIT resultChanged();
}
