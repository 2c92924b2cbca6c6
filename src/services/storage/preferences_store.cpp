// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_store.h"

#include "atomic_file.h"
#include "console.h"
#include "set_aside.h"
#include "preferences_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a load found, handed from the worker to the event loop.
struct PreferencesStore::Loaded
{
    // Where saves will go: the target if the requested path is a link. The console lines name the
    // requested path.
    QString filePath;
    PreferencesFile::Entries entries;
    // With a refusal there is still a store, which works in memory; with a failure there is none.
    QString refusal;       // why the store must not save
    QStringList lines;     // console lines, written on the event loop
    bool saveNow = false;  // entries were set aside and must leave the file
    std::optional<std::string> failure; // the device failed: the next obtain tries again
};

namespace {

// The one store of the process and the requests for it. No lock guards it, so it belongs to the
// event loop's thread; the worker functions must not touch it.
struct Shared
{
    PreferencesStore *store = nullptr;
    // Requests waiting for the next delivery. Each has its own promise, because a
    // QFuture carries one continuation only.
    std::vector<QPromise<PreferencesStore *>> waiting;
    // This flag and `loading` keep at most one delivery or load under way, so that two requests
    // cannot create two stores.
    bool deliveryScheduled = false;
    bool loading = false;
    // Asked before each save and once after a load. An empty answer allows saving, any other is
    // the reason against it; an unset gate allows it too.
    PreferencesStore::SaveGate gate;
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

// Queued even when the caller is already on the context's thread, so the work starts only after
// the current call has returned. It is dropped if the context is destroyed first.
void runLater(QObject *context, std::function<void()> work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotSaveLine(const QString &filePath, const QString &reason)
{
    return QStringLiteral("Brevia cannot save its data in %1: %2. What changes stays in memory and is saved once "
                          "that works.")
        .arg(filePath.isEmpty() ? QStringLiteral("a file") : filePath, reason);
}

// Nothing for a missing key, the value for a matching type, an exception for a caller that asks
// for the wrong one: getString() on a stored `true` throws PreferencesTypeError.
template<typename T>
std::optional<T> typedValue(const QHash<QString, PreferencesStore::Value> &entries, const QString &key,
                            const char *typeName)
{
    const auto it = entries.constFind(key);
    if (it == entries.constEnd())
        return std::nullopt;
    if (const T *value = std::get_if<T>(&it.value()))
        return *value;
    // A value of another type under a key of the application that could not be
    // set aside stays in the file as it was, and reads as nothing stored.
    if (std::holds_alternative<PreferencesFile::RawJson>(it.value())
        && !PreferencesFile::hasExpectedType(key, it.value()))
        return std::nullopt;
    throw PreferencesTypeError("The preference \"" + key.toStdString() + "\" is not " + typeName);
}

// An absolute folder from the environment, or nothing: the base-directory rules
// say that a relative one is ignored.
QString absoluteFolder(const char *variable)
{
    const QString folder = qEnvironmentVariable(variable);
    // An unset variable reads as an empty text, which is not absolute, so it gives nothing as
    // well.
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

QString fileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("no regular file");
}

} // namespace

PreferencesStore::PreferencesStore(QString filePath, PreferencesFile::Entries entries, QString refusal)
    : _filePath(std::move(filePath)), _entries(std::move(entries)), _refusal(std::move(refusal))
{
    // Each failed save starts the timer anew, so the attempts end by themselves after a success. A
    // timer still running then fires into retrySave(), which finds nothing unsaved.
    _retry.setSingleShot(true);
    _retry.setInterval(retryIntervalMs);
    connect(&_retry, &QTimer::timeout, this, &PreferencesStore::retrySave);
}

QString PreferencesStore::defaultFilePath()
{
    QString folder;
    // In test mode the folder comes from Qt's own test location, so that the environment cannot
    // lead a test to the user's real data.
    if (QStandardPaths::isTestModeEnabled()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    } else {
        folder = absoluteFolder("XDG_DATA_HOME");
        if (folder.isEmpty()) {
            const QString home = absoluteFolder("HOME");
            if (home.isEmpty())
                return {};
            folder = home + QStringLiteral("/.local/share");
        }
        // With HOME=/home/u, organization A and application B the result is
        // /home/u/.local/share/A/B/preferences.json; an empty name adds no folder level.
        for (const QString &part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
            if (!part.isEmpty())
                folder += QLatin1Char('/') + part;
        }
    }
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/preferences.json");
}

void PreferencesStore::setSaveGate(SaveGate gate)
{
    shared().gate = std::move(gate);
}

// Even when the store exists the future is finished from the event loop, so a continuation never
// runs inside this call. A request made during a load schedules nothing, because _finishLoad()
// serves everyone waiting.
QFuture<PreferencesStore *> PreferencesStore::obtain()
{
    Shared &state = shared();
    QPromise<PreferencesStore *> promise;
    promise.start();
    QFuture<PreferencesStore *> future = promise.future();
    state.waiting.push_back(std::move(promise));
    if (!state.deliveryScheduled && !state.loading) {
        state.deliveryScheduled = true;
        runLater(QCoreApplication::instance(), &PreferencesStore::_deliverObtained);
    }
    return future;
}

void PreferencesStore::_deliverObtained()
{
    Shared &state = shared();
    state.deliveryScheduled = false;
    if (state.store) {
        // Taken out of the shared state first: finishing a promise can run a continuation that
        // calls obtain() and adds to `waiting` during the loop.
        std::vector<QPromise<PreferencesStore *>> waiting = std::move(state.waiting);
        state.waiting.clear();
        for (QPromise<PreferencesStore *> &promise : waiting) {
            promise.addResult(state.store);
            promise.finish();
        }
        return;
    }
    // Set before the worker starts, so that requests from here on wait for this load. The
    // continuation names the application as its context, which brings the result back to the event
    // loop.
    state.loading = true;
    QtConcurrent::run(&PreferencesStore::_load, defaultFilePath())
        .then(QCoreApplication::instance(), [](Loaded loaded) { _finishLoad(std::move(loaded)); });
}

void PreferencesStore::_finishLoad(Loaded loaded)
{
    Shared &state = shared();
    state.loading = false;
    for (const QString &line : std::as_const(loaded.lines))
        Console::writeLine(line);
    std::vector<QPromise<PreferencesStore *>> waiting = std::move(state.waiting);
    state.waiting.clear();
    // No store is created, so `state.store` stays null and the next obtain() reads the file again.
    // Everyone waiting gets the same exception.
    if (loaded.failure) {
        const auto error = std::make_exception_ptr(PreferencesLoadError(*loaded.failure));
        for (QPromise<PreferencesStore *> &promise : waiting) {
            promise.setException(error);
            promise.finish();
        }
        return;
    }
    // The entries are moved, but the path and the refusal are copied, because both are used again
    // below.
    state.store = new PreferencesStore(loaded.filePath, std::move(loaded.entries), loaded.refusal);
    // Said at once when saving is known to be impossible, not first at a save.
    const QString refusal = !loaded.refusal.isEmpty() ? loaded.refusal : state.gate ? state.gate() : QString();
    // A refusal from the load stays with the store for good. One from the gate is only announced
    // here and asked for again at each save.
    if (!refusal.isEmpty()) {
        Console::writeLine(cannotSaveLine(loaded.filePath, refusal));
        // Also keeps the console quiet later: _saved() writes a line only when the reason differs
        // from this one.
        state.store->_setSaveProblem(refusal);
    } else if (loaded.saveNow) {
        state.store->_scheduleSave(); // so that the next start does not set the same value aside again
    }
    for (QPromise<PreferencesStore *> &promise : waiting) {
        promise.addResult(state.store);
        promise.finish();
    }
    // Requests made while the file was read.
    if (!state.waiting.empty() && !state.deliveryScheduled) {
        state.deliveryScheduled = true;
        runLater(QCoreApplication::instance(), &PreferencesStore::_deliverObtained);
    }
}

// Runs on a worker thread: touches the file system and nothing shared.
PreferencesStore::Loaded PreferencesStore::_load(const QString &path)
{
    // There are three ways out: entries, possibly none, that may be saved; a refusal, where saving
    // would harm or miss what is on the disk; and a failure, after which the load can be tried
    // again.
    Loaded loaded;
    loaded.filePath = path;
    if (path.isEmpty()) {
        loaded.refusal = QStringLiteral("no home folder is set (HOME), so there is no place to keep them");
        return loaded;
    }
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info;
    // lstat looks at the link itself rather than its target, so that a broken link is not taken
    // for a missing file. A missing file is an ordinary first start: no entries and no refusal.
    if (::lstat(encoded.constData(), &info) != 0) {
        if (errno != ENOENT)
            loaded.refusal = QStringLiteral("%1 cannot be read: %2").arg(path, systemError(errno));
        return loaded;
    }
    if (S_ISLNK(info.st_mode)) {
        // A link is followed, so that a store kept elsewhere on purpose stays there.
        const QString target = QFileInfo(path).canonicalFilePath();
        // Empty when the target does not exist. Starting empty here would treat a store on an
        // absent drive as a new one.
        if (target.isEmpty()) {
            loaded.refusal = QStringLiteral("%1 is a link to %2, which does not exist")
                                 .arg(path, QFileInfo(path).symLinkTarget());
            return loaded;
        }
        // Later saves replace the target, so the link itself survives them.
        loaded.filePath = target;
    }

    // Opened without blocking, so that a named pipe in the file's place cannot
    // hold up the start; only a regular file is read.
    const int fd = ::open(QFile::encodeName(loaded.filePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        loaded.refusal = QStringLiteral("%1 cannot be read: %2").arg(path, systemError(errno));
        return loaded;
    }
    QFile file;
    // Asked of the open descriptor and not of the path, so the file examined is the one read, even
    // if the name has come to mean another file in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        loaded.refusal = QStringLiteral("%1 is %2, not the file Brevia keeps its data in").arg(path, fileKind(info.st_mode));
        return loaded;
    }
    // A file of exactly the limit is still read. The sizes in the message are whole megabytes
    // rounded down.
    if (info.st_size > maxFileSize) {
        ::close(fd);
        loaded.refusal = QStringLiteral("%1 is %2 MB, larger than the %3 MB Brevia reads; it was left as it is")
                             .arg(path)
                             .arg(info.st_size / (1024 * 1024))
                             .arg(maxFileSize / (1024 * 1024));
        return loaded;
    }
    // From a successful open on, the QFile owns the descriptor and closes it. Until then each way
    // out has to close it by hand.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        loaded.failure = "Cannot open " + path.toStdString() + ": " + file.errorString().toStdString();
        return loaded;
    }
    auto contents = PreferencesFile::read(file);
    // A device error says nothing about the content, so the file is left in place for another try.
    // Only content that was read and is not usable gets moved away.
    switch (contents.problem) {
    case PreferencesFile::ReadProblem::DeviceFailed:
        loaded.failure = "Cannot read " + path.toStdString() + ": " + file.errorString().toStdString();
        return loaded;
    case PreferencesFile::ReadProblem::NotOneObject: {
        file.close();
        // Kept beside the store, so that nothing the user had is lost when the
        // store starts again from empty.
        const QString backup = SetAside::freeName(loaded.filePath);
        // If the rename fails, the unreadable file is still the only copy, and a save would
        // overwrite it; hence the refusal.
        if (!QFile::rename(loaded.filePath, backup)) {
            loaded.refusal = QStringLiteral("%1 could not be read and could not be set aside").arg(path);
            return loaded;
        }
        loaded.lines.append(QStringLiteral("The preferences file %1 could not be read; it was kept as %2 and the "
                                           "preferences start empty.")
                                .arg(path, backup));
        return loaded;
    }
    case PreferencesFile::ReadProblem::None:
        break;
    }

