#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>

#include "app_setup.h"
#include "preferences_store.h"
#include "single_instance.h"
#include "stale_save_files.h"
#include "termination_signals.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brevia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brevia"));

    // One store, one writer: a second launch hands over to the running one.
    SingleInstance singleInstance;
    if (!singleInstance.claim())
        return 0;
    // Only the owner of the store may clean up after a save that was cut short.
    StaleSaveFiles::removeBeside(PreferencesStore::defaultFilePath());
    // A logout, shutdown or `kill` ends the application as closing its window does.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, &QCoreApplication::quit);

    AppSetup::configure();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevia/Main.qml")));
    const int exitCode = app.exec();
    // A run left open when the window closed is saved on the way out.
    PreferencesStore::settle();
    return exitCode;
}
