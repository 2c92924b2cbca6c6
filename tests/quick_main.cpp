// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QStandardPaths>
#include <QtQuickTest>

#include <memory>

#include "app_setup.h"
#include "preferences_store.h"
#include "quick_probe.h"
#include "review_control.h"
#include "stepped_animation_clock.h"
#include "store_control.h"
#include "test_support.h"
#include "ui_language.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // Every test file starts from an empty store of its own, in a folder of
        // its process: Qt's test-mode folders are the user's, shared by every
        // test run at the same time (the imported sets and the theme of one
        // run showed in another).
        TestSupport::useFreshStore();
        AppSetup::configure();
        // The system's language, as the program takes it (LANGUAGE, set by CTest).
        _language = std::make_unique<UiLanguage>();
        _language->install();
        QuickProbe::registerType();
        // Handed to the views before any engine asks for the review.
        _reviewControl = std::make_unique<ReviewControl>();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // One test file a process, one engine a file.
        static const bool registered =
            qmlRegisterSingletonInstance("BreviaTest", 1, 0, "AnimationClock", &_animationClock) >= 0
            && qmlRegisterSingletonInstance("BreviaTest", 1, 0, "StoreControl", &_storeControl) >= 0
            && qmlRegisterSingletonInstance("BreviaTest", 1, 0, "ReviewControl", _reviewControl.get()) >= 0;
        Q_UNUSED(registered);
    }
    void cleanupTestCase()
    {
        // While the application, and with it the service's timer, is alive.
        _reviewControl.reset();
        PreferencesStore::settle();
        TestSupport::useFreshStore();
    }

private:
    SteppedAnimationClock _animationClock;
    StoreControl _storeControl;
    std::unique_ptr<ReviewControl> _reviewControl;
    std::unique_ptr<UiLanguage> _language;
};

QUICK_TEST_MAIN_WITH_SETUP(brevia, Setup)

#include "quick_main.moc"
