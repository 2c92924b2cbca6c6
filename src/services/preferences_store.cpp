// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_store.h"

#include "console.h"
#include "preferences_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

struct Shared
{
    PreferencesStore *store = nullptr;
    // Requests waiting for the next delivery. Each has its own promise, because a
    // QFuture carries one continuation only.
    std::vector<QPromise<PreferencesStore *>> waiting;
    bool deliveryScheduled = false;
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

void runLater(QObject *context, std::function<void()> work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// A free name beside the store for what is set aside: the stem, dated, and
// numbered when that name is taken.
QString backupPath(const QString &stem)
{
    const QString dated = stem + QStringLiteral(".broken-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    QString backup = dated;
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = dated + QLatin1Char('-') + QString::number(n);
    return backup;
}

// Keeps an unreadable file beside the store so that nothing the user had is
// lost when the store starts again from empty.
QString keepAsBackup(const QString &filePath)
{
    const QString backup = backupPath(filePath);
    if (!QFile::rename(filePath, backup))
        return {};
    return backup;
}

// Keeps the value of an entry that has another type than the application reads
// beside the store, so that the entry can start again from empty.
QString keepEntryAsBackup(const QString &filePath, const PreferencesFile::Misfit &misfit)
{
    const QString backup = backupPath(filePath + QLatin1Char('.') + misfit.key);
    QFile file(backup);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(misfit.value) != misfit.value.size()
        || !file.flush())
        return {};
    return backup;
}

// QSaveFile syncs the file itself; the rename is only durable once its
// directory is synced as well.
void syncDirectory(const QString &directory)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(directory);
#endif
}

template<typename T>
std::optional<T> typedValue(const QHash<QString, PreferencesStore::Value> &entries, const QString &key,
                            const char *typeName)
{
    const auto it = entries.constFind(key);
    if (it == entries.constEnd())
        return std::nullopt;
    if (const T *value = std::get_if<T>(&it.value()))
        return *value;
    throw PreferencesTypeError("The preference \"" + key.toStdString() + "\" is not " + typeName);
}

} // namespace

PreferencesStore::PreferencesStore(QString filePath, PreferencesFile::Entries entries)
    : _filePath(std::move(filePath)), _entries(std::move(entries))
{
}

QString PreferencesStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/preferences.json");
}

QFuture<PreferencesStore *> PreferencesStore::obtain()
{
    Shared &state = shared();
    QPromise<PreferencesStore *> promise;
    promise.start();
    QFuture<PreferencesStore *> future = promise.future();
    state.waiting.push_back(std::move(promise));
    if (!state.deliveryScheduled) {
        state.deliveryScheduled = true;
        runLater(QCoreApplication::instance(), &PreferencesStore::_deliverObtained);
    }
    return future;
}

void PreferencesStore::_deliverObtained()
{
    Shared &state = shared();
    state.deliveryScheduled = false;
    std::vector<QPromise<PreferencesStore *>> waiting = std::move(state.waiting);
    state.waiting.clear();
    try {
        if (!state.store)
            state.store = _load(defaultFilePath());
        for (QPromise<PreferencesStore *> &promise : waiting) {
            promise.addResult(state.store);
            promise.finish();
        }
    } catch (const PreferencesLoadError &) {
        const std::exception_ptr error = std::current_exception();
        for (QPromise<PreferencesStore *> &promise : waiting) {
            promise.setException(error);
            promise.finish();
        }
    }
}

PreferencesStore *PreferencesStore::_load(const QString &filePath)
{
    QFile file(filePath);
    if (!file.exists())
        return new PreferencesStore(filePath, {});
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw PreferencesLoadError("Cannot open " + filePath.toStdString() + ": " + file.errorString().toStdString());
    PreferencesFile::Contents contents = PreferencesFile::read(file);
    switch (contents.status) {
    case PreferencesFile::Contents::Status::ReadFailed:
        throw PreferencesLoadError("Cannot read " + filePath.toStdString() + ": " + file.errorString().toStdString());
    case PreferencesFile::Contents::Status::Unreadable: {
        file.close();
        const QString backup = keepAsBackup(filePath);
        if (backup.isEmpty())
            throw PreferencesLoadError("Cannot read " + filePath.toStdString() + " and cannot move it aside");
        Console::writeLine(QStringLiteral("The preferences file %1 could not be read; it was kept as %2 and the "
                                          "preferences start empty.")
                               .arg(filePath, backup));
        return new PreferencesStore(filePath, {});
    }
    case PreferencesFile::Contents::Status::Read:
        break;
    }

    // An entry of another type is set aside on its own; the others stay.
    for (const PreferencesFile::Misfit &misfit : std::as_const(contents.misfits)) {
        const QString backup = keepEntryAsBackup(filePath, misfit);
        if (backup.isEmpty())
            throw PreferencesLoadError("Cannot read the preference \"" + misfit.key.toStdString() + "\" in "
                                       + filePath.toStdString() + " and cannot set it aside");
        Console::writeLine(QStringLiteral("The preference \"%1\" in %2 held a value of another type; it was kept "
                                          "as %3 and starts empty.")
                               .arg(misfit.key, filePath, backup));
    }
    auto *store = new PreferencesStore(filePath, std::move(contents.entries));
    if (!contents.misfits.isEmpty())
        store->_scheduleSave(); // so that the next start does not set the same value aside again
    return store;
}

void PreferencesStore::discardShared()
{
    Shared &state = shared();
    if (!state.store)
        return;
    if (state.store->_saveScheduled)
        state.store->_save();
    delete state.store;
    state.store = nullptr;
}

void PreferencesStore::settle(int timeoutMs)
{
    const Shared &state = shared();
    const auto busy = [&state] {
        return state.deliveryScheduled || !state.waiting.empty() || (state.store && state.store->_saveScheduled);
    };
    QDeadlineTimer deadline(timeoutMs);
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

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

bool PreferencesStore::contains(const QString &key) const
{
    return _entries.contains(key);
}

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

QFuture<void> PreferencesStore::_set(const QString &key, Value value)
{
    _entries.insert(key, std::move(value));
    return _scheduleSave();
}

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
    if (!_saveScheduled)
        return;
    _saveScheduled = false;
    std::vector<QPromise<void>> batch = std::move(_unsaved);
    _unsaved.clear();
    std::exception_ptr error;
    try {
        _writeFile();
    } catch (const PreferencesWriteError &) {
        error = std::current_exception();
    }
    for (QPromise<void> &promise : batch) {
        if (error)
            promise.setException(error);
        promise.finish();
    }
}

void PreferencesStore::_writeFile() const
{
    const QString directory = QFileInfo(_filePath).absolutePath();
    if (!QDir().mkpath(directory))
        throw PreferencesWriteError("Cannot create the folder " + directory.toStdString());
    QSaveFile file(_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw PreferencesWriteError("Cannot write " + _filePath.toStdString() + ": " + file.errorString().toStdString());
    const bool written = PreferencesFile::write(_entries, file);
    if (!written || !file.commit())
        throw PreferencesWriteError("Cannot save " + _filePath.toStdString() + ": " + file.errorString().toStdString());
    syncDirectory(directory);
}
