// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "saved_run.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

// The unfinished quiz: one at a time, of any subject, kept under
// "current_quiz_state" in the preferences store (StoredRun). The quiz screen
// receives it as it receives its clock; a test hands in functions of its own.
struct SavedRunService
{
    // What is kept for one subject.
    struct Found
    {
        // This subject's run; none when nothing is kept or another subject's run is.
        std::optional<SavedRun> run;
        // A text is kept that cannot be read; it stays until the next save replaces it.
        bool unusable = false;
    };

    std::function<QFuture<Found>(const QString &subject)> load;
    // The run is encoded at the call: its owner may be gone before the store has it.
    std::function<QFuture<void>(const SavedRun &run)> save;
    std::function<QFuture<void>()> clear;

    // The application's, on the preferences store.
    static SavedRunService inStore();
};
