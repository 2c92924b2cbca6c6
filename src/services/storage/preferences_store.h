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
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// The stored file could not be read because the device failed; the next
// obtain() tries again.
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

// The entries could not be saved. They stay in memory, and the next write (or
// a retry a little later) tries to save all of them again.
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
// aside beside the file and starts empty; keys it does not know are kept.
// Every save replaces the whole file atomically (AtomicFile), so a crash or a
// full disk leaves either the old or the new file, never a mix. Writes made in
// one event-loop turn share one save.
//
// Loading and saving run on a worker thread, so that a large record never holds
// up the window (and a termination signal is still heard); what they find is
// handed back on the event loop. The entries themselves are only touched on the
// thread that obtains the store; a save writes a copy of them, which implicit
// sharing makes cheap.
//
// When saving fails, or cannot happen at all (the file's place holds something
// else than a file, the file is too large or cannot be read, another instance
// owns it, there is no home folder), the entries stay in memory, the file is
// left exactly as it was, and saveProblem() says why until a save succeeds.
class PreferencesStore : public QObject
{
    Q_OBJECT
public:
    // A boolean, a text, a list of texts, or a value under a key the
    // application does not know, kept as the file held it.
    using Value = PreferencesFile::Value;

    // The largest file the store reads. A larger one is left alone, and the
    // application runs without saving.
    static constexpr qint64 maxFileSize = qint64(64) * 1024 * 1024;

    // The application's store. The first call loads the stored entries; calls made
    // meanwhile wait for that load and get the same store. A load that fails
    // because the device failed fails the waiting calls with PreferencesLoadError,
    // and the next call loads again. Every call gets a future of its own, which
    // finishes on a later event-loop turn, never inside the call.
    static QFuture<PreferencesStore *> obtain();

    // The file the application's store lives in: preferences.json in the per-user
    // application data folder ($XDG_DATA_HOME, or ~/.local/share, then
    // Brevia/Brevia). Empty when neither gives an absolute folder: there is then
    // nowhere to keep anything, rather than a folder made up under /.
    static QString defaultFilePath();

    // Decides, before each save, whether this process may write the file: an
    // empty answer lets the save go ahead, any other is the reason it may not.
    // The application passes its single-instance lock; tests leave it unset.
    using SaveGate = std::function<QString()>;
    static void setSaveGate(SaveGate gate);

    // Reads: absent for a key never written or removed. A value of another type
    // throws PreferencesTypeError; one kept in the file because it could not be
    // set aside reads as absent. A list is the caller's own copy.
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

    // Why the entries cannot be saved now, in a sentence; empty while saving works.
    QString saveProblem() const { return _saveProblem; }
    // True while some change is only in memory because its save failed.
    bool hasUnsavedChanges() const { return _unsavedChanges; }
    // Saves once more now, after a failure (a retry also follows by itself).
    void retrySave();

    // For tests: forget the shared store (after saving its pending writes),
    // so that the next obtain() loads from disk again.
    static void discardShared();

    // Runs the event loop until every obtain and write started so far has reached
    // the disk (or the time is up). The application calls it once its window has
    // closed, so that what was written at the last moment is not lost.
    static void settle(int timeoutMs = 3000);

    // How long after a failed save the store tries again by itself.
    static constexpr int retryIntervalMs = 15000;

Q_SIGNALS:
    void saveProblemChanged();
    void unsavedChangesChanged();

private:
    struct Loaded;

    PreferencesStore(QString filePath, PreferencesFile::Entries entries, QString refusal);

    static void _deliverObtained();
    static void _finishLoad(Loaded loaded);
    static Loaded _load(const QString &filePath);
    QFuture<void> _set(const QString &key, Value value);
    QFuture<void> _scheduleSave();
    void _save();
    void _saved(std::vector<QPromise<void>> &batch, const QString &error);
    void _setSaveProblem(const QString &problem);
    void _setUnsavedChanges(bool unsaved);
    bool _busy() const { return _saveScheduled || _writing; }

    QString _filePath;   // where saves go: the file, or the file a link names
    PreferencesFile::Entries _entries;
    QString _refusal;    // why this store never saves; empty when it may
    std::vector<QPromise<void>> _unsaved; // writes waiting for the next save
    bool _saveScheduled = false;
    bool _writing = false;
    bool _unsavedChanges = false;
    QString _saveProblem;
    QTimer _retry;
};
