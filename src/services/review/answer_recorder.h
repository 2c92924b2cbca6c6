// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"
#include "quiz_question.h"
#include "review/answer_log.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QPointer>

class ReviewService;

// What a quiz run tells the review: the first answer to each of its questions
// (a wrong answer tried again and then right stays wrong), with how long the
// question was shown before it, and which questions were mistakes (answered
// wrong first, revealed or skipped) for "Review Mistakes".
class AnswerRecorder
{
public:
    explicit AnswerRecorder(Clock clock = SystemClock::clock()) : _clock(std::move(clock)) {}

    // Where first answers go; none: they are only counted.
    void setReview(ReviewService *review) { _review = review; }
    void setClock(Clock clock) { _clock = std::move(clock); }

    // A new run: no question answered yet.
    void startRun();
    // The question at `position` is shown from now on.
    void showing(int position);

    // An answer to the question at `position`. True when it is the question's
    // first in the run, which is then recorded.
    bool answer(int position, const QString &subject, const QuizQuestion &question, AnswerOutcome outcome);

    [[nodiscard]] bool isAnswered(int position) const { return _outcomes.contains(position); }
    // The positions whose first answer was a mistake, in the order of the run.
    [[nodiscard]] QList<int> mistakes() const;
    [[nodiscard]] int mistakeCount() const { return _mistakeCount; }

    // Finishes once every answer recorded so far is on disk (or could not be
    // written); at once when none is waiting.
    [[nodiscard]] QFuture<void> written() const;

private:
    Clock _clock;
    QPointer<ReviewService> _review;
    QHash<int, AnswerOutcome> _outcomes;
    int _mistakeCount = 0;
    Clock::Monotonic _shownAt{};
    QFuture<bool> _lastWrite;
};
