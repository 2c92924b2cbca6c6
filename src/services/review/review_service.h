// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"
#include "review/answer_log.h"
#include "review/question_lookup.h"
#include "review/review_plan.h"

#include <QFuture>
#include <QObject>
#include <QQmlEngine>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The review as the screens see it: the answer log, each answered question's
// schedule folded from it, and the questions behind the identities.
//
// The log is read once, after the window's first frame (load()), and folded on
// the log's own thread; until then nothing is due. Answers recorded meanwhile
// are folded in once it has been read. Without a data folder there is no log:
// answers count for this session only.
//
// The views reach the application's service as the singleton ReviewService,
// which main() makes (with its folder, clocks and time zone) and hands to the
// engine before it loads; an engine without one (the Qt Quick Tests) gets a
// service of its own without a log and without questions.
class ReviewService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int dueCount READ dueCount NOTIFY figuresChanged)
    // "12 questions due for review"; empty when none is due.
    Q_PROPERTY(QString dueText READ dueText NOTIFY figuresChanged)
    // Whether any answer is in the history, so that clearing it means something.
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY figuresChanged)

public:
    // The subjects and imported sets whose questions can be reviewed; asked
    // once the history holds an answer, and again after questionsChanged().
    using Sources = std::function<QList<SubjectQuestions>()>;

    ReviewService(std::optional<AnswerLog::Location> location, Clock clock, QTimeZone zone, Sources sources,
                  QObject *parent = nullptr);
    ~ReviewService() override;

    // The service the views get; not owned, it must outlive the engines.
    static void setForViews(ReviewService *service);
    static ReviewService *create(QQmlEngine *engine, QJSEngine *);

    // Reads the log (once). Finishes on the event loop once the history is in.
    QFuture<void> load();

    [[nodiscard]] bool loaded() const { return _loaded; }
    [[nodiscard]] int dueCount() const { return _dueCount; }
    [[nodiscard]] QString dueText() const { return dueTextFor(_dueCount); }
    [[nodiscard]] bool hasHistory() const { return !_questions.isEmpty(); }
    [[nodiscard]] static QString dueTextFor(int count);

    // A question's first answer in a quiz, stamped with the wall clock now. The
    // future finishes once it is on disk: false if it could not be written, or
    // there is no log.
    QFuture<bool> record(const QString &subject, const QuizQuestion &question, AnswerOutcome outcome,
                         std::chrono::milliseconds took = {});

    // Today's due questions that can still be found, most overdue first.
    [[nodiscard]] QList<ReviewQuestion> dueQuestions() const;

    // Per subject or set: known, due and never answered, today.
    [[nodiscard]] ReviewPlan::SubjectFigures figuresFor(const QString &subject) const;
    // The subjects and sets of the figures, in the order of the sources.
    [[nodiscard]] QStringList subjects() const;

    struct Missed
    {
        ReviewQuestion question;
        int misses = 0;
        friend bool operator==(const Missed &, const Missed &) = default;
    };
    // The questions missed most often that can still be found.
    [[nodiscard]] QList<Missed> mostMissed(int count = 5) const;

    // Looks at the clock again: a new day can make questions due. It also
    // happens by itself at each local midnight while the service runs.
    Q_INVOKABLE void refresh();
    // How long until the service looks at the clock again by itself: just
    // after the next local midnight, and at least once an hour (the wall
    // clock may be set, the computer suspended).
    [[nodiscard]] static std::chrono::milliseconds untilNextLook(Timestamp now, const QTimeZone &zone);
    // The sources' questions changed (a set imported or removed).
    void questionsChanged();
    // Forgets every logged answer, on disk too; historyCleared() follows.
    Q_INVOKABLE void clearHistory();

Q_SIGNALS:
    void loadedChanged();
    // The due count or the figures may have changed.
    void figuresChanged();
    void historyCleared(bool removed);

private:
    [[nodiscard]] Fsrs::Day _today() const;
    [[nodiscard]] const QuestionLookup &_lookup() const;
    void _loadedHistory(ReviewPlan::Questions questions);
    void _update();

    void _lookAgainLater();

    std::unique_ptr<AnswerLog> _log;
    QTimer _nextLook;
    Fsrs::Day _shownDay = 0; // the day the figures were made for
    Clock _clock;
    QTimeZone _zone;
    Sources _sources;
    ReviewPlan::Questions _questions;
    mutable std::optional<QuestionLookup> _lookupCache;
    QList<LoggedAnswer> _sinceLoad; // recorded while the log was read
    std::optional<QFuture<void>> _loading;
    bool _loaded = false;
    bool _dropLoad = false; // cleared while the log was read
    int _dueCount = 0;
};
