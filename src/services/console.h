// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Plain diagnostic lines on standard output: no levels, no log file.
namespace Console {
void writeLine(const QString &line);
}
