// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_support.h"

#include "preferences_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace TestSupport {

void useTestStore()
{
    QStandardPaths::setTestModeEnabled(true);
    if (!QCoreApplication::organizationName().isEmpty())
        return;
    constexpr char variable[] = "BREVIA_TEST_STORE";
    if (qEnvironmentVariableIsEmpty(variable))
        qputenv(variable, "brevia-test-" + QByteArray::number(QCoreApplication::applicationPid()));
    QCoreApplication::setOrganizationName(qEnvironmentVariable(variable));
}

void useFreshStore()
{
    useTestStore();
    PreferencesStore::discardShared();
    const QString folder = QFileInfo(PreferencesStore::defaultFilePath()).absolutePath();
    QDir(folder).removeRecursively();
    QDir().rmdir(QFileInfo(folder).absolutePath()); // the process's own folder, once empty
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

bool writeStoreFile(const QByteArray &contents)
{
    return writeFile(PreferencesStore::defaultFilePath(), contents);
}

QJsonObject readStoreFile()
{
    QFile file(PreferencesStore::defaultFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace TestSupport
