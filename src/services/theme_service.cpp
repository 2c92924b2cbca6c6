// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme_service.h"

#include "palette.h"
#include "while_alive.h"

#include <QDebug>
#include <QPromise>

#include <memory>

Theme Theme::light()
{
    Theme theme;
    theme.isDark = false;
    theme.primary = QColor::fromRgba(Palette::blue);
    theme.schemePrimary = QColor::fromRgba(Palette::blue);
    theme.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    theme.secondary = QColor::fromRgba(Palette::blueAccent);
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
    theme.dim = QColor::fromRgba(0x99303030);
    theme.dialog = QColor::fromRgba(0xFFFFFFFF);
    theme.toolTip = QColor::fromRgba(Palette::darkGrey);
    theme.onToolTip = QColor::fromRgba(0xFFFFFFFF);
    theme.ripple = QColor::fromRgba(0x10000000);
    theme.divider = QColor::fromRgba(0x1E000000);
    theme.scrollBar = QColor::fromRgba(0x40000000);
    theme.scrollBarHovered = QColor::fromRgba(0x60000000);
    theme.scrollBarPressed = QColor::fromRgba(0x80000000);
    return theme;
}

Theme Theme::dark()
{
    Theme theme;
    theme.isDark = true;
    theme.primary = QColor::fromRgba(Palette::blue);
    theme.schemePrimary = QColor::fromRgba(Palette::blue);
    theme.onPrimary = QColor::fromRgba(0xFF000000);
    theme.secondary = QColor::fromRgba(Palette::blueAccent);
    theme.onSecondary = QColor::fromRgba(0xFF000000);
    theme.error = QColor::fromRgba(0xFFCF6679);
    theme.onError = QColor::fromRgba(0xFF000000);
    theme.surface = QColor::fromRgba(0xFF212121);
    theme.onSurface = QColor::fromRgba(0xFFFFFFFF);
    theme.background = QColor::fromRgba(0xFF121212);
    theme.onBackground = QColor::fromRgba(0xFFFFFFFF);
    theme.cardColor = QColor::fromRgba(0xFF303030);
    theme.cardElevation = 2;
    theme.dim = QColor::fromRgba(0x99000000);
    theme.dialog = QColor::fromRgba(0xFF424242);
    theme.toolTip = QColor::fromRgba(Palette::darkGrey);
    theme.onToolTip = QColor::fromRgba(0xFFFFFFFF);
    theme.ripple = QColor::fromRgba(0x20FFFFFF);
    theme.divider = QColor::fromRgba(0x1EFFFFFF);
    theme.scrollBar = QColor::fromRgba(0x40FFFFFF);
    theme.scrollBarHovered = QColor::fromRgba(0x60FFFFFF);
    theme.scrollBarPressed = QColor::fromRgba(0x80FFFFFF);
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
                             Q_EMIT changed();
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
    return stored.then(whileAlive(this, [this] { Q_EMIT changed(); })).onFailed([](const std::exception &error) {
        qWarning().noquote() << "Saving the theme choice failed:" << error.what();
        throw;
    });
}
