// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include "console.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

namespace {

constexpr int connectTimeoutMs = 1000;
// How long a running instance has to answer a hand-over.
constexpr int answerTimeoutMs = 2000;
// How long a launch waits for a just-started holder to listen.
constexpr int startingTimeoutMs = 3000;
// How long a launch waits for the lock of a holder that stopped answering.
constexpr int takeOverTimeoutMs = 500;

const QByteArray raiseRequest = "raise\n";
const QByteArray answer = "ok\n";

} // namespace

SingleInstance::SingleInstance(const QString &storeFilePath, QObject *parent)
    : QObject(parent), _lock(storeFilePath), _serverName(serverNameFor(storeFilePath))
{
    _lock.setHolderAddress(_serverName);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstance::_acceptConnections);
    connect(this, &SingleInstance::activationRequested, this, &SingleInstance::_raiseWindows);
}

QString SingleInstance::serverNameFor(const QString &storeFilePath)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    const QByteArray key = StoreLock::canonicalStorePath(storeFilePath).toUtf8();
    return runtime + QStringLiteral("/brevia-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

SingleInstance::Claim SingleInstance::claim()
{
    const QDeadlineTimer starting(startingTimeoutMs);
    for (;;) {
        const StoreLock::State lock = _lock.tryAcquire();
        if (lock == StoreLock::State::Held) {
            _listen();
            return Claim::First;
        }
        const HandOver handOver = _handOver();
        if (handOver == HandOver::Acknowledged) {
            Console::writeLine(QStringLiteral("Brevia is already running; bringing its window to the front."));
            return Claim::HandedOver;
        }
        // A lock that cannot be made decides nothing; the store asks again before it saves.
        if (lock == StoreLock::State::Unavailable) {
            _listen();
            return Claim::First;
        }
        if (handOver == HandOver::NoAnswer || starting.hasExpired())
            break;
        // The holder is alive but not listening yet: it is just starting.
        QThread::msleep(100);
    }
    // The holder may have ended while it was asked; a process that ends closes
    // its socket and its lock one after the other, so the lock is given a moment.
    const QDeadlineTimer ending(takeOverTimeoutMs);
    do {
        if (_lock.tryAcquire() == StoreLock::State::Held) {
            _listen();
            return Claim::First;
        }
        QThread::msleep(20);
    } while (!ending.hasExpired());
    const qint64 pid = _lock.holderPid();
    _readOnlyReason = pid > 0
                          ? QStringLiteral("another Brevia (process %1) uses the same data and does not answer").arg(pid)
                          : QStringLiteral("another Brevia uses the same data and does not answer");
    return Claim::ReadOnly;
}

QString SingleInstance::mayWrite()
{
    if (!_readOnlyReason.isEmpty())
        return _readOnlyReason;
    switch (_lock.tryAcquire()) {
    case StoreLock::State::Held:
        return {};
    case StoreLock::State::HeldByOther:
        return QStringLiteral("another Brevia uses the same data");
    case StoreLock::State::Unavailable:
        break;
    }
    return QStringLiteral("%1 cannot be locked: %2").arg(_lock.lockFilePath(), _lock.error());
}

SingleInstance::HandOver SingleInstance::_handOver() const
{
    // The holder says where it listens, which differs from here when the two
    // were started with other runtime or temporary folders.
    QString address = _lock.holderAddress();
    if (address.isEmpty())
        address = _serverName;
    if (address.isEmpty())
        return HandOver::NobodyListens;
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(connectTimeoutMs))
        return HandOver::NobodyListens;
    socket.write(raiseRequest);
    socket.waitForBytesWritten(connectTimeoutMs);
    // Someone listens; only an answer shows that it is alive and has taken the request.
    QByteArray reply;
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!reply.contains('\n') && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState) {
        if (socket.waitForReadyRead(int(deadline.remainingTime())))
            reply += socket.readAll();
    }
    reply += socket.readAll();
    socket.abort();
    return reply.startsWith(answer) ? HandOver::Acknowledged : HandOver::NoAnswer;
}

void SingleInstance::_listen()
{
    if (_serverName.isEmpty() || _server.isListening())
        return;
    // A socket file left by a crashed instance would make listen() fail; the lock
    // says that no instance of this store is running, and the folder is the user's own.
    QLocalServer::removeServer(_serverName);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(_serverName))
        qWarning().noquote() << "Cannot listen for later launches:" << _server.errorString();
}

void SingleInstance::_acceptConnections()
{
    while (QLocalSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto serve = [this, socket] {
            if (!socket->canReadLine())
                return;
            // One request a connection, answered once it is taken.
            socket->readAll();
            Q_EMIT activationRequested();
            socket->write(answer);
            socket->flush();
        };
        connect(socket, &QLocalSocket::readyRead, this, serve);
        serve();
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
