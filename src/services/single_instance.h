// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// Keeps the application to one running instance per user and store, so that the
// preferences file has a single writer. The first instance holds a lock file and
// listens on a local socket; a later launch finds the lock, asks the first one
// to raise its window and is expected to exit before it touches the store.
//
// In main, right after the application object is made:
//     SingleInstance singleInstance;
//     if (!singleInstance.claim())
//         return 0;
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The default name is derived from the user and the store's file path.
    explicit SingleInstance(QObject *parent = nullptr);
    explicit SingleInstance(const QString &serverName, QObject *parent = nullptr);

    static QString defaultServerName();
    QString serverName() const { return _serverName; }

    // True: this is the first instance and now listens for later launches.
    // False: another instance is running and has been asked to come to the
    // front; a console line says so.
    bool claim();

signals:
    // A later launch asked this instance to bring its window to the front. The
    // application's top-level windows are raised as well.
    void activationRequested();

private:
    bool _handOver() const;
    void _acceptConnections();
    static void _raiseWindows();

    QString _serverName;
    QLockFile _lock;
    QLocalServer _server;
};
