// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the running application for before/after comparisons of its
// looks: the splash with the book held at fixed moments, the home screen after
// the entrance, and the progress screen with three attempts. The theme comes
// from the store, so a run in the dark theme starts with a store that says so.
//
//   bench_shots <out-dir> [light|dark]
//
// Run it with a fresh XDG_DATA_HOME and XDG_RUNTIME_DIR; it writes the store
// itself. Compare two runs with ImageMagick (compare -metric AE / PAE).

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "app_setup.h"
#include "bench_store.h"
#include "bench_support.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

namespace {

void writeStore(bool dark)
{
    using std::chrono::seconds;
    BenchSupport::writeStore(
        dark, {BenchSupport::attemptAt(QStringLiteral("Physics"), 20, 31, QStringLiteral("2026-12-10T09:15:00.000"), seconds(412)),
               BenchSupport::attemptAt(QStringLiteral("Geography"), 29, 30, QStringLiteral("2026-12-12T18:02:00.000"), seconds(288)),
               BenchSupport::attemptAt(QStringLiteral("Mathematics"), 11, 33, QStringLiteral("2026-12-14T07:40:00.000"),
                                       seconds(905))});
}

QObject *findByClass(QQuickItem *item, const char *className)
{
    for (QObject *child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    }
    for (QQuickItem *child : item->childItems()) {
        if (QObject *found = findByClass(child, className))
            return found;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brevia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brevia"));
    if (argc < 2)
        qFatal("usage: bench_shots <out-dir> [light|dark]");
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const bool dark = argc > 2 && qstrcmp(argv[2], "dark") == 0;
    QDir().mkpath(outDir);
    writeStore(dark);

    AppSetup::configure();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevia/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    const auto grab = [&](const QString &name) {
        window->grabWindow().save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));
    };
    const auto holdBook = [&](double t) {
        if (QObject *book = findByClass(window->contentItem(), "AnimatedBookState"))
            QMetaObject::invokeMethod(book, "holdAt", Q_ARG(double, t));
    };

    // The fade is over at 2 s and the hand-over comes at 3 s.
    QTimer::singleShot(2050, window, [&] { holdBook(0.0); });
    QTimer::singleShot(2200, window, [&] { grab(QStringLiteral("splash-t0")); holdBook(0.15); });
    QTimer::singleShot(2400, window, [&] { grab(QStringLiteral("splash-t015")); holdBook(0.5); });
    QTimer::singleShot(2600, window, [&] { grab(QStringLiteral("splash-t05")); });
    QTimer::singleShot(5000, window, [&] {
        grab(QStringLiteral("home"));
        if (QQuickItem *home = BenchSupport::findItem(window->contentItem(), QStringLiteral("homeScreen")))
            QMetaObject::invokeMethod(home, "openProgress");
    });
    QTimer::singleShot(7000, window, [&] {
        grab(QStringLiteral("progress"));
        QCoreApplication::quit();
    });
    return app.exec();
}
