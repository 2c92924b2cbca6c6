// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include "console.h"
#include "preferences_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QThread>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr int handOverTimeoutMs = 1000;

QString currentUser()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : SingleInstance(defaultServerName(), parent) {}

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), _serverName(serverName), _lock(QDir::tempPath() + QLatin1Char('/') + serverName + ".lock")
{
    // Only a lock whose process has gone counts as stale, however old it is.
    _lock.setStaleLockTime(0);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstance::_acceptConnections);
    connect(this, &SingleInstance::activationRequested, this, &SingleInstance::_raiseWindows);
}

QString SingleInstance::defaultServerName()
{
    const QByteArray key = (currentUser() + QLatin1Char(':') + PreferencesStore::defaultFilePath()).toUtf8();
    return QStringLiteral("brevia-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool SingleInstance::claim()
{
    // The lock decides who is first, even when two launches race; the socket
    // only carries the request to come to the front.
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (_lock.tryLock(0)) {
            // A socket file left behind by a crashed instance would make listen() fail.
            QLocalServer::removeServer(_serverName);
            _server.setSocketOptions(QLocalServer::UserAccessOption);
            if (!_server.listen(_serverName))
                qWarning().noquote() << "Cannot listen for later launches:" << _server.errorString();
            return true;
        }
        if (_handOver())
            break;
        // The lock's holder is alive but not listening yet: it is just starting.
        QThread::msleep(100);
    }
    Console::writeLine(QStringLiteral("Brevia is already running; bringing its window to the front."));
    return false;
}

bool SingleInstance::_handOver() const
{
    QLocalSocket socket;
    socket.connectToServer(_serverName);
    if (!socket.waitForConnected(handOverTimeoutMs))
        return false;
    // Someone listens, so the first instance is alive; the connection itself is
    // the request to come to the front.
    socket.write("raise\n");
    socket.waitForBytesWritten(handOverTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(handOverTimeoutMs);
    return true;
}

void SingleInstance::_acceptConnections()
{
    while (QLocalSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        emit activationRequested();
    }
}

void SingleInstance::_raiseWindows()
{
    // The application may be a QCoreApplication, which has no windows.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
    }
}
