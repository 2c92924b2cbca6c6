// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// What becomes of the saved unfinished quiz (the text under
// "current_quiz_state") when an imported set changes. The run keeps only a
// position and a score, not the questions, so it must not meet other questions:
// - the set is removed, or replaced by a newer file: a run of it is dropped,
//   since a later set of that title would else resume at a position and score
//   that belong to other questions;
// - the set is renamed: the run follows it to the new title.
// A run of another subject, or one that cannot be read, is left alone.
namespace SetRuns {

struct Change
{
    enum Kind { Keep, Drop, Rewrite };
    Kind kind = Keep;
    QString text;  // the new text, for Rewrite
    friend bool operator==(const Change &, const Change &) = default;
};

[[nodiscard]] Change afterRemoval(const std::optional<QString> &savedText, const QString &title);
[[nodiscard]] Change afterRename(const std::optional<QString> &savedText, const QString &oldTitle,
                                 const QString &newTitle);

// The same, done to the application's store (PreferencesStore); the future
// finishes once the change is saved, or at once when there is none.
QFuture<void> dropRunOf(const QString &title);
QFuture<void> moveRun(const QString &oldTitle, const QString &newTitle);

} // namespace SetRuns
