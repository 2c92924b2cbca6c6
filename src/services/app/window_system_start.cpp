// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_start.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>

namespace {

QMutex heldMutex;
QList<WindowSystemStart::Message> held;
QtMessageHandler previousHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker locker(&heldMutex);
    if (type != QtFatalMsg) {
        held.append({type, QByteArray(context.category), text});
        return;
    }
    const QByteArray line = WindowSystemStart::failureLine(held, text).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    std::fflush(stdout);
    // Not exit(): the application object is half made, and its statics must not
    // be torn down under it.
    std::_Exit(1);
}

} // namespace

WindowSystemStart::WindowSystemStart()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

WindowSystemStart::~WindowSystemStart()
{
    qInstallMessageHandler(previousHandler);
    QList<Message> messages;
    {
        QMutexLocker locker(&heldMutex);
        messages.swap(held);
    }
    for (const Message &message : std::as_const(messages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

QString WindowSystemStart::failureLine(const QList<Message> &held, const QString &fatal)
{
    QString reason = fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
    for (const Message &message : held) {
        // The plugin loader's own warning only says that the platform failed.
        if (message.category != "qt.qpa.plugin" && message.type != QtDebugMsg && message.type != QtInfoMsg) {
            reason = message.text.trimmed();
            break;
        }
    }
    return QStringLiteral("brevia: cannot open a window: %1").arg(reason);
}
