// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's window driven from inside, for two figures that need the
// whole shell: the frames of a theme change and the memory over many quizzes.
//
//   bench_shell theme <attempts> <toggles>
//       Opens the progress screen over a record of <attempts> attempts, toggles
//       the theme <toggles> times (1 s apart) and prints the process's CPU time of
//       every frame swapped in the 200 ms transition after each toggle; then the
//       same with a quiz's quit dialog open. After each screen's toggles, the
//       frames of 250 ms in which only the screen's background changes by one
//       level, which draw the whole window again and restyle nothing: the floor
//       of a frame that shows a new colour everywhere; the same over the home
//       screen.
//   bench_shell leak <rounds> [quizzes|progress]
//       Each round plays all 13 quizzes one after another (skipping to the end)
//       and opens the progress screen 20 times (or only one of the two); prints
//       VmRSS after each round.
//
// Run it with a fresh XDG_DATA_HOME and XDG_RUNTIME_DIR (it writes the store),
// under xvfb-run, with QT_QUICK_BACKEND=software or the default backend.

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app_setup.h"
#include "bench_store.h"
#include "bench_support.h"
#include "subject_catalogue.h"

Q_IMPORT_QML_PLUGIN(BreviaPlugin)

namespace {

using BenchSupport::nowNs;

void writeStore(int attempts)
{
    QList<QuizAttempt> record;
    for (int i = 0; i < attempts; ++i) {
        const QString time = QStringLiteral("2026-12-10T09:%1:00.000").arg(i % 60, 2, 10, QLatin1Char('0'));
        record.append(BenchSupport::attemptAt(QStringLiteral("Physics"), i % 32, 31, time, std::chrono::seconds(412)));
    }
    BenchSupport::writeStore(false, record);
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void pause(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

int countItems(QQuickItem *item, const QString &name)
{
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        count += countItems(child, name);
    return count;
}

struct Shell
{
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QQuickItem *stack = nullptr;
    QObject *themeService = nullptr;
    QMutex mutex;
    std::vector<std::pair<qint64, qint64>> frames; // wall, CPU

    bool open()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto *home = new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Brevia/screens/HomeScreen.qml")),
                                       &engine);
        engine.setInitialProperties({{QStringLiteral("firstScreen"), QVariant::fromValue(home)}});
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevia/Main.qml")));
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return false;
        stack = BenchSupport::findItem(window->contentItem(), QStringLiteral("screenStack"));
        themeService = engine.singletonInstance<QObject *>(qmlTypeId("Brevia", 1, 0, "ThemeService"));
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            QMutexLocker lock(&mutex);
            frames.emplace_back(nowNs(CLOCK_MONOTONIC), nowNs(CLOCK_PROCESS_CPUTIME_ID));
        }, Qt::DirectConnection);
        if (!stack || !themeService)
            std::fprintf(stderr, "no %s\n", stack ? "ThemeService" : "screen stack");
        return stack && themeService && waitFor([this] { return current() && !busy(); });
    }

    QQuickItem *current() const { return stack->property("currentItem").value<QQuickItem *>(); }
    bool busy() const { return stack->property("busy").toBool(); }
    int depth() const { return stack->property("depth").toInt(); }
    QQuickItem *home() const { return BenchSupport::findItem(window->contentItem(), QStringLiteral("homeScreen")); }

    // StackView.pop() takes a JavaScript call.
    void pop()
    {
        QQmlExpression expression(qmlContext(stack), stack, QStringLiteral("pop()"));
        expression.evaluate();
    }

    bool settle(int expectedDepth)
    {
        return waitFor([&] { return depth() == expectedDepth && !busy(); });
    }

    // CPU ms of each frame swapped in the transition that a toggle starts.
    std::vector<double> toggleFrames()
    {
        const qint64 start = clearFrames();
        QMetaObject::invokeMethod(themeService, "toggleTheme");
        pause(400);
        return framesSince(start);
    }

    // CPU ms of each frame swapped in 250 ms of changing nothing but the
    // colour of the screen's own background, by one level at every frame: the
    // whole screen and everything over it is drawn again, nothing restyled.
    // The background keeps the last colour set; the screen is left afterwards.
    std::vector<double> repaintFrames()
    {
        auto *background = current()->property("background").value<QObject *>();
        if (!background)
            qFatal("the screen has no background");
        const QColor colour = background->property("color").value<QColor>();
        const QColor nextColour = QColor::fromRgb(colour.red(), colour.green(), colour.blue() ^ 1);
        bool flip = false;
        QTimer flipper;
        flipper.setTimerType(Qt::PreciseTimer);
        flipper.setInterval(16);
        QObject::connect(&flipper, &QTimer::timeout, background, [&] {
            flip = !flip;
            background->setProperty("color", flip ? nextColour : colour);
        });
        const qint64 start = clearFrames();
        flipper.start();
        pause(400);
        flipper.stop();
        return framesSince(start);
    }

    qint64 clearFrames()
    {
        QMutexLocker lock(&mutex);
        frames.clear();
        return nowNs(CLOCK_MONOTONIC);
    }

    std::vector<double> framesSince(qint64 start)
    {
        QMutexLocker lock(&mutex);
        std::vector<double> result;
        for (size_t i = 1; i < frames.size(); ++i) {
            if (frames[i].first - start <= 250'000'000)
                result.push_back((frames[i].second - frames[i - 1].second) / 1e6);
        }
        return result;
    }
};

