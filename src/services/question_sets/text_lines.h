// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringView>

namespace TextLines {

// The lines of a text, without their ends; "\r\n", "\n" and a lone "\r" each
// end a line, so that the Nth view is the file's line N + 1 as editors count.
[[nodiscard]] QList<QStringView> split(QStringView text);

// True for a line of blanks only.
[[nodiscard]] bool isBlank(QStringView line);

} // namespace TextLines
