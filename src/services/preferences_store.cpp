// Placeholder until the store is written: keeps the build linking.
#include "preferences_store.h"

#include <QStandardPaths>

QString PreferencesStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/preferences.json");
}

void PreferencesStore::discardShared() {}
