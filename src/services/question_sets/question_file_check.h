// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTextStream>

// Checks files as an import would read them, storing nothing: for each file,
// one line per thing not taken ("sample.gift: line 12: no right answer"), then
// "sample.gift: 40 questions ready" (or "…: cannot be read: …"), and the exit
// status below: the worst of the files'.
namespace QuestionFileCheck {

enum Status : int {
    AllTaken = 0,     // every file read whole, every question taken
    SomeNotTaken = 1, // every file read, some of its questions not taken
    Unreadable = 2,   // a file could not be read at all
};

[[nodiscard]] int check(const QStringList &paths, QTextStream &out);

} // namespace QuestionFileCheck
