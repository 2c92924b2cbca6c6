// A throwaway viewer for screenshots of the quiz screen; not part of the build.
// Build against a build directory's brevia_core + plugin, then run
//   quiz_harness <scene> [dark] [subject]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QStandardPaths>

#include "fonts.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    Fonts::registerBundled();

    const QStringList args = app.arguments();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({
        {QStringLiteral("scene"), args.value(1, QStringLiteral("unanswered"))},
        {QStringLiteral("wantDark"), args.value(2) == QLatin1String("dark")},
        {QStringLiteral("subject"), args.value(3, QStringLiteral("Physics"))},
    });
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    // QUIZ_HARNESS_QML points at another harness file, e.g. one over a patched window.
    const QString harness = qEnvironmentVariable("QUIZ_HARNESS_QML", QStringLiteral(HARNESS_QML));
    engine.load(QUrl::fromLocalFile(harness));
    return app.exec();
}
