// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QStandardPaths>
#include <QtQuickTest>

#include "app_setup.h"
#include "preferences_store.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // Every test file starts from an empty store of its own.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(PreferencesStore::defaultFilePath());
        AppSetup::configure();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(brevia, Setup)

#include "quick_main.moc"
