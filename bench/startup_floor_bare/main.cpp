// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare floor for the start-up figures: a plain Qt Quick window with a bar
// and two texts, no Controls style loaded, built like the application (a
// static QML module compiled ahead of time, resources in the binary).

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(BenchBareFloorPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/BenchBareFloor/Main.qml")));
    return app.exec();
}
