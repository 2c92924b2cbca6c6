#include "test_support.h"

#include "preferences_store.h"

#include <QFile>
#include <QStandardPaths>

namespace TestSupport {

void useFreshStore()
{
    QStandardPaths::setTestModeEnabled(true);
    PreferencesStore::discardShared();
    QFile::remove(PreferencesStore::defaultFilePath());
}

} // namespace TestSupport
