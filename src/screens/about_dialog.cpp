// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_dialog.h"

#include "command_line.h"
#include "preferences_store.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

#include <rapidjson/rapidjson.h>

AboutDialogState::AboutDialogState(QObject *parent)
    : QObject(parent)
    , _dataFolder(QFileInfo(PreferencesStore::defaultFilePath()).absolutePath())
{
}

QString AboutDialogState::version() const
{
    return CommandLine::version();
}

QString AboutDialogState::summary() const
{
    // The project's description in CMake (CommandLine::summary(), which --help
    // prints in English), here for the catalogues; tst_about_dialog holds the two alike.
    return tr("Revise school subjects with multiple-choice quizzes");
}

QString AboutDialogState::licenseName() const
{
    return tr("GNU General Public License, version 3 or later (GPL-3.0-or-later)");
}

QString AboutDialogState::licenseText() const
{
    QFile file(QStringLiteral(":/licenses/GPL-3.0-or-later.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file is broken into lines of 72 characters; the dialog is narrower,
    // so each paragraph becomes one line that the label wraps to its width.
    QStringList paragraphs;
    for (const QString &paragraph : QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"))) {
        QStringList words;
        for (const QString &line : paragraph.split(QLatin1Char('\n')))
            words << line.simplified();
        words.removeAll(QString());
        if (!words.isEmpty())
            paragraphs << words.join(QLatin1Char(' '));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QVariantList AboutDialogState::components() const
{
    const auto row = [](const QString &name, const QString &role, const QString &license) {
        return QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("role"), role},
                           {QStringLiteral("license"), license}};
    };
    return {
        // Debian's Qt libraries, as the program runs with them.
        row(QStringLiteral("Qt %1").arg(QLatin1String(qVersion())), tr("application framework"),
            QStringLiteral("LGPL-3.0-only")),
        row(QStringLiteral("RapidJSON " RAPIDJSON_VERSION_STRING), tr("reads and writes the stored file"),
            QStringLiteral("MIT")),
        row(QStringLiteral("Roboto"), tr("text font"), QStringLiteral("Apache-2.0")),
        row(QStringLiteral("Material Icons"), tr("icon font"), QStringLiteral("Apache-2.0")),
    };
}

void AboutDialogState::setDataFolder(const QString &folder)
{
    if (folder == _dataFolder)
        return;
    _dataFolder = folder;
    Q_EMIT dataFolderChanged();
}

bool AboutDialogState::openDataFolder()
{
    if (!QDir().mkpath(_dataFolder))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(_dataFolder));
}
