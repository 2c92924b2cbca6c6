// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preferences_store.h"
#include "store_keys.h"

#include <QColor>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The colours of one appearance. The colour roles are those of the window's
// colour scheme; everything else is as the Material style has it.
class Theme
{
    Q_GADGET
    QML_VALUE_TYPE(theme)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor schemePrimary MEMBER schemePrimary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
    Q_PROPERTY(int cardElevation MEMBER cardElevation CONSTANT)
    Q_PROPERTY(QColor dim MEMBER dim CONSTANT)
    Q_PROPERTY(QColor dialog MEMBER dialog CONSTANT)
    Q_PROPERTY(QColor toolTip MEMBER toolTip CONSTANT)
    Q_PROPERTY(QColor onToolTip MEMBER onToolTip CONSTANT)
    Q_PROPERTY(QColor ripple MEMBER ripple CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor scrollBar MEMBER scrollBar CONSTANT)
    Q_PROPERTY(QColor scrollBarHovered MEMBER scrollBarHovered CONSTANT)
    Q_PROPERTY(QColor scrollBarPressed MEMBER scrollBarPressed CONSTANT)
public:
    static Theme light();
    static Theme dark();

    bool isDark = false;  // the brightness of the whole scheme
    QColor primary;       // theme-wide primary colour
    QColor schemePrimary; // the colour scheme's primary (the same blue in both themes)
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor background;
    QColor onBackground;
    QColor cardColor;
    int cardElevation = 1;

    // The Material style's own colours of the theme, which the window draws
    // itself so that they pass with the others when the theme changes. The
    // style's dark dim lightens the page; the dark theme dims in black instead.
    QColor dim;              // the veil behind a modal dialog or the drawer
    QColor dialog;           // dialog and drawer surfaces
    QColor toolTip;          // opaque, the same in both themes
    QColor onToolTip;
    QColor ripple;           // hover and press ink of items on the theme's surfaces
    QColor divider;
    QColor scrollBar;
    QColor scrollBarHovered;
    QColor scrollBarPressed;

    friend bool operator==(const Theme &, const Theme &) = default;
};

// The user's choice between the light and the dark appearance, kept under
// "is_dark_mode" in the preferences store. The QML engine creates the one
// instance of the application; tests construct their own.
//
// changed() is the one notification: it follows the load of the stored choice
// (once, even when the choice is light) and every toggle once its write has
// finished, and never happens inside a call.
class ThemeService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY changed)
    Q_PROPERTY(Theme currentTheme READ currentTheme NOTIFY changed)
public:
    static inline const QString darkModeKey = StoreKeys::darkMode.name;

    // Starts loading the stored choice; light until it is loaded.
    explicit ThemeService(QObject *parent = nullptr);

    bool isDarkMode() const { return _isDarkMode; }
    // A new value on each read.
    Theme currentTheme() const { return _isDarkMode ? Theme::dark() : Theme::light(); }

    // Flips the choice at once, stores it (once the store has been obtained) and
    // notifies after the write, or on the next event-loop turn when nothing is
    // written. A failed write fails the future and notifies nothing.
    Q_INVOKABLE QFuture<void> toggleTheme();

Q_SIGNALS:
    void changed();

private:
    void _loadTheme();

    bool _isDarkMode = false;
    QPointer<PreferencesStore> _preferences; // none until the load has obtained the store
};
