// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "test_support.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

namespace {

// An animation clock that never moves, as when frames stall: every animation
// and anything else driven by it stands still.
class StalledAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return 0; }
};

} // namespace

// The splash screen's hand-over runs on the wall clock, not on the frames.
class TestSplashScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void handsOverAfterThreeSecondsWhileFramesStall();
};

void TestSplashScreen::initTestCase()
{
    TestSupport::useFreshStore();
    AppSetup::configure();
}

void TestSplashScreen::handsOverAfterThreeSecondsWhileFramesStall()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls\n"
                      "import Brevia\n"
                      "StackView { width: 800; height: 600; initialItem: SplashScreen {} }\n",
                      QUrl());
    StalledAnimationDriver stalled;
    stalled.install();
    std::unique_ptr<QObject> stack(component.create());
    QVERIFY2(stack, qPrintable(component.errorString()));
    QElapsedTimer clock;
    clock.start();

    const auto topName = [&] {
        auto *top = stack->property("currentItem").value<QObject *>();
        return top ? top->objectName() : QString();
    };
    QCOMPARE(topName(), QStringLiteral("splashScreen"));
    QTRY_VERIFY_WITH_TIMEOUT(topName() == QStringLiteral("homeScreen"), 8000);
    QVERIFY2(clock.elapsed() >= 2990, qPrintable(QString::number(clock.elapsed())));
    stalled.uninstall();
}

QTEST_MAIN(TestSplashScreen)

#include "tst_splash_screen.moc"
