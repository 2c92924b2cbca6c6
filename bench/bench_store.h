// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Seeds the application's store for a benchmark program (not the frame probe,
// which links no application code).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "preferences_store.h"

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

} // namespace BenchSupport
