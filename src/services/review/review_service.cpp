// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_service.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>

using namespace std::chrono;
using namespace Qt::StringLiterals;

ReviewService::ReviewService(std::optional<AnswerLog::Location> location, Clock clock, QTimeZone zone,
                             Sources sources, QObject *parent)
    : QObject(parent), _clock(std::move(clock)), _zone(std::move(zone)), _sources(std::move(sources))
{
    if (location)
        _log = std::make_unique<AnswerLog>(std::move(*location), _clock);
    _nextLook.setSingleShot(true);
    connect(&_nextLook, &QTimer::timeout, this, [this] {
        if (_today() != _shownDay)
            refresh();
        _lookAgainLater();
    });
}

milliseconds ReviewService::untilNextLook(Timestamp now, const QTimeZone &zone)
{
    const Timestamp midnight = Fsrs::startOfDay(Fsrs::localDay(now, zone) + 1, zone);
    const auto untilMidnight = duration_cast<milliseconds>(midnight - now) + seconds(1);
    return std::clamp<milliseconds>(untilMidnight, seconds(1), hours(1));
}

void ReviewService::_lookAgainLater()
{
    _nextLook.start(untilNextLook(_clock.now(), _zone));
}

ReviewService::~ReviewService() = default;

namespace {
QPointer<ReviewService> forViews;
} // namespace

void ReviewService::setForViews(ReviewService *service)
{
    forViews = service;
}

ReviewService *ReviewService::create(QQmlEngine *engine, QJSEngine *)
{
    if (forViews) {
        QJSEngine::setObjectOwnership(forViews, QJSEngine::CppOwnership);
        return forViews;
    }
    auto *own = new ReviewService(std::nullopt, SystemClock::clock(), QTimeZone::systemTimeZone(), {}, engine);
    own->load();
    return own;
}

QString ReviewService::dueTextFor(int count)
{
    if (count <= 0)
        return {};
    return tr("%n question(s) due for review", nullptr, count);
}

QFuture<void> ReviewService::load()
{
    if (_loading)
        return *_loading;
    if (!_log) {
        _loaded = true;
        Q_EMIT loadedChanged();
        _lookAgainLater();
        _loading = QtFuture::makeReadyFuture();
        return *_loading;
    }
    // Read and folded on the log's thread: the event loop only takes the result.
    _loading = _log->load()
                   .then(QtFuture::Launch::Sync,
                         [zone = _zone](const AnswerLog::Contents &contents) {
                             AnswerLog::report(contents.problems);
                             return ReviewPlan::build(contents.answers, zone);
                         })
                   .then(this, [this](ReviewPlan::Questions questions) { _loadedHistory(std::move(questions)); });
    return *_loading;
}

void ReviewService::_loadedHistory(ReviewPlan::Questions questions)
{
    if (!_dropLoad)
        _questions = std::move(questions);
    _dropLoad = false;
    for (const LoggedAnswer &answer : std::as_const(_sinceLoad))
        ReviewPlan::add(_questions, answer, _zone);
    _sinceLoad.clear();
    _loaded = true;
    Q_EMIT loadedChanged();
    _update();
    Q_EMIT figuresChanged(); // the figures, even when the due count stays
    _lookAgainLater();
}

QFuture<bool> ReviewService::record(const QString &subject, const QuizQuestion &question, AnswerOutcome outcome,
                                    milliseconds took)
{
    const LoggedAnswer answer{_clock.now(), QuestionIdentity::of(subject, question), subject, outcome, took};
    if (_loading && !_loaded)
        _sinceLoad.append(answer);
    else
        ReviewPlan::add(_questions, answer, _zone);
    if (_loaded) {
        _update();
        Q_EMIT figuresChanged();
    }
    if (!_log)
        return QtFuture::makeReadyFuture(false);
    return _log->append(answer);
}

Fsrs::Day ReviewService::_today() const
{
    return Fsrs::localDay(_clock.now(), _zone);
}

const QuestionLookup &ReviewService::_lookup() const
{
    if (!_lookupCache)
        _lookupCache.emplace(_sources ? _sources() : QList<SubjectQuestions>{});
    return *_lookupCache;
}

QList<ReviewQuestion> ReviewService::dueQuestions() const
{
    QList<ReviewQuestion> due;
    if (_questions.isEmpty())
        return due; // the questions are not even looked at
    for (const ReviewPlan::DueQuestion &question : ReviewPlan::dueList(_questions, _today())) {
        if (std::optional<ReviewQuestion> found = _lookup().find(question.id))
            due.append(std::move(*found));
    }
    return due;
}

ReviewPlan::SubjectFigures ReviewService::figuresFor(const QString &subject) const
{
    return ReviewPlan::subjectFigures(_questions, _lookup().idsOf(subject), _today());
}

QStringList ReviewService::subjects() const
{
    return _lookup().subjects();
}

QList<ReviewService::Missed> ReviewService::mostMissed(int count) const
{
    QList<Missed> missed;
    if (_questions.isEmpty() || count <= 0)
        return missed;
    // The ones that cannot be found any more are passed over, so more are asked for.
    for (const ReviewPlan::MissedQuestion &question : ReviewPlan::mostMissed(_questions, int(_questions.size()))) {
        if (std::optional<ReviewQuestion> found = _lookup().find(question.id)) {
            missed.append({std::move(*found), question.misses});
            if (missed.size() == count)
                break;
        }
    }
    return missed;
}

void ReviewService::refresh()
{
    if (!_loaded)
        return;
    _update();
    Q_EMIT figuresChanged();
}

void ReviewService::questionsChanged()
{
    _lookupCache.reset();
    refresh();
}

void ReviewService::clearHistory()
{
    _questions.clear();
    _sinceLoad.clear();
    if (_loading && !_loaded)
        _dropLoad = true;
    if (_loaded) {
        _update();
        Q_EMIT figuresChanged();
    }
    if (!_log) {
        Q_EMIT historyCleared(true);
        return;
    }
    _log->clear().then(this, [this](bool removed) { Q_EMIT historyCleared(removed); });
}

void ReviewService::_update()
{
    _shownDay = _today();
    _dueCount = int(dueQuestions().size());
}
