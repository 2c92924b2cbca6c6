// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/answer_log.h"
#include "review/fsrs.h"

#include <QHash>
#include <QList>
#include <QTimeZone>

// What the review shows, computed from the answer log: pure functions of the
// logged answers, the time zone and the day "today" (from the wall clock,
// Fsrs::localDay(clock.now(), zone)), which the caller passes in.
namespace ReviewPlan {

// FSRS's grade for a first answer: Good when right, Again when wrong, revealed or skipped.
[[nodiscard]] Fsrs::Grade gradeOf(AnswerOutcome outcome);

// One question's history, folded.
struct QuestionRecord
{
    QString subject; // of its latest answer
    Fsrs::Card card;
    int answers = 0;
    int misses = 0;       // answers graded Again
    Timestamp lastMiss{}; // meaningful when misses > 0
};
using Questions = QHash<QuestionId, QuestionRecord>;

// Every answered question's schedule. The answers come in any order and from
// any number of devices; they are taken in time order, and a record found
// twice (the same file copied under two names) counts once.
[[nodiscard]] Questions build(const QList<LoggedAnswer> &answers, const QTimeZone &zone,
                              const Fsrs::Parameters &parameters = {});

// Folds in one more answer, given later than every answer folded in so far
// (one just given).
void add(Questions &questions, const LoggedAnswer &answer, const QTimeZone &zone,
         const Fsrs::Parameters &parameters = {});

struct DueQuestion
{
    QuestionId id;
    QString subject;
    qint64 overdueDays = 0; // 0: due today
    friend bool operator==(const DueQuestion &, const DueQuestion &) = default;
};

// The questions due on `today`, most overdue first; among as overdue, the one
// least likely recalled first, then by identity. A question never answered is
// never due.
[[nodiscard]] QList<DueQuestion> dueList(const Questions &questions, Fsrs::Day today,
                                         const Fsrs::Parameters &parameters = {});

struct SubjectFigures
{
    int known = 0;         // chance of recall at least 90 % all through today
    int due = 0;           // due today or earlier
    int neverAnswered = 0; // no answer in the log
    int learning = 0;      // answered, neither due nor known yet (a question missed today)
    friend bool operator==(const SubjectFigures &, const SubjectFigures &) = default;
};

// The figures over a subject's questions, given their identities. "Known"
// takes the chance of recall at the end of today (one day after an answer
// given today), so a question missed today is not known today although its
// right answer was just shown; a question due today is never known. Every
// question of the subject is in exactly one of the four groups.
[[nodiscard]] SubjectFigures subjectFigures(const Questions &questions, const QList<QuestionId> &subjectQuestions,
                                            Fsrs::Day today, const Fsrs::Parameters &parameters = {});

struct MissedQuestion
{
    QuestionId id;
    QString subject;
    int misses = 0;
    friend bool operator==(const MissedQuestion &, const MissedQuestion &) = default;
};

// The questions missed most often (wrong, revealed or skipped), at most
// `count`; among as many misses, the one missed last first, then by identity.
[[nodiscard]] QList<MissedQuestion> mostMissed(const Questions &questions, int count = 5);

} // namespace ReviewPlan
