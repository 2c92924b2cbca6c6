#include "frame_incubator.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>

#include <memory>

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
    QQmlEngine engine;
    FrameIncubator incubator;
    engine.setIncubationController(&incubator);
    QQuickWindow window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    incubator.follow(&window);
    BuiltCount built;
    engine.rootContext()->setContextProperty(QStringLiteral("built"), &built);

    QQmlComponent component(&engine);
    component.setData(slowColumn, QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QQmlIncubator build(QQmlIncubator::Asynchronous);
    component.create(build);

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
    std::unique_ptr<QObject> done(build.object());
}

void TestFrameIncubator::buildsNothingWithoutAWindowUntilForced()
{
    QQmlEngine engine;
    FrameIncubator incubator;
    engine.setIncubationController(&incubator);
    BuiltCount built;
    engine.rootContext()->setContextProperty(QStringLiteral("built"), &built);
    QQmlComponent component(&engine);
    component.setData(slowColumn, QUrl());
    QQmlIncubator build(QQmlIncubator::Asynchronous);
    component.create(build);
    QTest::qWait(50);
    QVERIFY(build.isLoading());
    build.forceCompletion();
    QVERIFY(build.isReady());
    QCOMPARE(built.count, childCount);
    std::unique_ptr<QObject> done(build.object());
}

QTEST_MAIN(TestFrameIncubator)
#include "tst_frame_incubator.moc"
