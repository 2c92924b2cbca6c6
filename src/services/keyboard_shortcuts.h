// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// Every key Brevia answers to, in one place: the Keyboard Shortcuts dialog shows
// these rows, and tests hold the README's keys table and the manual page's KEYS
// section to them.
namespace KeyboardShortcuts {

struct Shortcut
{
    QString where; // "Quiz"
    QString keys;  // "1–4"
    QString does;  // "choose the shown options, top to bottom"
    friend bool operator==(const Shortcut &, const Shortcut &) = default;
};

// In English, as the README and the manual page have them; the catalogues
// translate each text under this context.
const QList<Shortcut> &all();
inline constexpr char context[] = "KeyboardShortcuts";

} // namespace KeyboardShortcuts
