// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

CapturedOutput::CapturedOutput()
{
    std::fflush(stdout);
    char path[] = "/tmp/brevia-stdout-XXXXXX";
    _captureFile = mkstemp(path);
    unlink(path);
    _savedStdout = dup(STDOUT_FILENO);
    dup2(_captureFile, STDOUT_FILENO);
}

CapturedOutput::~CapturedOutput()
{
    std::fflush(stdout);
    dup2(_savedStdout, STDOUT_FILENO);
    close(_savedStdout);
    close(_captureFile);
}

QStringList CapturedOutput::lines() const
{
    std::fflush(stdout);
    QByteArray text;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t n = pread(_captureFile, buffer, sizeof buffer, offset);
        if (n <= 0)
            break;
        text.append(buffer, n);
        offset += n;
    }
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
