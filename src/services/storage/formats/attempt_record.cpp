// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempt_record.h"

#include "stored_attempt.h"

#include <QSet>

#include <algorithm>
#include <chrono>

using namespace std::chrono;

namespace AttemptRecord {

QList<QuizAttempt> newestFirst(const QStringList &texts)
{
    QList<QuizAttempt> attempts = StoredAttempt::decodeAll(texts);
    std::reverse(attempts.begin(), attempts.end());
    // The record is appended in time, so the reversed list is usually in order
    // already and needs no sort (nor the stable sort's buffer). The stable sort
    // keeps the later saved of equal instants first.
    const auto newerFirst = [](const QuizAttempt &a, const QuizAttempt &b) { return a.timestamp > b.timestamp; };
    if (!std::is_sorted(attempts.cbegin(), attempts.cend(), newerFirst))
        std::stable_sort(attempts.begin(), attempts.end(), newerFirst);
    return attempts;
}

OverallProgress summarize(const QList<QuizAttempt> &attempts)
{
    OverallProgress summary;
    if (attempts.isEmpty())
        return summary;
    double percentageSum = 0.0;
    // Every stored value that decodes counts, impossible ones included (a
    // negative score, a score above the total): the sums are taken wide enough
    // that no 64-bit values can overflow them, and the percentage in reals.
    __int128 totalSeconds = 0;
    QSet<QString> subjects;
    for (const QuizAttempt &attempt : attempts) {
        // A quiz without questions cannot be finished; were one stored, it counts as 0 %.
        if (attempt.totalQuestions != 0)
            percentageSum += double(attempt.score) / double(attempt.totalQuestions) * 100.0;
        totalSeconds += duration_cast<seconds>(attempt.timeSpent).count();
        subjects.insert(attempt.subject);
    }
    summary.overallPercentage = percentageSum / double(attempts.size());
    summary.coursesCompleted = attempts.size();
    summary.totalHours = double(totalSeconds) / 3600.0;
    summary.uniqueSubjects = subjects.size();
    return summary;
}

} // namespace AttemptRecord
