// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Seeds the application's store for a benchmark program (not the frame probe,
// which links no application code).

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "preferences_file.h"
#include "preferences_store.h"
#include "store_keys.h"
#include "stored_attempt.h"

namespace BenchSupport {

// Replaces the store the application reads with the given JSON text; the
// application's name must be set first, as it names the folder.
inline void writeStore(const QByteArray &json)
{
    const QString path = PreferencesStore::defaultFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile store(path);
    if (!store.open(QIODevice::WriteOnly | QIODevice::Truncate) || store.write(json) != json.size())
        qFatal("cannot write the store");
}

// The store of a user with the theme choice and the finished quizzes, written
// as the application writes them.
inline void writeStore(bool dark, const QList<QuizAttempt> &attempts)
{
    QStringList texts;
    texts.reserve(attempts.size());
    for (const QuizAttempt &attempt : attempts)
        texts.append(StoredAttempt::encode(attempt));
    const PreferencesFile::Entries entries{{StoreKeys::darkMode.name, dark}, {StoreKeys::attempts.name, texts}};
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !PreferencesFile::write(entries, buffer))
        qFatal("cannot write the store's text");
    writeStore(buffer.data());
}

// A finished quiz dated by its local time as the record writes it, "2026-12-10T09:15:00.000".
inline QuizAttempt attemptAt(const QString &subject, qint64 score, qint64 total, const QString &localTime,
                             std::chrono::seconds spent)
{
    const std::optional<Timestamp> at = StoredTimestamp::parse(localTime);
    if (!at)
        qFatal("not a stored timestamp");
    return QuizAttempt{subject, score, total, *at, spent};
}

} // namespace BenchSupport
