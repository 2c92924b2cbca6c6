// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_lock.h"

#include "atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets one process at a time own a store file, through flock on a lock file beside it.
// tryAcquire() makes the folder, opens the lock file, asks for the lock without waiting and then
// records the process id and address, which holderPid() and holderAddress() read back from the
// file. The lock lasts as long as _fd stays open, which is until the destructor. The address has
// to be set before the lock is taken, since a call that finds it held returns without writing.
StoreLock::StoreLock(QString storeFilePath) : _storeFilePath(std::move(storeFilePath)) {}

StoreLock::~StoreLock()
{
    if (_fd >= 0)
        ::close(_fd); // drops the lock
}

QString StoreLock::canonicalStorePath(const QString &storeFilePath)
{
    if (storeFilePath.isEmpty())
        return {};
    const QFileInfo file(storeFilePath);
    if (const QString target = file.canonicalFilePath(); !target.isEmpty())
        return target;
    // canonicalFilePath() is empty for a file that does not exist yet, so the folder is resolved
    // alone and the name appended. If the folder is missing too, the absolute path serves
    // unresolved.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName();
}

QString StoreLock::lockFilePath() const
{
    const QString store = canonicalStorePath(_storeFilePath);
    return store.isEmpty() ? QString() : store + QStringLiteral(".lock");
}

StoreLock::State StoreLock::tryAcquire()
{
    if (isHeld())
        return State::Held;
    _error.clear();
    if (_storeFilePath.isEmpty()) {
        _error = QStringLiteral("there is no data folder");
        return State::Unavailable;
    }
    if (QString error = AtomicFile::makeFolder(QFileInfo(_storeFilePath).absolutePath()); !error.isEmpty()) {
        _error = error;
        return State::Unavailable;
    }
    // After HeldByOther the descriptor stays open, and the next call tries flock on it again.
    if (_fd < 0) {
        // A flock lock belongs to the open file, so a started program that inherited the
        // descriptor could keep it after this process ends; O_CLOEXEC prevents that. O_NOFOLLOW
        // makes the open fail when the lock file's name is a link.
        _fd = ::open(QFile::encodeName(lockFilePath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (_fd < 0) {
            _error = QString::fromLocal8Bit(std::strerror(errno));
            return State::Unavailable;
        }
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return State::HeldByOther;
        _error = QString::fromLocal8Bit(std::strerror(errno));
        return State::Unavailable;
    }
    _held = true;
    // For a person (and the message of a later launch): who holds it.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + _address.toUtf8() + '\n';
    // Emptying the file first keeps the tail of a longer earlier text from remaining after the new
    // one.
    if (::ftruncate(_fd, 0) != 0 || ::pwrite(_fd, holder.constData(), size_t(holder.size()), 0) != holder.size()) {
        // Only informative: the lock holds without it.
    }
    return State::Held;
}

namespace {

// The lock file's two lines, when the file is this user's own.
QList<QByteArray> holderLines(const QString &lockFilePath)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the name is a pipe; the check below
    // then turns it away.
    const int fd = ::open(QFile::encodeName(lockFilePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    struct stat info;
    QByteArray text(4096, Qt::Uninitialized);
    ssize_t length = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
        length = ::read(fd, text.data(), size_t(text.size()));
    ::close(fd);
    if (length <= 0)
        return {};
    text.truncate(length);
    return text.split('\n');
}

} // namespace

qint64 StoreLock::holderPid() const
{
    const QList<QByteArray> lines = holderLines(lockFilePath());
    bool ok = false;
    // An empty file, text that is no number and a negative number all give 0.
    const qint64 pid = lines.isEmpty() ? 0 : lines.constFirst().trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

QString StoreLock::holderAddress() const
{
    const QList<QByteArray> lines = holderLines(lockFilePath());
    // The text "4711\nname\n" splits into "4711", "name" and an empty last part, so the address is
    // at index 1.
    return lines.size() > 1 ? QString::fromUtf8(lines[1].trimmed()) : QString();
}
