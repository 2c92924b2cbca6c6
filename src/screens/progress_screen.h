// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "progress_service.h"
#include "quiz_attempt.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The recorded attempts as rows of the progress screen, newest first. The
// attempts are kept decoded and each row's texts are made only when a delegate
// asks for them, so a long record opens as fast as it decodes.
class ProgressAttemptModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PercentTextRole = Qt::UserRole + 1, // "67%"
        SubjectRole,                        // "Physics"
        SubtitleRole,                       // "Jan 5, 2025 • 5min"
        ScoreTextRole,                      // "25/30"
    };
    Q_ENUM(Role)

    explicit ProgressAttemptModel(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(_attempts.size()); }
    void setAttempts(QList<QuizAttempt> attempts);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QuizAttempt> _attempts;
};

// The state behind ProgressScreen: the summary figures and the attempts, each
// loaded afresh on every build with a spinner meanwhile, and the clearing of
// the record. A failed or missing load shows as the zero summary or as no
// attempts; only the newest build's results are ever shown.
class ProgressScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool summaryLoading READ summaryLoading NOTIFY summaryLoadingChanged)
    Q_PROPERTY(bool attemptsLoading READ attemptsLoading NOTIFY attemptsLoadingChanged)
    Q_PROPERTY(QString overallPercentText READ overallPercentText NOTIFY summaryChanged)
    Q_PROPERTY(double overallFraction READ overallFraction NOTIFY summaryChanged)
    Q_PROPERTY(QString coursesText READ coursesText NOTIFY summaryChanged)
    Q_PROPERTY(QString hoursText READ hoursText NOTIFY summaryChanged)
    Q_PROPERTY(QString subjectsText READ subjectsText NOTIFY summaryChanged)
    Q_PROPERTY(ProgressAttemptModel *attempts READ attempts CONSTANT)
    // Set by a view that draws the rows: the summary's load, which blocks the
    // event loop, then waits until the view says they are on screen.
    Q_PROPERTY(bool waitsForRows READ waitsForRows WRITE setWaitsForRows NOTIFY waitsForRowsChanged)

public:
    // Where the record comes from; the application's is a ProgressService, a
    // test hands in futures it finishes in the order it wants.
    struct Source
    {
        std::function<QFuture<OverallProgress>()> overallProgress;
        std::function<QFuture<QList<QuizAttempt>>()> quizAttempts;
        std::function<QFuture<void>()> clearProgress;
    };

    explicit ProgressScreenState(QObject *parent = nullptr);

    // Takes effect at the next reload().
    void setSource(Source source) { _source = std::move(source); }

    [[nodiscard]] bool summaryLoading() const { return _summaryLoading; }
    [[nodiscard]] bool attemptsLoading() const { return _attemptsLoading; }
    [[nodiscard]] OverallProgress summary() const { return _summary; }
    [[nodiscard]] QString overallPercentText() const;
    [[nodiscard]] double overallFraction() const;
    [[nodiscard]] QString coursesText() const;
    [[nodiscard]] QString hoursText() const;
    [[nodiscard]] QString subjectsText() const;
    [[nodiscard]] ProgressAttemptModel *attempts() { return &_attempts; }
    [[nodiscard]] bool waitsForRows() const { return _waitsForRows; }
    void setWaitsForRows(bool waits);

    // Discards the shown results and starts both loads anew.
    Q_INVOKABLE void reload();
    // Clears the record; once that has completed, reloads and signals cleared().
    Q_INVOKABLE void clear();
    // The view has begun the frame that shows the loaded rows: the summary's
    // load may start. Before the rows are loaded it does nothing.
    Q_INVOKABLE void rowsShown();

    void classBegin() override {}
    void componentComplete() override { reload(); }

Q_SIGNALS:
    void summaryLoadingChanged();
    void attemptsLoadingChanged();
    void summaryChanged();
    void cleared();
    void waitsForRowsChanged();

private:
    QFuture<void> _attemptsShown();
    void _showSummaryAfterAttempts(quint64 build);
    void _releaseSummary(quint64 build);
    void _setSummaryLoading(bool loading);
    void _setAttemptsLoading(bool loading);
    void _setSummary(const OverallProgress &summary);

    Source _source;
    ProgressService _service;
    quint64 _build = 0; // bumped by every reload; older results are dropped
    QPromise<void> _attemptsShownPromise; // of the newest build
    bool _summaryLoading = false;
    bool _attemptsLoading = false;
    bool _waitsForRows = false;
    OverallProgress _summary{};
    ProgressAttemptModel _attempts;
};
