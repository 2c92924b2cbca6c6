// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <QTest>

namespace TestSupport {

// Runs the event loop until the future has finished; false on timeout.
template<typename T>
[[nodiscard]] bool waitFor(const QFuture<T> &future, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

// Puts QStandardPaths in test mode, with a store folder of this test process
// alone (child processes it starts inherit it), so that test runs in several
// build directories at once do not share one file.
void useTestStore();

// useTestStore(), and starts every test from an empty store: the shared store
// is forgotten and its folder (with any backups) removed.
void useFreshStore();

// Writes a file with these contents, making its folder if needed.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &contents);

// Writes the store's file as it would be found at start-up.
[[nodiscard]] bool writeStoreFile(const QByteArray &contents);

// The store's file as JSON, or an empty object when it is absent or unreadable.
QJsonObject readStoreFile();

} // namespace TestSupport
