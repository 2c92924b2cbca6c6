// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "decoded.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// The file the preferences store keeps its entries in: one JSON object in
// UTF-8 whose values are booleans, texts and lists of texts, e.g.
// {"is_dark_mode":true,"current_quiz_state":"{…}","quiz_attempts":["{…}","{…}"]}
namespace PreferencesFile {

// A value the application does not read, under a key it does not know (as a
// newer version might write): kept as the JSON text the file held and written
// back as it was.
struct RawJson
{
    QByteArray text;
    friend bool operator==(const RawJson &, const RawJson &) = default;
};

using Value = std::variant<bool, QString, QStringList, RawJson>;
using Entries = QHash<QString, Value>;

// A value of another type than the application reads under its key, as the
// file held it. The entry is left out of the entries.
struct Misfit
{
    QString key;
    QByteArray value;
    friend bool operator==(const Misfit &, const Misfit &) = default;
};

struct Contents
{
    Entries entries;
    QList<Misfit> misfits;
};

// Why a file gives no entries at all.
enum class ReadProblem {
    None,
    NotOneObject, // not one JSON object in valid UTF-8, or nested beyond any stored value
    DeviceFailed,
};

// The type each key of the application holds (StoreKeys); other keys hold
// what they hold.
[[nodiscard]] bool hasExpectedType(const QString &key, const Value &value);

// Reads the device from its start; it must allow seeking back (a file or a
// buffer), because a misfit or raw value is copied from it as it was written.
[[nodiscard]] Decoded<Contents, ReadProblem> read(QIODevice &device);

// Writes the entries as one compact JSON object; false if the device failed.
// A lone surrogate in a text is written as "?", as Qt's UTF-8 encoder replaces it.
[[nodiscard]] bool write(const Entries &entries, QIODevice &device);

} // namespace PreferencesFile
