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

// The figure in kB of a "<field>: <n> kB" line of a /proc file; -1 when unreadable.
inline qint64 procFieldKb(const QString &path, const QByteArray &field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = field + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The process's resident memory in kB, as /proc/self/status reports it; -1 when unreadable.
inline qint64 residentKb()
{
    return procFieldKb(QStringLiteral("/proc/self/status"), "VmRSS");
}

// The process's proportional memory (Pss) in kB: its resident pages, each shared
// page divided among the processes that map it; -1 when unreadable.
inline qint64 proportionalKb()
{
    return procFieldKb(QStringLiteral("/proc/self/smaps_rollup"), "Pss");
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
