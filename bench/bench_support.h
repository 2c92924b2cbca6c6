#pragma once

// Small helpers shared by the benchmark programs and the frame probe.

#include <QByteArray>
#include <QFile>
#include <QQuickItem>
#include <QString>

namespace BenchSupport {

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
