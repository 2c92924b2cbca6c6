// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_runs.h"

#include "saved_run.h"

namespace {

std::optional<SavedRun> runOf(const std::optional<QString> &savedText, const QString &title)
{
    if (!savedText)
        return std::nullopt;
    std::optional<SavedRun> run = SavedRunText::decode(*savedText);
    if (!run || run->subject != title)
        return std::nullopt;
    return run;
}

} // namespace

SetRuns::Change SetRuns::afterRemoval(const std::optional<QString> &savedText, const QString &title)
{
    return runOf(savedText, title) ? Change{Change::Drop, {}} : Change{};
}

SetRuns::Change SetRuns::afterRename(const std::optional<QString> &savedText, const QString &oldTitle,
                                     const QString &newTitle)
{
    std::optional<SavedRun> run = runOf(savedText, oldTitle);
    if (!run || oldTitle == newTitle)
        return {};
    run->subject = newTitle;
    return {Change::Rewrite, SavedRunText::encode(*run)};
}
