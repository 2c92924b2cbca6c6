#include "theme_service.h"

#include "while_alive.h"

#include <QDebug>
#include <QPromise>

#include <memory>

Theme Theme::light()
{
    Theme theme;
    theme.isDark = false;
    theme.primary = QColor::fromRgba(0xFF2196F3);
    theme.schemePrimary = QColor::fromRgba(0xFF2196F3);
    theme.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    theme.secondary = QColor::fromRgba(0xFF448AFF);
    theme.onSecondary = QColor::fromRgba(0xFF000000);
    theme.error = QColor::fromRgba(0xFFB00020);
    theme.onError = QColor::fromRgba(0xFFFFFFFF);
    theme.surface = QColor::fromRgba(0xFFF5F5F5);
    theme.onSurface = QColor::fromRgba(0xFF000000);
    theme.background = QColor::fromRgba(0xFFFFFFFF);
    theme.onBackground = QColor::fromRgba(0xFF000000);
    // The light theme leaves cards as the standard light theme draws them:
    // Material 2's white card at elevation 1.
    theme.cardColor = QColor::fromRgba(0xFFFFFFFF);
    theme.cardElevation = 1;
    return theme;
}

Theme Theme::dark()
{
    Theme theme;
    theme.isDark = true;
    theme.primary = QColor::fromRgba(0xFF2196F3);
    theme.schemePrimary = QColor::fromRgba(0xFF2196F3);
    theme.onPrimary = QColor::fromRgba(0xFF000000);
    theme.secondary = QColor::fromRgba(0xFF448AFF);
    theme.onSecondary = QColor::fromRgba(0xFF000000);
    theme.error = QColor::fromRgba(0xFFCF6679);
    theme.onError = QColor::fromRgba(0xFF000000);
    theme.surface = QColor::fromRgba(0xFF212121);
    theme.onSurface = QColor::fromRgba(0xFFFFFFFF);
    theme.background = QColor::fromRgba(0xFF121212);
    theme.onBackground = QColor::fromRgba(0xFFFFFFFF);
    theme.cardColor = QColor::fromRgba(0xFF303030);
    theme.cardElevation = 2;
    return theme;
}

ThemeService::ThemeService(QObject *parent) : QObject(parent)
{
    _loadTheme();
}

void ThemeService::_loadTheme()
{
    PreferencesStore::obtain()
        .then(whileAlive(this,
                         [this](PreferencesStore *store) {
                             _preferences = store;
                             // A value of another type throws here: the load ends without a
                             // notification, and the next toggle overwrites it.
                             _isDarkMode = store->getBool(darkModeKey).value_or(false);
                             emit changed();
                         }))
        .onFailed([](const std::exception &error) {
            qWarning().noquote() << "Loading the theme choice failed:" << error.what();
        });
}

QFuture<void> ThemeService::toggleTheme()
{
    _isDarkMode = !_isDarkMode;
    QFuture<void> stored;
    if (_preferences) {
        stored = _preferences->setBool(darkModeKey, _isDarkMode);
    } else {
        auto nextTurn = std::make_shared<QPromise<void>>();
        nextTurn->start();
        stored = nextTurn->future();
        QMetaObject::invokeMethod(this, [nextTurn] { nextTurn->finish(); }, Qt::QueuedConnection);
    }
    return stored.then(whileAlive(this, [this] { emit changed(); })).onFailed([](const std::exception &error) {
        qWarning().noquote() << "Saving the theme choice failed:" << error.what();
        throw;
    });
}
