// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>

// An unfinished quiz: the position in whatever order the next opening shuffles,
// not the order itself, with the score and the time spent so far.
struct SavedRun
{
    QString subject;
    int currentQuestionIndex = 0;
    qint64 score = 0;
    std::chrono::seconds timeSpent{0};

    friend bool operator==(const SavedRun &, const SavedRun &) = default;
};
