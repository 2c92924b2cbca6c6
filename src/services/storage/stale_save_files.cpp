// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stale_save_files.h"

#include "atomic_file.h"
#include "console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace StaleSaveFiles {

namespace {

// Finds and deletes the temporaries that interrupted saves leave beside the store. removeBeside()
// lists the folder with broad wildcards and passes each bare name to isStaleSaveFileName(), which
// decides by the shape of the name alone. Contents and age play no part, so the temporary of a
// save still under way would match too.
constexpr qsizetype suffixLength = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "backup", "Backup" or "BACKUP".
bool readsAsAWord(QStringView suffix)
{
    const QStringView rest = suffix.mid(1);
    const auto restIs = [rest](bool (QChar::*test)() const) {
        return std::all_of(rest.begin(), rest.end(), [test](QChar c) { return (c.*test)(); });
    };
    // The first letter counts only when the rest is upper case: "Backup" passes by its rest
    // "ackup", "BACKUP" also needs its capital B, and "bACKUP" is no word.
    return restIs(&QChar::isLower) || (restIs(&QChar::isUpper) && suffix.front().isUpper());
}

bool isAtomicFileTemporary(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(AtomicFile::temporaryMarker));
    // Position 0 is refused like a missing marker (-1), because a file name has to stand before
    // it.
    if (marker <= 0 || fileName.size() - marker - qsizetype(std::strlen(AtomicFile::temporaryMarker)) != suffixLength)
        return false;
    const QStringView suffix = QStringView(fileName).right(suffixLength);
    return std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); });
}

} // namespace

bool isStaleSaveFileName(const QString &storeFileName, const QString &fileName)
{
    if (isAtomicFileTemporary(fileName))
        return true;
    // For "preferences.json" the size must be 16 + 1 + 6 = 23. Checking it first keeps the index
    // of the dot in range.
    if (fileName.size() != storeFileName.size() + 1 + suffixLength || !fileName.startsWith(storeFileName)
        || fileName[storeFileName.size()] != u'.')
        return false;
    const QStringView suffix = QStringView(fileName).right(suffixLength);
    return std::all_of(suffix.begin(), suffix.end(), isAsciiLetter) && !readsAsAWord(suffix);
}

QStringList removeBeside(const QString &storeFilePath)
{
    const QFileInfo store(storeFilePath);
    const QDir folder = store.absoluteDir();
    QStringList removed;
    // NoSymLinks: a link is never a temporary of the store, whatever it points at.
    if (storeFilePath.isEmpty())
        return {};
    // The patterns only narrow the listing. The second one is not tied to the store's name, so
    // temporaries of other files in the folder are found as well.
    const QFileInfoList candidates = folder.entryInfoList({store.fileName() + QStringLiteral(".*"),
                                                           QStringLiteral("*") + AtomicFile::temporaryMarker + '*'},
                                                          QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        if (!candidate.isFile() || !isStaleSaveFileName(store.fileName(), candidate.fileName()))
            continue;
        // A file that cannot be removed is left out of the result, and a later call meets it
        // again.
        if (QFile::remove(candidate.absoluteFilePath()))
            removed.append(candidate.absoluteFilePath());
    }
    if (!removed.isEmpty())
        Console::writeLine(QStringLiteral("Removed %1 unfinished save file(s) beside %2, left by an interrupted save.")
                               .arg(removed.size())
                               .arg(storeFilePath));
    return removed;
}

} // namespace StaleSaveFiles
