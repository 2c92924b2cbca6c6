// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_control.h"

#include "subject_catalogue.h"

#include <QDateTime>
#include <QTimeZone>

using namespace std::chrono;

namespace {
// A weekday morning, far from a change of clocks.
Timestamp firstDay()
{
    return Timestamp(milliseconds(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()).toMSecsSinceEpoch()));
}

std::optional<AnswerOutcome> outcomeNamed(const QString &name)
{
    if (name == QLatin1String("right"))
        return AnswerOutcome::Right;
    if (name == QLatin1String("wrong"))
        return AnswerOutcome::Wrong;
    if (name == QLatin1String("revealed"))
        return AnswerOutcome::Revealed;
    if (name == QLatin1String("skipped"))
        return AnswerOutcome::Skipped;
    return std::nullopt;
}
} // namespace

ReviewControl::ReviewControl(QObject *parent) : QObject(parent), _now(firstDay())
{
    const auto builtInBank = [] {
        QList<SubjectQuestions> bank;
        for (const CatalogueEntry &subject : SubjectCatalogue::builtIn())
            bank.append({subject.name, subject.questions()});
        return bank;
    };
    const Clock clock{[this] { return _now; }, &SystemClock::monotonic};
    _service = std::make_unique<ReviewService>(std::nullopt, clock, QTimeZone::utc(), builtInBank);
    _service->load();
    ReviewService::setForViews(_service.get());
}

ReviewControl::~ReviewControl()
{
    ReviewService::setForViews(nullptr);
}

bool ReviewControl::answer(const QString &subject, const QStringList &outcomes)
{
    const CatalogueEntry *entry = SubjectCatalogue::find(subject);
    if (!entry)
        return false;
    const QList<QuizQuestion> questions = entry->questions();
    if (outcomes.size() > questions.size())
        return false;
    for (qsizetype index = 0; index < outcomes.size(); ++index) {
        const std::optional<AnswerOutcome> outcome = outcomeNamed(outcomes.at(index));
        if (!outcome)
            return false;
        _service->record(subject, questions.at(index), *outcome);
    }
    return true;
}

int ReviewControl::questionCount(const QString &subject) const
{
    const CatalogueEntry *entry = SubjectCatalogue::find(subject);
    return entry ? int(entry->questions().size()) : 0;
}

QString ReviewControl::rightAnswer(const QString &subject, const QString &question) const
{
    const CatalogueEntry *entry = SubjectCatalogue::find(subject);
    if (!entry)
        return {};
    for (const QuizQuestion &candidate : entry->questions()) {
        if (candidate.question == question)
            return candidate.correctAnswer;
    }
    return {};
}

void ReviewControl::passDays(int days)
{
    _now += hours(24) * days;
    _service->refresh();
}

void ReviewControl::reset()
{
    _service->clearHistory();
    _now = firstDay();
    _service->refresh();
}
