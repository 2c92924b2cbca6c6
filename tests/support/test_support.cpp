#include "test_support.h"

#include "preferences_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace TestSupport {

void useFreshStore()
{
    QStandardPaths::setTestModeEnabled(true);
    PreferencesStore::discardShared();
    QDir(QFileInfo(PreferencesStore::defaultFilePath()).absolutePath()).removeRecursively();
}

bool writeStoreFile(const QByteArray &contents)
{
    const QString path = PreferencesStore::defaultFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

QJsonObject readStoreFile()
{
    QFile file(PreferencesStore::defaultFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace TestSupport
