// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimeZone>

#include <optional>

#include "accessibility_settings.h"
#include "app_setup.h"
#include "command_line.h"
#include "desktop_appearance.h"
#include "first_frame.h"
#include "frame_incubator.h"
#include "preferences_store.h"
#include "question_sets.h"
#include "question_sets/question_file_check.h"
#include "review/review_service.h"
#include "single_instance.h"
#include "subject_catalogue.h"
#include "stale_save_files.h"
#include "termination_signals.h"
#include "ui_language.h"
#include "wayland_input_method.h"
#include "window_system_start.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

namespace {

// The window's icon in every size it is drawn in. Decoding the pictures would
// hold the first frame back, so it is set after that frame; a window manager
// shows an icon whenever it is set.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {BREVIA_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/%1/" BREVIA_APP_ID ".png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    // Every answer to the arguments needs no display: Qt's own options
    // (-platform) are set aside for the application object, which takes them out;
    // the arguments left after it are judged again.
    const QStringList arguments = CommandLine::arguments(argc, argv);
    const auto early = CommandLine::parse(CommandLine::withoutQtOptions(arguments));
    if (early.kind == CommandLine::Result::Check) {
        // No window and no store: the report goes to the terminal.
        QTextStream out(stdout);
        return QuestionFileCheck::check(early.files, out);
    }
    if (early.kind != CommandLine::Result::Run)
        return CommandLine::report(early);

    // A Wayland compositor without a seat would crash Qt 6.4's text input.
    WaylandInputMethod::applyBeforeApplication(arguments);
    // Without a display the window system cannot be opened: one line and exit 1, not an abort.
    std::optional<WindowSystemStart> windowSystemStart(std::in_place);
    QGuiApplication app(argc, argv);
    windowSystemStart.reset();
    QGuiApplication::setApplicationName(QStringLiteral("Brevia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brevia"));
    QGuiApplication::setApplicationVersion(CommandLine::version());
    const auto parsed = CommandLine::parse(QCoreApplication::arguments());
    if (parsed.kind != CommandLine::Result::Run)
        return CommandLine::report(parsed);
    QGuiApplication::setDesktopFileName(QStringLiteral(BREVIA_APP_ID));

    // One store, one writer: a second launch hands over to the running one.
    SingleInstance singleInstance;
    if (singleInstance.claim(parsed.files) == SingleInstance::Claim::HandedOver)
        return 0;
    PreferencesStore::setSaveGate([&singleInstance] { return singleInstance.mayWrite(); });
    // Only the owner of the store may clean up after a save that was cut short.
    if (singleInstance.mayWrite().isEmpty())
        StaleSaveFiles::removeBeside(PreferencesStore::defaultFilePath());
    // A logout, shutdown or `kill` ends the application as closing its window does.
    TerminationSignals termination;
    // exit(), not quit(): a window may refuse to close (it asks when results are
    // unsaved), but a logout is not to be refused. The open quiz is saved on the
    // way out all the same (aboutToQuit).
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [] { QCoreApplication::exit(0); });

    AppSetup::configure();
    // The window's language (--language, else the system's), and with it its
    // direction, before any text is made.
    UiLanguage language(parsed.language);
    language.install();

    // The review's answer log lives beside the store, and like it is written
    // only by the instance that owns the store.
    // The imported sets join them once the window has shown (below).
    QPointer<QuestionSets> importedSets;
    const auto bank = [&importedSets] {
        QList<SubjectQuestions> bank;
        for (const CatalogueEntry &subject : SubjectCatalogue::builtIn())
            bank.append({subject.name, subject.questions()});
        if (importedSets)
            bank += importedSets->reviewSources();
        return bank;
    };
    std::optional<AnswerLog::Location> answers;
    if (const QString store = PreferencesStore::defaultFilePath(); !store.isEmpty() && singleInstance.mayWrite().isEmpty())
        answers = AnswerLog::locationIn(QFileInfo(store).absolutePath());
    ReviewService review(answers, SystemClock::clock(), QTimeZone::systemTimeZone(), bank);
    ReviewService::setForViews(&review);

    // The accessibility settings, beside the store and written by its owner alone;
    // reduced motion also follows the desktop's wish.
    AccessibilitySettings accessibility(AccessibilitySettings::fileBeside(PreferencesStore::defaultFilePath()));
    accessibility.setSaveGate([&singleInstance] { return singleInstance.mayWrite(); });
    accessibility.load();
    DesktopAppearance desktop;
    desktop.feed(&accessibility);
    AccessibilitySettings::setForViews(&accessibility);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Set before the window is made, which otherwise installs its own.
    FrameIncubator incubator;
    engine.setIncubationController(&incubator);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevia/Main.qml")));
    // Question files given to this launch, and later to launches that hand over.
    // The imported sets are read once the first frame is on screen (the review
    // and the courses screen ask for them then), never before it.
    const auto questionSets = [&engine] {
        return engine.singletonInstance<QuestionSets *>(qmlTypeId("Brevia", 1, 0, "QuestionSets"));
    };
    const auto openFiles = [&questionSets](const QStringList &files) {
        if (files.isEmpty())
            return;
        if (auto *sets = questionSets())
            sets->openFiles(files);
    };
    QObject::connect(&singleInstance, &SingleInstance::filesOpenRequested, &app, openFiles);
    // The icon is set, the log read and this launch's files taken once the
    // first frame is on screen, never before it.
    FirstFrame firstFrame;
    QObject::connect(&firstFrame, &FirstFrame::shownChanged, &review,
                     [&review, &importedSets, &questionSets, &openFiles, files = parsed.files] {
                         QGuiApplication::setWindowIcon(applicationIcon());
                         importedSets = questionSets();
                         if (importedSets)
                             QObject::connect(importedSets->store(), &QuestionSetStore::setsChanged, &review,
                                              &ReviewService::questionsChanged);
                         review.load();
                         openFiles(files);
                     });
    if (!engine.rootObjects().isEmpty()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        incubator.follow(window);
        firstFrame.setWindow(window);
    }
    const int exitCode = app.exec();
    // A run left open when the window closed is saved on the way out.
    PreferencesStore::settle();
    return exitCode;
}