void printFrames(const char *label, const std::vector<std::vector<double>> &toggles)
{
    std::vector<double> all;
    std::vector<double> worst;
    for (const auto &frames : toggles) {
        all.insert(all.end(), frames.begin(), frames.end());
        worst.push_back(frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()));
    }
    std::sort(all.begin(), all.end());
    std::printf("%s: %zu frames over %zu toggles, CPU ms per frame median %.2f, max %.2f; dearest per toggle:",
                label, all.size(), toggles.size(), all.empty() ? 0 : all[all.size() / 2],
                all.empty() ? 0 : all.back());
    for (double w : worst)
        std::printf(" %.1f", w);
    std::printf("\n");
}

std::vector<std::vector<double>> themeToggles(Shell &shell, int times)
{
    std::vector<std::vector<double>> result;
    for (int i = 0; i < times; ++i) {
        result.push_back(shell.toggleFrames());
        pause(600);
    }
    return result;
}

std::vector<std::vector<double>> repaints(Shell &shell, int times)
{
    std::vector<std::vector<double>> result;
    for (int i = 0; i < times; ++i) {
        result.push_back(shell.repaintFrames());
        pause(300);
    }
    return result;
}

int theme(Shell &shell, int toggles)
{
    QMetaObject::invokeMethod(shell.home(), "openProgress");
    if (!shell.settle(2))
        return 1;
    pause(1500); // both loads of the record
    printFrames("progress screen", themeToggles(shell, toggles));
    printFrames("progress screen, repaint only", repaints(shell, toggles));
    shell.pop();
    if (!shell.settle(1))
        return 1;

    QMetaObject::invokeMethod(shell.home(), "openQuiz", Q_ARG(QString, QStringLiteral("Physics")),
                              Q_ARG(QColor, QColor(0xFF9800)));
    if (!shell.settle(2))
        return 1;
    QMetaObject::invokeMethod(shell.current(), "askToQuit");
    pause(800);
    printFrames("quiz quit dialog", themeToggles(shell, toggles));
    printFrames("quiz quit dialog, repaint only", repaints(shell, toggles));
    QMetaObject::invokeMethod(shell.current(), "leaveFinished");
    if (!shell.settle(1))
        return 1;
    pause(800);
    printFrames("home screen, repaint only", repaints(shell, toggles));
    return 0;
}

int leak(Shell &shell, int rounds, const QByteArray &only)
{
    const auto subjects = SubjectCatalogue::builtIn();
    for (int round = 1; round <= rounds; ++round) {
        for (const auto &subject : subjects) {
            if (only == "progress")
                break;
            QMetaObject::invokeMethod(shell.home(), "openQuiz", Q_ARG(QString, subject.name),
                                      Q_ARG(QColor, subject.color));
            if (!shell.settle(2))
                return 1;
            QObject *quiz = shell.current()->property("quiz").value<QObject *>();
            while (!quiz->property("isFinished").toBool())
                QMetaObject::invokeMethod(quiz, "nextQuestion");
            pause(100);
            QMetaObject::invokeMethod(shell.current(), "leaveFinished");
            if (!shell.settle(1))
                return 1;
        }
        for (int i = 0; i < 20 && only != "quizzes"; ++i) {
            QMetaObject::invokeMethod(shell.home(), "openProgress");
            if (!shell.settle(2))
                return 1;
            pause(300);
            shell.pop();
            if (!shell.settle(1))
                return 1;
        }
        shell.engine.collectGarbage();
        pause(1000);
        std::printf("round %d: VmRSS %.1f MB, quiz screens alive %d\n", round, BenchSupport::residentKb() / 1024.0,
                    countItems(shell.window->contentItem(), QStringLiteral("quizScreen")));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brevia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brevia"));
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode != "theme" && mode != "leak")
        qFatal("usage: bench_shell theme <attempts> <toggles> | leak <rounds>");
    writeStore(mode == "theme" && argc > 2 ? atoi(argv[2]) : 0);
    AppSetup::configure();
    Shell shell;
    if (!shell.open())
        return 1;
    if (mode == "theme")
        return theme(shell, argc > 3 ? atoi(argv[3]) : 7);
    return leak(shell, argc > 2 ? atoi(argv[2]) : 5, argc > 3 ? QByteArray(argv[3]) : QByteArray());
}
