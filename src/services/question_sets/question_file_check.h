// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTextStream>

// Checks files as an import would read them, storing nothing: for each file,
// one line per thing not taken ("sample.gift: line 12: no right answer"), then
// "sample.gift: 40 questions ready" (or "…: cannot be read: …"). The exit
// status: 0 only when every file was read whole, every question taken; else 1.
namespace QuestionFileCheck {

[[nodiscard]] int check(const QStringList &paths, QTextStream &out);

} // namespace QuestionFileCheck
