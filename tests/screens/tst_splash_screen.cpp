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
#include <QQmlProperty>
#include <QPointer>
#include <QTest>

#include <functional>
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

// Calls a function whenever the signal it is connected to is emitted.
class CallOnSignal : public QObject
{
    Q_OBJECT
public:
    explicit CallOnSignal(std::function<void()> function)
        : _function(std::move(function))
    {
    }
public slots:
    void call() { _function(); }

private:
    std::function<void()> _function;
};

} // namespace

// The splash screen's fade and hand-over run on the monotonic clock, not on the
// frames: with the animation clock stalled, the content is half faded in at one
// second, whole from two, and whole when the home screen takes over.
class TestSplashScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fadesAndHandsOverOnTheClockWhileFramesStall();
};

void TestSplashScreen::initTestCase()
{
    TestSupport::useFreshStore();
    AppSetup::configure();
}

void TestSplashScreen::fadesAndHandsOverOnTheClockWhileFramesStall()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls\n"
                      "import Brevia\n"
                      "StackView { id: stack; width: 800; height: 600; initialItem: SplashScreen { stack: stack } }\n",
                      QUrl());
    StalledAnimationDriver stalled;
    stalled.install();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QObject> stack(component.create());
    QVERIFY2(stack, qPrintable(component.errorString()));
    // The fade starts somewhere in the creation.
    const qint64 created = clock.elapsed();

    const auto topName = [&] {
        auto *top = stack->property("currentItem").value<QObject *>();
        return top ? top->objectName() : QString();
    };
    QCOMPARE(topName(), QStringLiteral("splashScreen"));
    auto *splash = stack->property("currentItem").value<QObject *>();
    QVERIFY(splash);
    QPointer<QObject> content = splash->property("content").value<QObject *>();
    QVERIFY(content);
    const auto opacity = [&] { return content->property("opacity").toDouble(); };
    QVERIFY2(opacity() < 0.2, qPrintable(QString::number(opacity())));

    // Sampled at about 0.5, 1 and 1.5 seconds: the elapsed share of two
    // seconds, within the time it took to read it.
    for (const int at : {500, 1000, 1500}) {
        QTest::qWait(at - int(clock.elapsed()));
        const qint64 before = clock.elapsed();
        const double seen = opacity();
        const qint64 after = clock.elapsed();
        QVERIFY2(seen >= (before - created - 20) / 2000.0 && seen <= (after + 20) / 2000.0,
                 qPrintable(QStringLiteral("%1 between %2 and %3 ms, created in %4 ms")
                                .arg(seen).arg(before).arg(after).arg(created)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(opacity(), 1.0, 1000);

    // What the splash shows as the home screen takes its place.
    double atHandOver = -1;
    CallOnSignal handOver([&] {
        if (content && atHandOver < 0)
            atHandOver = opacity();
    });
    QVERIFY(QQmlProperty(stack.get(), QStringLiteral("currentItem")).connectNotifySignal(&handOver, SLOT(call())));
    QTRY_VERIFY_WITH_TIMEOUT(topName() == QStringLiteral("homeScreen"), 8000);
    QVERIFY2(clock.elapsed() >= 2990, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(atHandOver, 1.0);
    stalled.uninstall();
}

QTEST_MAIN(TestSplashScreen)

#include "tst_splash_screen.moc"
