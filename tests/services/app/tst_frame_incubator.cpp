// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame_incubator.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>


namespace {

// A column of children that each take at least a millisecond to build, so
// that a build of many of them cannot fit into one slice.
constexpr int childCount = 24;
const QByteArray slowColumn = R"(
import QtQuick
Column {
    Repeater {
        model: )" + QByteArray::number(childCount) + R"(
        Rectangle {
            width: 10
            height: 2
            // Busy for at least 1 ms of the wall clock.
            Component.onCompleted: {
                const end = Date.now() + 2
                while (Date.now() < end) {}
                built.count += 1
            }
        }
    }
}
)";

// How many children have been built.
class BuiltCount : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER count)
public:
    int count = 0;
};

// An engine with the incubator, ready to build the slow column asynchronously.
struct SlowBuild
{
    QQmlEngine engine;
    FrameIncubator incubator;
    BuiltCount built;
    QQmlComponent component{&engine};
    QQmlIncubator build{QQmlIncubator::Asynchronous};

    SlowBuild()
    {
        engine.setIncubationController(&incubator);
        engine.rootContext()->setContextProperty(QStringLiteral("built"), &built);
        component.setData(slowColumn, QUrl());
    }
    ~SlowBuild() { delete build.object(); }

    void start() { component.create(build); }
};

} // namespace

// What QML builds asynchronously is built in short slices between the frames
// the window shows, and the build ends without anything else asking for frames.
class TestFrameIncubator : public QObject
{
    Q_OBJECT
private slots:
    void buildsBetweenFramesInShortSlices();
    void buildsNothingWithoutAWindowUntilForced();
};

void TestFrameIncubator::buildsBetweenFramesInShortSlices()
{
    SlowBuild slow;
    const BuiltCount &built = slow.built;
    QQmlIncubator &build = slow.build;
    QQuickWindow window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    slow.incubator.follow(&window);
    QVERIFY2(slow.component.isReady(), qPrintable(slow.component.errorString()));
    slow.start();

    QList<int> builtAtFrame;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { builtAtFrame.append(built.count); });
    // Nothing else moves in the window: the build asks for its own frames.
    QTRY_VERIFY_WITH_TIMEOUT(build.isReady(), 20000);
    QVERIFY2(!build.isError(), qPrintable(build.errors().value(0).toString()));

    // Every child takes at least a millisecond, so a slice of a few builds only
    // a few of them; the window's own controller would build about ten a frame.
    int largestStep = 0;
    for (qsizetype i = 1; i < builtAtFrame.size(); ++i)
        largestStep = std::max(largestStep, builtAtFrame[i] - builtAtFrame[i - 1]);
    QVERIFY2(largestStep <= FrameIncubator::sliceMilliseconds + 1,
             qPrintable(QStringLiteral("%1 children built between two frames").arg(largestStep)));
    QCOMPARE(built.count, childCount);
}

void TestFrameIncubator::buildsNothingWithoutAWindowUntilForced()
{
    SlowBuild slow;
    slow.start();
    QTest::qWait(50);
    QVERIFY(slow.build.isLoading());
    slow.build.forceCompletion();
    QVERIFY(slow.build.isReady());
    QCOMPARE(slow.built.count, childCount);
}

QTEST_MAIN(TestFrameIncubator)
#include "tst_frame_incubator.moc"