    // An entry of another type is set aside on its own; the others stay. One that
    // cannot be set aside stays in the file until it can be.
    loaded.entries = std::move(contents->entries);
    for (const PreferencesFile::Misfit &misfit : std::as_const(contents->misfits)) {
        // The key becomes part of the name, as in preferences.json.quiz_attempts, so that values
        // of different keys stay recognisable.
        const QString backup = SetAside::freeName(loaded.filePath + QLatin1Char('.') + misfit.key);
        if (const QString error = AtomicFile::create(backup, misfit.value); !error.isEmpty()) {
            // Put back as raw JSON, so that the next save writes the value out again instead of
            // dropping it. typedValue() reads it as nothing stored until the key is set.
            loaded.entries.insert(misfit.key, PreferencesFile::RawJson{misfit.value});
            loaded.lines.append(QStringLiteral("The preference \"%1\" in %2 held a value of another type and could "
                                               "not be set aside (%3); it stays in the file and starts empty.")
                                    .arg(misfit.key, path, error));
            continue;
        }
        // The value now exists in its own file as well. Only a save without it takes it out of the
        // preferences file.
        loaded.saveNow = true;
        loaded.lines.append(QStringLiteral("The preference \"%1\" in %2 held a value of another type; it was kept "
                                           "as %3 and starts empty.")
                                .arg(misfit.key, path, backup));
    }
    return loaded;
}

// Gives pending saves up to 30 seconds, then deletes the store. Pointers handed out earlier are
// invalid afterwards, and the next obtain() loads the file again.
void PreferencesStore::discardShared()
{
    settle(30000);
    Shared &state = shared();
    delete state.store;
    state.store = nullptr;
}

// Runs the event loop until no delivery, load or save is pending, or the time is up. It returns
// the same way in both cases, so a caller cannot take the return as proof that everything was
// saved.
void PreferencesStore::settle(int timeoutMs)
{
    const Shared &state = shared();
    const auto busy = [&state] {
        return state.deliveryScheduled || state.loading || !state.waiting.empty()
               || (state.store && state.store->_busy());
    };
    QDeadlineTimer deadline(timeoutMs);
    // Waits for events without spinning; the tick ends each wait in time.
    QEventLoop loop;
    QTimer tick;
    // The wait below blocks until an event comes. Without the tick an idle loop would never get to
    // look at the deadline.
    tick.start(20);
    while (busy() && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// The getters read the entries in memory, so a value is visible as soon as it is set, before and
// even without a successful save.
std::optional<bool> PreferencesStore::getBool(const QString &key) const
{
    return typedValue<bool>(_entries, key, "a boolean");
}

std::optional<QString> PreferencesStore::getString(const QString &key) const
{
    return typedValue<QString>(_entries, key, "a text");
}

std::optional<QStringList> PreferencesStore::getStringList(const QString &key) const
{
    return typedValue<QStringList>(_entries, key, "a list of texts");
}

// True also for a value of another type that was left in the file, although the getters give
// nothing for it.
bool PreferencesStore::contains(const QString &key) const
{
    return _entries.contains(key);
}

// The setters change the memory at once. Their future finishes with the save that includes the
// change, and carries a PreferencesWriteError if that fails; the value stays in memory either way.
QFuture<void> PreferencesStore::setBool(const QString &key, bool value)
{
    return _set(key, value);
}

QFuture<void> PreferencesStore::setString(const QString &key, const QString &value)
{
    return _set(key, value);
}

QFuture<void> PreferencesStore::setStringList(const QString &key, const QStringList &value)
{
    return _set(key, value);
}

QFuture<void> PreferencesStore::remove(const QString &key)
{
    _entries.remove(key);
    return _scheduleSave();
}

// Adds no promise, since nobody waits for this attempt. With a save already scheduled there is
// nothing to do, because each save writes all entries.
void PreferencesStore::retrySave()
{
    if (!_unsavedChanges || _saveScheduled)
        return;
    // _save() returns at once without this flag. If a write is running, the flag stays set and
    // that write's continuation starts the next save.
    _saveScheduled = true;
    _save();
}

QFuture<void> PreferencesStore::_set(const QString &key, Value value)
{
    _entries.insert(key, std::move(value));
    return _scheduleSave();
}

// Changes made in one turn of the event loop share a save: three setters in a row queue one
// _save() and get three futures, finished together.
QFuture<void> PreferencesStore::_scheduleSave()
{
    QPromise<void> promise;
    promise.start();
    QFuture<void> future = promise.future();
    _unsaved.push_back(std::move(promise));
    if (!_saveScheduled) {
        _saveScheduled = true;
        runLater(this, [this] { _save(); });
    }
    return future;
}

void PreferencesStore::_save()
{
    // One save at a time: writes made while one runs wait for the next.
    if (!_saveScheduled || _writing)
        return;
    // Cleared before the write starts, so that a change made meanwhile schedules a save of its
    // own; it is not in the entries copied below.
    _saveScheduled = false;
    std::vector<QPromise<void>> batch = std::move(_unsaved);
    _unsaved.clear();
    QString refusal = _refusal;
    // The gate is asked only when the load left no refusal, and anew each time, so saving resumes
    // as soon as it gives no reason.
    if (refusal.isEmpty() && shared().gate)
        refusal = shared().gate();
    if (!refusal.isEmpty()) {
        _saved(batch, refusal);
        return;
    }
    _writing = true;
    // A QPromise can only be moved; the shared pointer keeps the batch alive until the
    // continuation runs and lets the lambda be copied.
    auto pending = std::make_shared<std::vector<QPromise<void>>>(std::move(batch));
    // The worker gets its own copy of the path and entries and no pointer to the store. The copy
    // is cheap, as QHash shares its data until a setter changes it, and the write sees one
    // consistent state.
    QtConcurrent::run([filePath = _filePath, entries = _entries] {
        return AtomicFile::replace(filePath,
                                   [&entries](QIODevice &device) { return PreferencesFile::write(entries, device); });
    }).then(this, [this, pending](const QString &error) {
        // Reset before anything else, because _save() does nothing while it is set.
        _writing = false;
        _saved(*pending, error);
        // A _save() that the event loop ran during the write returned without effect and will not
        // come again, so its work is started here.
        if (_saveScheduled)
            _save();
    });
}

// Ends a batch, whether it was written or refused. The problem and the unsaved flag are updated
// before the promises finish, so a continuation already sees the new state.
void PreferencesStore::_saved(std::vector<QPromise<void>> &batch, const QString &error)
{
    const std::exception_ptr failure =
        error.isEmpty() ? nullptr : std::make_exception_ptr(PreferencesWriteError(error.toStdString()));
    if (error.isEmpty()) {
        if (!_saveProblem.isEmpty())
            Console::writeLine(QStringLiteral("Brevia saved its data in %1 again.").arg(_filePath));
        _setSaveProblem({});
        _setUnsavedChanges(false);
    } else {
        // Repeated attempts that fail for the same reason write one line in all; a new reason is
        // written again.
        if (_saveProblem != error)
            Console::writeLine(cannotSaveLine(_filePath, error));
        _setSaveProblem(error);
        _setUnsavedChanges(true);
        // A refusal from the load does not go away while the store lives, so only failed writes
        // and the gate's reasons are tried again.
        if (_refusal.isEmpty())
            _retry.start();
    }
    for (QPromise<void> &promise : batch) {
        // The promises are finished in both cases, or callers would wait forever; the exception
        // has to be stored before that.
        if (failure)
            promise.setException(failure);
        promise.finish();
    }
}

void PreferencesStore::_setSaveProblem(const QString &problem)
{
    // The signal tells of real changes only, and is sent after the new text is in place, so that a
    // slot reads the current one.
    if (problem == _saveProblem)
        return;
    _saveProblem = problem;
    Q_EMIT saveProblemChanged();
}

void PreferencesStore::_setUnsavedChanges(bool unsaved)
{
    if (unsaved == _unsavedChanges)
        return;
    _unsavedChanges = unsaved;
    Q_EMIT unsavedChangesChanged();
}
