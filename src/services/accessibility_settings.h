// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings_file.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

// The accessibility settings the window follows: high contrast, the text size
// and reduced motion. None is on by default, so Brevia looks as it always has
// until someone turns one on (the theme itself stays in the preferences store's
// "is_dark_mode", ThemeService's).
//
// They are kept in settings.json beside the preferences file, never inside it
// (SettingsFile). The file is read once, bounded to maxFileBytes; one that
// cannot be read as a whole is set aside beside it as
// "settings.json.broken-<date>" with a console line, a member of another type
// reads as its default with a console line. Each change is written at once
// with AtomicFile, over what the file held (members Brevia does not know stay),
// unless the save gate refuses (another instance owns the data): then it holds
// for this run only.
//
// Reduced motion is on when the setting is, or when the desktop asks for it
// (setDesktopReducedMotion, which the application feeds from DesktopAppearance).
class AccessibilitySettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool highContrast READ highContrast WRITE setHighContrast NOTIFY highContrastChanged)
    Q_PROPERTY(int textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textSizeChanged)
    Q_PROPERTY(QVariantList textSizes READ textSizes CONSTANT)
    Q_PROPERTY(bool reduceMotionSetting READ reduceMotionSetting WRITE setReduceMotionSetting NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool desktopReducedMotion READ desktopReducedMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
public:
    static constexpr qint64 maxFileBytes = 64 * 1024;

    // "settings.json" beside the preferences file; empty when that has no place.
    [[nodiscard]] static QString fileBeside(const QString &preferencesFilePath);

    // An empty path keeps the settings in memory only. No default constructor:
    // Qt 6.4 would build the QML singleton with it rather than call create().
    explicit AccessibilitySettings(QString filePath, QObject *parent = nullptr);

    // The instance the views get; without one they get their own, in memory only.
    static void setForViews(AccessibilitySettings *settings);
    static AccessibilitySettings *create(QQmlEngine *engine, QJSEngine *);

    // An empty answer lets a write go ahead; any other is why it may not.
    using SaveGate = std::function<QString()>;
    void setSaveGate(SaveGate gate) { _gate = std::move(gate); }

    // Reads the file (once at start); a missing file leaves the defaults.
    void load();

    [[nodiscard]] SettingsFile::Settings settings() const { return _settings; }
    [[nodiscard]] bool highContrast() const { return _settings.highContrast; }
    [[nodiscard]] int textSize() const { return _settings.textSize; }
    [[nodiscard]] qreal textScale() const { return _settings.textSize / 100.0; }
    [[nodiscard]] static QVariantList textSizes();
    [[nodiscard]] bool reduceMotionSetting() const { return _settings.reduceMotion; }
    [[nodiscard]] bool desktopReducedMotion() const { return _desktopReducedMotion; }
    [[nodiscard]] bool reduceMotion() const { return _settings.reduceMotion || _desktopReducedMotion; }

    void setHighContrast(bool on);
    // A size that is not one of textSizes() is ignored.
    void setTextSize(int percent);
    void setReduceMotionSetting(bool on);
    Q_INVOKABLE void setDesktopReducedMotion(bool asked);

    // Why the last write failed, or empty.
    [[nodiscard]] QString writeProblem() const { return _writeProblem; }

Q_SIGNALS:
    void highContrastChanged();
    void textSizeChanged();
    void reduceMotionChanged();

private:
    void _save();
    void _setAside(const QString &why);

    QString _filePath;
    SaveGate _gate;
    SettingsFile::Settings _settings;
    QString _refusal; // why the file is never written (it could not be read)
    PreferencesFile::Entries _kept; // what the file held, written back around the settings
    bool _desktopReducedMotion = false;
    QString _writeProblem;
};
