// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// Something in a file that was not taken, at the line of the file where it
// starts (counted from 1; 0 for the file as a whole), e.g.
// {12, "two right answers (=); mark one with = and the others with ~"}.
struct ImportProblem
{
    // The reasons are English where no catalogue is installed (`brevia --check`
    // answers before there is an application) and in the window's language in it.
    Q_DECLARE_TR_FUNCTIONS(ImportProblem)

public:
    int line = 0;
    QString reason;

    // "line 12: two right answers …", or the bare reason for the whole file.
    [[nodiscard]] QString text() const
    {
        return line > 0 ? tr("line %1: %2").arg(line).arg(reason) : reason;
    }

    friend bool operator==(const ImportProblem &, const ImportProblem &) = default;
};

using ImportProblems = QList<ImportProblem>;
