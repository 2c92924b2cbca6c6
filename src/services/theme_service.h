// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preferences_store.h"
#include "store_keys.h"

#include <QColor>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One text or graphic colour over the colour it is drawn on, as the window
// draws them; `minimum` is WCAG's 4.5:1 for text and 3:1 for icons, borders and
// focus rings.
struct ContrastPair
{
    QString name;
    QColor foreground;
    QColor background;
    double minimum;
};

// The colours of one appearance. The colour roles are those of the window's
// colour scheme; everything else is as the Material style has it. Four exist:
// light and dark, each plain (Brevia's own look, the default) or in high
// contrast, where every pair of contrastPairs() reaches its minimum.
class Theme
{
    Q_GADGET
    QML_VALUE_TYPE(theme)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(bool highContrast MEMBER highContrast CONSTANT)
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
    Q_PROPERTY(QColor onSchemePrimary MEMBER onSchemePrimary CONSTANT)
    Q_PROPERTY(QColor right MEMBER right CONSTANT)
    Q_PROPERTY(QColor wrong MEMBER wrong CONSTANT)
    Q_PROPERTY(QColor retry MEMBER retry CONSTANT)
    Q_PROPERTY(QColor skip MEMBER skip CONSTANT)
    Q_PROPERTY(QColor onSkip MEMBER onSkip CONSTANT)
    Q_PROPERTY(QColor notice MEMBER notice CONSTANT)
    Q_PROPERTY(QColor noticeError MEMBER noticeError CONSTANT)
    Q_PROPERTY(QColor figure MEMBER figure CONSTANT)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText CONSTANT)
    Q_PROPERTY(QColor tile MEMBER tile CONSTANT)
    Q_PROPERTY(QColor tileBorder MEMBER tileBorder CONSTANT)
    Q_PROPERTY(QColor onTile MEMBER onTile CONSTANT)
    Q_PROPERTY(QColor tileWrong MEMBER tileWrong CONSTANT)
    Q_PROPERTY(QColor tileWrongBorder MEMBER tileWrongBorder CONSTANT)
    Q_PROPERTY(QColor onTileWrong MEMBER onTileWrong CONSTANT)
    Q_PROPERTY(QColor tileRight MEMBER tileRight CONSTANT)
public:
    static Theme light();
    static Theme dark();
    static Theme highContrastLight();
    static Theme highContrastDark();
    static Theme of(bool dark, bool highContrast);

    // What the window draws a subject's colour as, for text and icons on the
    // page and on the subject's own tint: the colour itself, and in high
    // contrast its nearest shade that stands out 4.5:1 from both.
    [[nodiscard]] QColor subjectInk(const QColor &subject) const;
    // The ink of a text on a fill of any colour: white, and in high contrast
    // black or white, whichever stands out more.
    [[nodiscard]] QColor inkOn(const QColor &fill) const;
    // Every text and graphic pair the window draws in this theme's colours,
    // named by where it is seen; the subjects' colours are subjectInk's.
    [[nodiscard]] QList<ContrastPair> contrastPairs() const;

    bool isDark = false;  // the brightness of the whole scheme
    bool highContrast = false;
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

    // Brevia's own colours.
    QColor onSchemePrimary;  // text on the primary bars (the courses' bar, the drawer's head, the splash)
    // The text on right, wrong, retry and the notices is inkOn() of them.
    QColor right;            // "Correct!" notices and a passed result
    QColor wrong;            // "Wrong" notices, a failed result, destructive dialog buttons
    QColor retry;            // the "Try Again" button
    QColor skip;             // the "Skip Question" button
    QColor onSkip;
    QColor notice;           // a notice that only informs
    QColor noticeError;      // the notice that results cannot be saved
    QColor figure;           // the progress figures and their icons
    QColor secondaryText;    // the labels under the figures
    QColor tile;             // an answer option's face; light in both themes
    QColor tileBorder;
    QColor onTile;
    QColor tileWrong;        // translucent, over `tile`
    QColor tileWrongBorder;
    QColor onTileWrong;      // the wrong option's text and its cross
    QColor tileRight;        // translucent, over `tile`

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
    Q_PROPERTY(bool highContrast READ highContrast WRITE setHighContrast NOTIFY changed)
    Q_PROPERTY(Theme currentTheme READ currentTheme NOTIFY changed)
public:
    static inline const QString darkModeKey = StoreKeys::darkMode.name;

    // Starts loading the stored choice; light until it is loaded.
    explicit ThemeService(QObject *parent = nullptr);

    bool isDarkMode() const { return _isDarkMode; }
    // The window follows AccessibilitySettings' choice; not stored here.
    bool highContrast() const { return _highContrast; }
    void setHighContrast(bool on);
    // A new value on each read.
    Theme currentTheme() const { return Theme::of(_isDarkMode, _highContrast); }

    // Theme::subjectInk and Theme::inkOn for QML; the theme is an argument so
    // that a binding follows it.
    Q_INVOKABLE QColor subjectInk(const QColor &subject, const Theme &theme) const { return theme.subjectInk(subject); }
    Q_INVOKABLE QColor inkOn(const QColor &fill, const Theme &theme) const { return theme.inkOn(fill); }

    // Flips the choice at once, stores it (once the store has been obtained) and
    // notifies after the write, or on the next event-loop turn when nothing is
    // written. A failed write fails the future and notifies nothing.
    Q_INVOKABLE QFuture<void> toggleTheme();

Q_SIGNALS:
    void changed();

private:
    void _loadTheme();

    bool _isDarkMode = false;
    bool _highContrast = false;
    QPointer<PreferencesStore> _preferences; // none until the load has obtained the store
};
