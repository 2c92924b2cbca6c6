// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Files written so that a reader only ever finds the old contents or the whole
// new ones: the bytes go to a temporary beside the file, the temporary is synced,
// and only then renamed into place; the folder is synced after the rename.
//
// Every failure, including one that surfaces only when the data reaches the disk
// (a full disk often reports at the sync, not at the write), leaves the old file
// exactly as it was and removes the temporary. Files are made readable by the
// user alone (0600) and folders (0700), whatever the umask.
//
// QSaveFile is not used: it renames its temporary even when the flush inside
// commit() fails, so a small write on a full disk replaced the file with an empty
// one (QTBUG-75077).
namespace AtomicFile {

// What every temporary's name carries after the target's name:
// "preferences.json.brevia-save-Xy3kQ9". A person's copy never does.
inline constexpr char temporaryMarker[] = ".brevia-save-";

// Writes into the device given; false when writing failed.
using Writer = std::function<bool(QIODevice &device)>;

// Replaces (or creates) the file at path with what write() writes. Returns an
// empty string on success, or why it failed ("No space left on device").
[[nodiscard]] QString replace(const QString &path, const Writer &write);

// Creates a file that must not exist yet with these bytes, all of them or none:
// no empty or cut-short file is left behind on failure. Returns why it failed, or
// an empty string.
[[nodiscard]] QString create(const QString &path, const QByteArray &contents);

// Makes the folder and its missing parents, each new one readable by the user
// alone. Returns why it failed, or an empty string.
[[nodiscard]] QString makeFolder(const QString &path);

} // namespace AtomicFile
