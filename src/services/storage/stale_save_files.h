// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A save of the store writes a temporary beside the file and renames it over the
// file; a process killed between the two leaves the temporary behind, as large
// as the store. The instance that owns the store removes them at start, once it
// holds the single-instance lock, so that no save of another process can be under
// way.
namespace StaleSaveFiles {

// True when fileName (a bare name) is a temporary of a save beside storeFileName:
// - any file's temporary as AtomicFile names it: the file's name, the marker and
//   six letters or digits ("preferences.json.brevia-save-aZ3WbX"). Every save of
//   this version is found by this rule, and no name a person gives a copy has the marker;
// - a temporary of an earlier version, which saved through QSaveFile: the store's
//   name, a dot and six ASCII letters ("preferences.json.aZqWbX"). Six letters that
//   read as a word ("backup", "BACKUP", "Backup") are left alone, since a person
//   may have named a copy that way; such a temporary had a word's shape only
//   about once in twenty saves.
bool isStaleSaveFileName(const QString &storeFileName, const QString &fileName);

// Removes the stale temporaries in the store's folder: regular files only,
// never a symbolic link, a folder or any other name. Returns the removed paths;
// writes one console line when it removed any.
QStringList removeBeside(const QString &storeFilePath);

} // namespace StaleSaveFiles
