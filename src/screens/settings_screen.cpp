// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_screen.h"

#include "accessibility_settings.h"
#include "theme_service.h"

SettingsScreenState::SettingsScreenState(QObject *parent)
    : QObject(parent)
{
}

void SettingsScreenState::setSettings(AccessibilitySettings *settings)
{
    if (settings == _settings)
        return;
    if (_settings)
        disconnect(_settings, nullptr, this, nullptr);
    _settings = settings;
    if (_settings) {
        connect(_settings, &AccessibilitySettings::textSizeChanged, this, &SettingsScreenState::textSizeChanged);
        connect(_settings, &AccessibilitySettings::reduceMotionChanged, this, &SettingsScreenState::reduceMotionChanged);
    }
    Q_EMIT settingsChanged();
    Q_EMIT textSizeChanged();
    Q_EMIT reduceMotionChanged();
}

void SettingsScreenState::setTheme(ThemeService *theme)
{
    if (theme == _theme)
        return;
    if (_theme)
        disconnect(_theme, nullptr, this, nullptr);
    _theme = theme;
    if (_theme)
        connect(_theme, &ThemeService::changed, this, &SettingsScreenState::themeChanged);
    Q_EMIT themeChanged();
}

bool SettingsScreenState::dark() const
{
    return _theme && _theme->isDarkMode();
}

int SettingsScreenState::textSizeStep() const
{
    const int size = _settings ? _settings->textSize() : SettingsFile::defaultTextSize;
    return (size - SettingsFile::defaultTextSize) / SettingsFile::textSizeStep;
}

int SettingsScreenState::textSizeSteps() const
{
    return (SettingsFile::largestTextSize - SettingsFile::defaultTextSize) / SettingsFile::textSizeStep + 1;
}

QString SettingsScreenState::textSizeText() const
{
    return QStringLiteral("%1 %").arg(_settings ? _settings->textSize() : SettingsFile::defaultTextSize);
}

bool SettingsScreenState::reduceMotion() const
{
    return _settings && _settings->reduceMotion();
}

bool SettingsScreenState::reduceMotionFixed() const
{
    return _settings && _settings->desktopReducedMotion();
}

QString SettingsScreenState::reduceMotionNote() const
{
    return reduceMotionFixed() ? tr("On because your desktop asks for reduced motion") : QString();
}

void SettingsScreenState::chooseDark(bool dark)
{
    // The toggle notifies once its write is done; a second choice meanwhile
    // reads the new value already.
    if (_theme && dark != _theme->isDarkMode())
        _theme->toggleTheme();
}

void SettingsScreenState::setHighContrast(bool on)
{
    if (_settings)
        _settings->setHighContrast(on);
}

void SettingsScreenState::chooseTextSizeStep(int step)
{
    if (_settings && step >= 0 && step < textSizeSteps())
        _settings->setTextSize(SettingsFile::defaultTextSize + step * SettingsFile::textSizeStep);
}

void SettingsScreenState::setReduceMotion(bool on)
{
    if (_settings && !reduceMotionFixed())
        _settings->setReduceMotionSetting(on);
}
