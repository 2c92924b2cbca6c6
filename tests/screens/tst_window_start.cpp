// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "test_support.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Whether the Controls style has been loaded: its C++ types (the Material
// attached type) are registered when its module is first imported.
bool styleLoaded()
{
    return qmlTypeId("QtQuick.Controls.Material", 6, 0, "Material") >= 0;
}

} // namespace

// The window's first frame needs Qt Quick alone: the splash is there before
// the Controls style is loaded, and the stack that holds every screen, with
// the style, comes after the first frame and takes the splash over.
class TestWindowStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void splashFirstThenTheStyledShell();
};

void TestWindowStart::initTestCase()
{
    TestSupport::useFreshStore();
    AppSetup::configure();
}

void TestWindowStart::splashFirstThenTheStyledShell()
{
    QVERIFY(!styleLoaded());
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevia/Main.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(window);

    // As the window stands when its first frame is drawn.
    QQuickItem *splash = findItem(window->contentItem(), QStringLiteral("splashScreen"));
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), window->size());
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("screenStack")));
    QVERIFY2(!styleLoaded(), "the Controls style is loaded before the first frame");

    // After it, the styled shell, built in slices, whose stack shows the same splash.
    QQuickItem *shell = findItem(window->contentItem(), QStringLiteral("windowShell"));
    QVERIFY(shell);
    const int ready = 1; // Loader.Ready
    QTRY_COMPARE_WITH_TIMEOUT(shell->property("status").toInt(), ready, 10000);
    QQuickItem *stack = findItem(window->contentItem(), QStringLiteral("screenStack"));
    QVERIFY(stack);
    QVERIFY(styleLoaded());
    QCOMPARE(stack->property("currentItem").value<QQuickItem *>(), splash);
    QCOMPARE(stack->property("depth").toInt(), 1);
    QCOMPARE(splash->size(), window->size());

    // And the hand-over to the home screen, as ever.
    QTRY_COMPARE_WITH_TIMEOUT(stack->property("currentItem").value<QQuickItem *>()->objectName(),
                              QStringLiteral("homeScreen"), 8000);
}

QTEST_MAIN(TestWindowStart)

#include "tst_window_start.moc"
