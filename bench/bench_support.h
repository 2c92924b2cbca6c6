// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers shared by the benchmark programs and the frame probe.

#include <QByteArray>
#include <QFile>
#include <QQuickItem>
#include <QString>

#include <ctime>

namespace BenchSupport {

// A POSIX clock in nanoseconds: CLOCK_MONOTONIC for times, CLOCK_PROCESS_CPUTIME_ID
// for the CPU time of all the process's threads.
inline qint64 nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The process's resident memory in kB, as /proc/self/status reports it; -1 when unreadable.
inline qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Screens on the stack are its child items, not always its QObject children.
inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace BenchSupport
