// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the About Brevia dialog shows: the version and summary, the licence and
// its text, what is compiled in with its licence, and the folder the user's data
// is kept in, which it can open in the desktop's file manager.
class AboutDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QString licenseName READ licenseName CONSTANT)
    Q_PROPERTY(QString licenseText READ licenseText CONSTANT)
    // [{ name: "Qt 6.4.2", role: "application framework", license: "LGPL-3.0-only" }, ...]
    Q_PROPERTY(QVariantList components READ components CONSTANT)
    // The folder of the store, "/home/ada/.local/share/Brevia/Brevia".
    Q_PROPERTY(QString dataFolder READ dataFolder WRITE setDataFolder NOTIFY dataFolderChanged)

public:
    explicit AboutDialogState(QObject *parent = nullptr);

    [[nodiscard]] QString version() const;
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QString licenseName() const;
    // The licence's full text, compiled in from LICENSES/GPL-3.0-or-later.txt,
    // with each paragraph on one line.
    [[nodiscard]] QString licenseText() const;
    [[nodiscard]] QVariantList components() const;

    [[nodiscard]] QString dataFolder() const { return _dataFolder; }
    void setDataFolder(const QString &folder);

    // Opens the data folder, made first if nothing was stored yet, through
    // QDesktopServices (a test takes the file: scheme with setUrlHandler).
    // False when it could not be made or no program took it.
    Q_INVOKABLE bool openDataFolder();

Q_SIGNALS:
    void dataFolderChanged();

private:
    QString _dataFolder;
};
