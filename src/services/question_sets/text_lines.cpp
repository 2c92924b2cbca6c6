// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_lines.h"

// Cuts a text at its line ends without copying it, so the views are valid only while the caller's
// text lives, and tells blank lines from others.
QList<QStringView> TextLines::split(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A line end at the very end opens no further line: "a\n" gives one view, "a\n\n" gives "a"
    // and an empty one, and an empty text gives none.
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

// An empty line counts as blank.
bool TextLines::isBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!c.isSpace())
            return false;
    }
    return true;
}
