// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessibility_settings.h"
#include "theme_service.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the settings screen shows and changes: the theme (the same choice as
// the drawer's toggle), high contrast, the text size as a step of a slider and
// reduced motion, with the line that says when the desktop turned it on.
class SettingsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccessibilitySettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(ThemeService *theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(int textSizeStep READ textSizeStep NOTIFY textSizeChanged)
    Q_PROPERTY(int textSizeSteps READ textSizeSteps CONSTANT)
    Q_PROPERTY(QString textSizeText READ textSizeText NOTIFY textSizeChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool reduceMotionFixed READ reduceMotionFixed NOTIFY reduceMotionChanged)
    Q_PROPERTY(QString reduceMotionNote READ reduceMotionNote NOTIFY reduceMotionChanged)
public:
    explicit SettingsScreenState(QObject *parent = nullptr);

    AccessibilitySettings *settings() const { return _settings; }
    void setSettings(AccessibilitySettings *settings);
    ThemeService *theme() const { return _theme; }
    void setTheme(ThemeService *theme);

    bool dark() const;
    // 0 for 100 %, up to textSizeSteps() - 1 for 200 %.
    int textSizeStep() const;
    int textSizeSteps() const;
    QString textSizeText() const; // "150 %"
    // On by the setting or by the desktop.
    bool reduceMotion() const;
    // The desktop asks for it, so the switch cannot turn it off.
    bool reduceMotionFixed() const;
    QString reduceMotionNote() const;

    Q_INVOKABLE void chooseDark(bool dark);
    Q_INVOKABLE void setHighContrast(bool on);
    Q_INVOKABLE void chooseTextSizeStep(int step);
    Q_INVOKABLE void setReduceMotion(bool on);

Q_SIGNALS:
    void settingsChanged();
    void themeChanged();
    void textSizeChanged();
    void reduceMotionChanged();

private:
    QPointer<AccessibilitySettings> _settings;
    QPointer<ThemeService> _theme;
};
