// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_plan.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The chance of recall at the end of `today`.
double recallAtEndOf(const Fsrs::Card &card, Fsrs::Day today, const Fsrs::Parameters &parameters)
{
    return Fsrs::retrievability(double(today - card.lastDay + 1), card.memory.stability, parameters);
}

} // namespace

namespace ReviewPlan {

namespace {

void foldIn(Questions &questions, const LoggedAnswer &answer, Fsrs::Day day, const Fsrs::Parameters &parameters)
{
    const Fsrs::Grade grade = gradeOf(answer.outcome);
    const auto found = questions.find(answer.question);
    if (found == questions.end()) {
        QuestionRecord record{answer.subject, Fsrs::review(std::nullopt, day, grade, parameters), 1, 0, {}};
        if (grade == Fsrs::Grade::Again) {
            record.misses = 1;
            record.lastMiss = answer.at;
        }
        questions.insert(answer.question, std::move(record));
        return;
    }
    QuestionRecord &record = found.value();
    record.card = Fsrs::review(record.card, day, grade, parameters);
    if (record.subject != answer.subject)
        record.subject = answer.subject;
    ++record.answers;
    if (grade == Fsrs::Grade::Again) {
        ++record.misses;
        record.lastMiss = answer.at;
    }
}

} // namespace

Fsrs::Grade gradeOf(AnswerOutcome outcome)
{
    return outcome == AnswerOutcome::Right ? Fsrs::Grade::Good : Fsrs::Grade::Again;
}

Questions build(const QList<LoggedAnswer> &answers, const QTimeZone &zone, const Fsrs::Parameters &parameters)
{
    std::vector<const LoggedAnswer *> inOrder;
    inOrder.reserve(size_t(answers.size()));
    for (const LoggedAnswer &answer : answers)
        inOrder.push_back(&answer);
    // One device's file is in time order already; several are merged here.
    const auto earlier = [](const LoggedAnswer *a, const LoggedAnswer *b) { return a->at < b->at; };
    if (!std::is_sorted(inOrder.begin(), inOrder.end(), earlier))
        std::stable_sort(inOrder.begin(), inOrder.end(), earlier);

    Questions questions;
    questions.reserve(qsizetype(answers.size() / 8 + 1));
    // Consecutive answers mostly fall on one day: its bounds are looked up once.
    Fsrs::Day day = 0;
    Timestamp dayStart = Timestamp::max();
    Timestamp dayEnd = Timestamp::min();
    const LoggedAnswer *previous = nullptr;
    for (const LoggedAnswer *answer : inOrder) {
        if (previous && previous->at == answer->at && *previous == *answer)
            continue;
        previous = answer;
        if (answer->at < dayStart || answer->at >= dayEnd) {
            day = Fsrs::localDay(answer->at, zone);
            dayStart = Fsrs::startOfDay(day, zone);
            dayEnd = Fsrs::startOfDay(day + 1, zone);
        }
        foldIn(questions, *answer, day, parameters);
    }
    return questions;
}

void add(Questions &questions, const LoggedAnswer &answer, const QTimeZone &zone, const Fsrs::Parameters &parameters)
{
    foldIn(questions, answer, Fsrs::localDay(answer.at, zone), parameters);
}

QList<DueQuestion> dueList(const Questions &questions, Fsrs::Day today, const Fsrs::Parameters &parameters)
{
    struct Entry
    {
        DueQuestion due;
        double recall;
    };
    std::vector<Entry> entries;
    for (auto it = questions.cbegin(); it != questions.cend(); ++it) {
        const Fsrs::Card &card = it->card;
        if (card.dueDay > today)
            continue;
        const double recall = Fsrs::retrievability(double(today - card.lastDay), card.memory.stability, parameters);
        entries.push_back({{it.key(), it->subject, today - card.dueDay}, recall});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::tie(b.due.overdueDays, a.recall, a.due.id) < std::tie(a.due.overdueDays, b.recall, b.due.id);
    });
    QList<DueQuestion> due;
    due.reserve(qsizetype(entries.size()));
    for (Entry &entry : entries)
        due.append(std::move(entry.due));
    return due;
}

SubjectFigures subjectFigures(const Questions &questions, const QList<QuestionId> &subjectQuestions,
                              Fsrs::Day today, const Fsrs::Parameters &parameters)
{
    SubjectFigures figures;
    for (const QuestionId &id : subjectQuestions) {
        const auto found = questions.constFind(id);
        if (found == questions.cend()) {
            ++figures.neverAnswered;
            continue;
        }
        if (found->card.dueDay <= today)
            ++figures.due;
        else if (recallAtEndOf(found->card, today, parameters) >= parameters.desiredRetention)
            ++figures.known;
        else
            ++figures.learning;
    }
    return figures;
}

QList<MissedQuestion> mostMissed(const Questions &questions, int count)
{
    struct Entry
    {
        MissedQuestion missed;
        Timestamp lastMiss;
    };
    std::vector<Entry> entries;
    for (auto it = questions.cbegin(); it != questions.cend(); ++it) {
        if (it->misses > 0)
            entries.push_back({{it.key(), it->subject, it->misses}, it->lastMiss});
    }
    const auto first = [](const Entry &a, const Entry &b) {
        return std::tie(b.missed.misses, b.lastMiss, a.missed.id) < std::tie(a.missed.misses, a.lastMiss, b.missed.id);
    };
    const size_t kept = std::min(entries.size(), size_t(std::max(count, 0)));
    std::partial_sort(entries.begin(), entries.begin() + qsizetype(kept), entries.end(), first);
    QList<MissedQuestion> missed;
    for (size_t i = 0; i < kept; ++i)
        missed.append(entries[i].missed);
    return missed;
}

} // namespace ReviewPlan
