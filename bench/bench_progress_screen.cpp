// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the progress screen with 1,000, 10,000 and 100,000 stored attempts, and
// counts the rows it builds.
//
// "State": a ProgressScreenState is completed and both loads are awaited, as
// when the screen opens. "View": a ProgressScreen in a window, from its creation
// until both loads are done and the next frame has been drawn. "List shown":
// the same view, from its creation until the first frame drawn after the
// attempts have arrived, that is the first frame with rows in it. The store is
// dropped before every run, so every run reads the preferences file again, as
// the first opening after a launch does. Each figure is the median of the runs.
//
//   cmake --build <build> --target bench_progress_screen
//   QT_QPA_PLATFORM=offscreen <build>/bench/bench_progress_screen [runs]

#include "app_setup.h"
#include "preferences_store.h"
#include "progress_screen.h"
#include "progress_service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

using namespace std::chrono;

namespace {

template<typename Condition>
void spinUntil(Condition done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

template<typename T>
void finish(QFuture<T> future)
{
    spinUntil([&] { return future.isFinished(); });
    future.waitForFinished(); // rethrows a failure
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double measure(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void storeAttempts(int count)
{
    QStringList texts;
    texts.reserve(count);
    const sys_seconds start = sys_days(2025y / 1 / 1);
    for (int i = 0; i < count; ++i) {
        const QuizAttempt attempt{QStringLiteral("Subject %1").arg(i % 13), i % 31, 31,
                                  Timestamp(start + minutes(17 * i)), seconds(60 + i % 900)};
        texts.append(StoredAttempt::encode(attempt));
    }
    auto store = PreferencesStore::obtain();
    finish(store);
    finish(store.result()->setStringList(ProgressService::attemptsKey, texts));
    PreferencesStore::discardShared();
}

bool loaded(const ProgressScreenState &state)
{
    return !state.summaryLoading() && !state.attemptsLoading();
}

double timeState()
{
    PreferencesStore::discardShared();
    return measure([] {
        ProgressScreenState state;
        state.componentComplete();
        spinUntil([&] { return loaded(state); });
    });
}

struct ViewRun
{
    double ms = 0;
    double listShownMs = 0;
    int rowsBuilt = 0;
};

ViewRun timeView(QQmlEngine &engine, QQuickWindow &window)
{
    PreferencesStore::discardShared();
    QQmlComponent component(&engine);
    component.setData("import Brevia\nProgressScreen { width: 800; height: 900 }", QUrl());
    ViewRun run;
    std::unique_ptr<QObject> screen;
    ProgressScreenState *state = nullptr;
    QElapsedTimer sinceCreation;
    // The frame being prepared carries the rows if they had arrived before it began.
    bool frameHasRows = false;
    const auto frameBegins = QObject::connect(&window, &QQuickWindow::afterAnimating, [&] {
        frameHasRows = state && !state->attemptsLoading();
    });
    const auto frameDrawn = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (frameHasRows && run.listShownMs == 0)
            run.listShownMs = double(sinceCreation.nsecsElapsed()) / 1e6;
    });
    run.ms = measure([&] {
        sinceCreation.start();
        screen.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        item->setParentItem(window.contentItem());
        state = item->property("progress").value<ProgressScreenState *>();
        spinUntil([&] { return loaded(*state); });
        bool drawn = false;
        const auto connection = QObject::connect(&window, &QQuickWindow::afterRendering, [&] { drawn = true; });
        window.update();
        spinUntil([&] { return drawn; });
        QObject::disconnect(connection);
    });
    spinUntil([&] { return run.listShownMs > 0; });
    QObject::disconnect(frameBegins);
    QObject::disconnect(frameDrawn);
    // Rows belong to the list's content item in the visual tree only.
    const std::function<int(const QQuickItem *)> rowsUnder = [&](const QQuickItem *item) {
        int rows = item->objectName().startsWith(QLatin1String("attemptRow")) ? 1 : 0;
        for (const QQuickItem *child : item->childItems())
            rows += rowsUnder(child);
        return rows;
    };
    run.rowsBuilt = rowsUnder(qobject_cast<QQuickItem *>(screen.get()));
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    AppSetup::configure();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(800, 900);
    window.show();

    std::printf("%10s | %10s | %10s | %14s | %10s\n", "attempts", "state ms", "view ms", "list shown ms",
                "rows built");
    for (const int count : {1'000, 10'000, 100'000}) {
        storeAttempts(count);
        std::vector<double> state, view, listShown;
        int rowsBuilt = 0;
        for (int run = 0; run < runs; ++run) {
            state.push_back(timeState());
            const ViewRun viewRun = timeView(engine, window);
            view.push_back(viewRun.ms);
            listShown.push_back(viewRun.listShownMs);
            rowsBuilt = viewRun.rowsBuilt;
        }
        std::printf("%10d | %10.1f | %10.1f | %14.1f | %10d\n", count, median(state), median(view),
                    median(listShown), rowsBuilt);
    }
    QDir(QFileInfo(PreferencesStore::defaultFilePath()).absolutePath()).removeRecursively();
    return 0;
}
