// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preferences_store.h"
#include "store_lock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

// Keeps the application to one writer per store file. The first instance holds
// the store's lock (StoreLock, beside the file's real location) and listens on
// a local socket in the user's private runtime folder ($XDG_RUNTIME_DIR, or the
// folder Qt makes in its place, /tmp/runtime-<user>, which it checks is the
// user's own and 0700). A later launch asks the first one to raise its window
// and exits once the first has answered.
//
// When the holder of the lock does not answer (stopped, or hanging), the later
// launch still gets a window, but may not write: claim() says so, and
// mayWrite() gives the reason to the store. If the holder ends during the
// hand-over, the later launch takes the lock and runs as the first.
//
// In main, right after the application object is made:
//     SingleInstance singleInstance;
//     if (singleInstance.claim() == SingleInstance::Claim::HandedOver)
//         return 0;
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        First,      // this instance runs (and may write the store)
        HandedOver, // a running instance answered and raises its window
        ReadOnly,   // another instance holds the store and does not answer
    };

    explicit SingleInstance(const QString &storeFilePath = PreferencesStore::defaultFilePath(),
                            QObject *parent = nullptr);

    // The hand-over socket for a store: in the user's runtime folder, named after
    // the store's real path; empty when there is no private runtime folder.
    static QString serverNameFor(const QString &storeFilePath);
    QString serverName() const { return _serverName; }

    Claim claim();

    // Empty when this process may write the store now; otherwise why not. The
    // lock is tried again each time, so a store whose folder could not be locked
    // at start is written once it can be.
    QString mayWrite();

Q_SIGNALS:
    // A later launch asked this instance to bring its window to the front. The
    // application's top-level windows are raised as well.
    void activationRequested();

private:
    enum class HandOver { Acknowledged, NoAnswer, NobodyListens };
    HandOver _handOver() const;
    void _listen();
    void _acceptConnections();
    static void _raiseWindows();

    StoreLock _lock;
    QString _serverName;
    QString _readOnlyReason;
    QLocalServer _server;
};
