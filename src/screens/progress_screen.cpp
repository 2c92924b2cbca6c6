// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_screen.h"

#include "display_format.h"
#include "while_alive.h"

#include <QDebug>
#include <QTimer>

#include <exception>

ProgressAttemptModel::ProgressAttemptModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ProgressAttemptModel::setAttempts(QList<QuizAttempt> attempts)
{
    if (attempts.isEmpty() && _attempts.isEmpty())
        return;
    const bool countChanges = attempts.size() != _attempts.size();
    beginResetModel();
    _attempts = std::move(attempts);
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

int ProgressAttemptModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_attempts.size());
}

QVariant ProgressAttemptModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QuizAttempt &attempt = _attempts.at(index.row());
    switch (role) {
    case PercentTextRole:
        return DisplayFormat::rowPercentText(attempt.score, attempt.totalQuestions);
    case Qt::DisplayRole:
    case SubjectRole:
        return attempt.subject;
    case SubtitleRole:
        return tr("%1 • %2").arg(DisplayFormat::dateText(attempt.timestamp),
                                  DisplayFormat::minutesText(attempt.timeSpent));
    case ScoreTextRole:
        return QString::number(attempt.score) + u'/' + QString::number(attempt.totalQuestions);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProgressAttemptModel::roleNames() const
{
    return {
        {PercentTextRole, "percentText"},
        {SubjectRole, "subject"},
        {SubtitleRole, "subtitle"},
        {ScoreTextRole, "scoreText"},
    };
}

ProgressScreenState::ProgressScreenState(QObject *parent)
    : QObject(parent)
{
    // Both loads block the event loop while they decode the whole record, and
    // the rows are what the user waits for: the summary's load starts once the
    // view has begun the frame that shows them (rowsShown()), its spinner
    // turning meanwhile.
    _source = Source{
        [this] {
            return _attemptsShown().then(whileAlive(this, [this] { return _service.getOverallProgress(); })).unwrap();
        },
        [this] { return _service.getQuizAttempts(); },
        [this] { return _service.clearProgress(); },
    };
}

QString ProgressScreenState::overallPercentText() const
{
    return DisplayFormat::oneDecimal(_summary.overallPercentage) + u'%';
}

double ProgressScreenState::overallFraction() const
{
    return qBound(0.0, _summary.overallPercentage / 100.0, 1.0);
}

QString ProgressScreenState::coursesText() const
{
    return QString::number(_summary.coursesCompleted);
}

QString ProgressScreenState::hoursText() const
{
    return DisplayFormat::oneDecimal(_summary.totalHours);
}

QString ProgressScreenState::subjectsText() const
{
    return QString::number(_summary.uniqueSubjects);
}

void ProgressScreenState::reload()
{
    const quint64 build = ++_build;
    _setSummary(OverallProgress{});
    _attempts.setAttempts({});
    _setSummaryLoading(true);
    _setAttemptsLoading(true);
    // An older build's summary, if it still waits for its rows, is cancelled.
    _attemptsShownPromise = QPromise<void>();
    _attemptsShownPromise.start();

    // Continuations run only while this state is alive, and only the newest
    // build may change what is shown.
    _source.quizAttempts()
        .then(whileAlive(this,
                         [this, build](QList<QuizAttempt> attempts) {
                             if (build != _build)
                                 return;
                             _attempts.setAttempts(std::move(attempts));
                             _setAttemptsLoading(false);
                             _showSummaryAfterAttempts(build);
                         }))
        .onFailed(whileAlive(this, [this, build] {
            if (build != _build)
                return;
            _attempts.setAttempts({});
            _setAttemptsLoading(false);
            _showSummaryAfterAttempts(build);
        }));

    _source.overallProgress()
        .then(whileAlive(this,
                         [this, build](const OverallProgress &summary) {
                             if (build != _build)
                                 return;
                             _setSummary(summary);
                             _setSummaryLoading(false);
                         }))
        .onFailed(whileAlive(this, [this, build] {
            if (build != _build)
                return;
            _setSummary(OverallProgress{});
            _setSummaryLoading(false);
        }));
}

QFuture<void> ProgressScreenState::_attemptsShown()
{
    return _attemptsShownPromise.future();
}

void ProgressScreenState::_releaseSummary(quint64 build)
{
    if (build == _build && !_attemptsShownPromise.future().isFinished())
        _attemptsShownPromise.finish();
}

void ProgressScreenState::_showSummaryAfterAttempts(quint64 build)
{
    if (!_waitsForRows) {
        _releaseSummary(build);
        return;
    }
    // The summary's load is delivered from the event loop, so it runs after
    // the frame the view names has been drawn. The timer covers a view that
    // stops drawing.
    QTimer::singleShot(250, this, [this, build] { _releaseSummary(build); });
}

void ProgressScreenState::rowsShown()
{
    // The rows of the newest build are in the model once its load has ended.
    if (!_attemptsLoading)
        _releaseSummary(_build);
}

void ProgressScreenState::setWaitsForRows(bool waits)
{
    if (waits == _waitsForRows)
        return;
    _waitsForRows = waits;
    Q_EMIT waitsForRowsChanged();
}

void ProgressScreenState::clear()
{
    _source.clearProgress()
        .then(whileAlive(this,
                         [this] {
                             reload();
                             Q_EMIT cleared();
                         }))
        .onFailed([](const std::exception &error) {
            qWarning().noquote() << "Clearing the progress data failed:" << error.what();
        });
}

void ProgressScreenState::_setSummaryLoading(bool loading)
{
    if (loading == _summaryLoading)
        return;
    _summaryLoading = loading;
    Q_EMIT summaryLoadingChanged();
}

void ProgressScreenState::_setAttemptsLoading(bool loading)
{
    if (loading == _attemptsLoading)
        return;
    _attemptsLoading = loading;
    Q_EMIT attemptsLoadingChanged();
}

void ProgressScreenState::_setSummary(const OverallProgress &summary)
{
    if (summary == _summary)
        return;
    _summary = summary;
    Q_EMIT summaryChanged();
}
