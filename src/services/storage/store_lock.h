// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The one-writer lock of a store file: an exclusive lock (flock) held on
// "<file>.lock" beside the file's real location, for as long as this object
// lives. The kernel drops it when the process ends in any way, so there is no
// stale lock to judge: a lock file left behind, empty, with garbage in it or
// naming another machine or process locks nothing. The folder is the user's own
// (0700), so no other user can take the lock first.
class StoreLock
{
public:
    enum class State {
        Held,         // this process holds it
        HeldByOther,  // another process holds it
        Unavailable,  // the lock file cannot be made or opened (see error())
    };

    // storeFilePath as configured; the lock belongs to the file it resolves to,
    // so that another spelling of the same folder finds the same lock.
    explicit StoreLock(QString storeFilePath);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    // Takes the lock unless held already; never waits.
    State tryAcquire();
    bool isHeld() const { return _fd >= 0 && _held; }

    // The lock file, on the canonical path of the store's folder.
    QString lockFilePath() const;
    // The store's real path: links and other spellings of its folder resolved.
    static QString canonicalStorePath(const QString &storeFilePath);
    // What a holder writes into the lock file after its process id, for later
    // launches to find it by (the hand-over socket).
    void setHolderAddress(const QString &address) { _address = address; }
    // What the holder wrote into the lock file: its process id (0 if none) and
    // address. Read only from a lock file of this user's.
    qint64 holderPid() const;
    QString holderAddress() const;
    // Why the lock is unavailable.
    QString error() const { return _error; }

private:
    QString _storeFilePath;
    int _fd = -1;
    bool _held = false;
    QString _error;
    QString _address;
};
