// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preferences_file.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

// The stored file could not be loaded; the next obtain() tries again.
class PreferencesLoadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A key holds a value of another type than the one asked for.
class PreferencesTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The entries could not be saved. They stay in memory, and the next write tries
// to save all of them again.
class PreferencesWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The one per-user key-value store behind every persistent value of the
// application. Values are typed (a boolean, a text or a list of texts) and are
// read at once from the loaded entries; writes and removals are seen by every
// later read at once and complete asynchronously once they are on disk.
//
// The entries live in one JSON object in defaultFilePath() (PreferencesFile).
// An entry of another type than the application reads under its key is set
// aside beside the file and starts empty; keys it does not know are kept. Every save replaces
// the whole file atomically (QSaveFile), so a crash leaves either the old or the
// new file, never a mix. Writes made in one event-loop turn share one save.
class PreferencesStore : public QObject
{
    Q_OBJECT
public:
    // A boolean, a text, a list of texts, or a value under a key the
    // application does not know, kept as the file held it.
    using Value = PreferencesFile::Value;

    // The application's store. The first call loads the stored entries; calls made
    // meanwhile wait for that load and get the same store. A failed load fails the
    // waiting calls with PreferencesLoadError, and the next call loads again.
    // Every call gets a future of its own, which finishes on a later event-loop
    // turn, never inside the call.
    static QFuture<PreferencesStore *> obtain();

    // The file the application's store lives in (per-user application data).
    static QString defaultFilePath();

    // Reads: absent for a key never written or removed. A value of another type
    // throws PreferencesTypeError. A list is the caller's own copy.
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QString> getString(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    bool contains(const QString &key) const;

    // Writes and removals: seen by every later read at once; the future finishes
    // (on a later event-loop turn) once a file holding the change is saved, or
    // fails with PreferencesWriteError.
    QFuture<void> setBool(const QString &key, bool value);
    QFuture<void> setString(const QString &key, const QString &value);
    QFuture<void> setStringList(const QString &key, const QStringList &value);
    QFuture<void> remove(const QString &key);

    // For tests: forget the shared store (after saving its pending writes),
    // so that the next obtain() loads from disk again.
    static void discardShared();

    // Runs the event loop until every obtain and write started so far has reached
    // the disk (or the time is up). The application calls it once its window has
    // closed, so that what was written at the last moment is not lost.
    static void settle(int timeoutMs = 3000);

private:
    explicit PreferencesStore(QString filePath, PreferencesFile::Entries entries);

    static void _deliverObtained();
    static PreferencesStore *_load(const QString &filePath);
    QFuture<void> _set(const QString &key, Value value);
    QFuture<void> _scheduleSave();
    void _save();
    void _writeFile() const;

    QString _filePath;
    PreferencesFile::Entries _entries;
    std::vector<QPromise<void>> _unsaved; // writes waiting for the next save
    bool _saveScheduled = false;
};
