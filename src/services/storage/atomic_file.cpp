// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString randomSuffix()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return suffix;
}

// A new temporary beside the target, opened for writing; -1 with errno set.
int openTemporary(const QString &target, QString &temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = target + QLatin1String(temporaryMarker) + randomSuffix();
        const int fd = ::open(QFile::encodeName(temporaryPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the temporary completely and syncs it. Returns why it failed, or an
// empty string; the descriptor is closed either way.
QString fillTemporary(int fd, const Writer &write)
{
    // fchmod: the mode given to open() is cut by the umask, possibly below 0600.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    QString failure;
    {
        QFile file;
        // Unbuffered: a failed write reports at once, not at a later flush.
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            failure = file.errorString();
        else if (!write(file) || file.error() != QFileDevice::NoError)
            failure = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("writing failed");
    }
    if (failure.isEmpty() && ::fsync(fd) != 0)
        failure = systemError(errno);
    if (::close(fd) != 0 && failure.isEmpty())
        failure = systemError(errno);
    return failure;
}

} // namespace

namespace {

// The new bytes in a synced temporary beside path. Returns why it failed, or an
// empty string with the temporary's path set.
QString writeTemporary(const QString &path, const Writer &write, QString &temporary)
{
    if (QString error = makeFolder(QFileInfo(path).absolutePath()); !error.isEmpty())
        return error;
    const int fd = openTemporary(path, temporary);
    if (fd < 0)
        return systemError(errno);
    QString failure = fillTemporary(fd, write);
    if (!failure.isEmpty())
        ::unlink(QFile::encodeName(temporary).constData());
    return failure;
}

} // namespace

QString replace(const QString &path, const Writer &write)
{
    QString temporary;
    if (QString failure = writeTemporary(path, write, temporary); !failure.isEmpty())
        return failure;
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString failure = systemError(errno);
        ::unlink(QFile::encodeName(temporary).constData());
        return failure;
    }
    syncFolder(QFileInfo(path).absolutePath());
    return {};
}

QString create(const QString &path, const QByteArray &contents)
{
    QString temporary;
    const QString failure = writeTemporary(
        path, [&contents](QIODevice &device) { return device.write(contents) == contents.size(); }, temporary);
    if (!failure.isEmpty())
        return failure;
    // link() rather than rename(): it fails instead of replacing a file that
    // appeared under the name meanwhile.
    const bool linked =
        ::link(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
    const QString linkFailure = linked ? QString() : systemError(errno);
    ::unlink(QFile::encodeName(temporary).constData());
    if (linked)
        syncFolder(QFileInfo(path).absolutePath());
    return linkFailure;
}

QString makeFolder(const QString &path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    struct stat info;
    if (::stat(QFile::encodeName(absolute).constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? QString() : QStringLiteral("%1 is not a folder").arg(absolute);
    if (errno != ENOENT)
        return systemError(errno);
    const QString parent = QFileInfo(absolute).absolutePath();
    if (parent != absolute) {
        if (QString error = makeFolder(parent); !error.isEmpty())
            return error;
    }
    if (::mkdir(QFile::encodeName(absolute).constData(), S_IRWXU) != 0)
        return errno == EEXIST ? QString() : systemError(errno);
    // The mode given to mkdir() is cut by the umask.
    ::chmod(QFile::encodeName(absolute).constData(), S_IRWXU);
    return {};
}

} // namespace AtomicFile
