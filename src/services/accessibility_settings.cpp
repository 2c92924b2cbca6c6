// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_settings.h"

#include "atomic_file.h"
#include "console.h"
#include "set_aside.h"

#include <QFile>
#include <QBuffer>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>

namespace {

AccessibilitySettings *forViews = nullptr;

} // namespace

QString AccessibilitySettings::fileBeside(const QString &preferencesFilePath)
{
    if (preferencesFilePath.isEmpty())
        return {};
    return QFileInfo(preferencesFilePath).absolutePath() + QStringLiteral("/settings.json");
}

AccessibilitySettings::AccessibilitySettings(QString filePath, QObject *parent)
    : QObject(parent), _filePath(std::move(filePath))
{
}

void AccessibilitySettings::setForViews(AccessibilitySettings *settings)
{
    forViews = settings;
}

AccessibilitySettings *AccessibilitySettings::create(QQmlEngine *engine, QJSEngine *)
{
    if (forViews) {
        QJSEngine::setObjectOwnership(forViews, QJSEngine::CppOwnership);
        return forViews;
    }
    return new AccessibilitySettings({}, engine);
}

QVariantList AccessibilitySettings::textSizes()
{
    QVariantList sizes;
    for (int percent = SettingsFile::defaultTextSize; percent <= SettingsFile::largestTextSize;
         percent += SettingsFile::textSizeStep)
        sizes << percent;
    return sizes;
}

void AccessibilitySettings::load()
{
    if (_filePath.isEmpty())
        return;
    const QFileInfo info(_filePath);
    if (!info.exists())
        return;
    if (!info.isFile()) {
        _refusal = QStringLiteral("%1 is not a file").arg(_filePath);
        Console::writeLine(QStringLiteral("The settings %1 are not a file; Brevia starts with its default settings.").arg(_filePath));
        return;
    }
    QFile file(_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Not written over either: what it holds is unknown.
        _refusal = QStringLiteral("the file %1 cannot be read").arg(_filePath);
        Console::writeLine(QStringLiteral("The settings %1 cannot be read (%2); Brevia starts with its default settings.")
                               .arg(_filePath, file.errorString()));
        return;
    }
    // One byte past the limit tells a file that grew meanwhile.
    QByteArray bytes = file.read(maxFileBytes + 1);
    file.close();
    if (bytes.size() > maxFileBytes) {
        _setAside(QStringLiteral("it is larger than %1 KB").arg(maxFileBytes / 1024));
        return;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto contents = SettingsFile::read(buffer);
    if (!contents) {
        _setAside(QStringLiteral("it is not one JSON object"));
        return;
    }
    for (const QString &problem : std::as_const(contents->problems))
        Console::writeLine(QStringLiteral("The settings %1: %2; the default is used.").arg(_filePath, problem));
    _kept = std::move(contents->entries);
    const SettingsFile::Settings before = _settings;
    _settings = contents->settings;
    if (before.highContrast != _settings.highContrast)
        Q_EMIT highContrastChanged();
    if (before.textSize != _settings.textSize)
        Q_EMIT textSizeChanged();
    if (before.reduceMotion != _settings.reduceMotion && !_desktopReducedMotion)
        Q_EMIT reduceMotionChanged();
}

void AccessibilitySettings::setHighContrast(bool on)
{
    if (on == _settings.highContrast)
        return;
    _settings.highContrast = on;
    _save();
    Q_EMIT highContrastChanged();
}

void AccessibilitySettings::setTextSize(int percent)
{
    if (percent == _settings.textSize || !SettingsFile::isTextSize(percent))
        return;
    _settings.textSize = percent;
    _save();
    Q_EMIT textSizeChanged();
}

void AccessibilitySettings::setReduceMotionSetting(bool on)
{
    if (on == _settings.reduceMotion)
        return;
    _settings.reduceMotion = on;
    _save();
    Q_EMIT reduceMotionChanged();
}

void AccessibilitySettings::setDesktopReducedMotion(bool asked)
{
    if (asked == _desktopReducedMotion)
        return;
    _desktopReducedMotion = asked;
    Q_EMIT reduceMotionChanged();
}

void AccessibilitySettings::_save()
{
    if (_filePath.isEmpty())
        return;
    QString problem = _refusal;
    if (problem.isEmpty() && _gate)
        problem = _gate();
    if (problem.isEmpty())
        problem = AtomicFile::makeFolder(QFileInfo(_filePath).absolutePath());
    if (problem.isEmpty()) {
        problem = AtomicFile::replace(_filePath, [this](QIODevice &device) {
            return SettingsFile::write(_settings, _kept, device);
        });
    }
    if (!problem.isEmpty() && problem != _writeProblem)
        Console::writeLine(QStringLiteral("The settings cannot be saved in %1 (%2); they hold until Brevia closes.")
                               .arg(_filePath, problem));
    _writeProblem = problem;
}

void AccessibilitySettings::_setAside(const QString &why)
{
    const QString backup = SetAside::freeName(_filePath);
    if (!QFile::rename(_filePath, backup)) {
        Console::writeLine(QStringLiteral("The settings %1 cannot be read (%2) and could not be set aside; "
                                          "Brevia starts with its default settings.")
                               .arg(_filePath, why));
        return;
    }
    Console::writeLine(QStringLiteral("The settings %1 cannot be read (%2); they were kept as %3, "
                                      "and Brevia starts with its default settings.")
                           .arg(_filePath, why, backup));
}
