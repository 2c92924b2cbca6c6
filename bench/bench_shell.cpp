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
//   bench_shell sets <sets> <questions> <rounds>
//       Stores <sets> sets of 50 questions and one set "Large" of <questions>
//       beside the store, opens the window and prints the time to its first
//       frame and the CPU time of every frame of the grid's entrance;
//       then starts the quiz of Physics and of "Large" <rounds> times each and
//       prints the time from the start to the first frame swapped with the
//       first question in place, and the process's CPU time until then. Every
//       start after the first resumes the run saved when the quiz was left.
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
#include "bench_sets.h"
#include "bench_store.h"
#include "bench_support.h"
#include "preferences_store.h"
#include "question_sets/set_store.h"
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
    std::pair<qint64, qint64> loadStart;           // wall, CPU

    bool open()
    {
        loadStart = {nowNs(CLOCK_MONOTONIC), nowNs(CLOCK_PROCESS_CPUTIME_ID)};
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

void storeSets(int count, int largeQuestions)
{
    QuestionSetStore store(QuestionSetStore::folderBeside(PreferencesStore::defaultFilePath()), {});
    QString error = BenchSets::addMany(store, count);
    if (error.isEmpty())
        error = store.add(BenchSets::make(QStringLiteral("Large"), largeQuestions));
    if (!error.isEmpty())
        qFatal("cannot store the sets: %s", qPrintable(error));
}

// The first frame swapped after `since` (wall, CPU), waiting for it.
std::pair<qint64, qint64> frameAfter(Shell &shell, qint64 since)
{
    std::pair<qint64, qint64> found{-1, -1};
    waitFor([&] {
        QMutexLocker lock(&shell.mutex);
        for (const auto &frame : shell.frames) {
            if (frame.first > since) {
                found = frame;
                return true;
            }
        }
        return false;
    });
    return found;
}

int sets(Shell &shell, int rounds)
{
    // The entrance: from the first change of its driver until it reaches 1.
    QObject *courses = shell.home()->property("courses").value<QObject *>();
    QObject *state = courses ? courses->property("screenState").value<QObject *>() : nullptr;
    if (!state)
        return 1;
    qint64 began = -1;
    if (!waitFor([&] {
            const double progress = state->property("entranceProgress").toDouble();
            if (progress > 0 && began < 0)
                began = nowNs(CLOCK_MONOTONIC);
            return progress >= 1;
        }))
        return 1;
    const qint64 ended = nowNs(CLOCK_MONOTONIC);
    pause(200);
    {
        QMutexLocker lock(&shell.mutex);
        const auto &[wall, cpu] = shell.loadStart;
        if (shell.frames.empty())
            return 1;
        std::printf("first frame after %.1f ms (CPU %.1f ms); the entrance began %.1f ms after the start\n",
                    (shell.frames.front().first - wall) / 1e6, (shell.frames.front().second - cpu) / 1e6,
                    (began - wall) / 1e6);
        std::vector<double> entrance;
        for (size_t i = 1; i < shell.frames.size(); ++i) {
            if (shell.frames[i].first >= began && shell.frames[i].first <= ended + 20'000'000)
                entrance.push_back((shell.frames[i].second - shell.frames[i - 1].second) / 1e6);
        }
        printFrames("the entrance's frames", {entrance});
    }
    for (const QString &subject : {QStringLiteral("Physics"), QStringLiteral("Large")}) {
        std::vector<double> walls, cpus;
        for (int round = 0; round < rounds; ++round) {
            const qint64 wall = shell.clearFrames();
            const qint64 cpu = nowNs(CLOCK_PROCESS_CPUTIME_ID);
            QMetaObject::invokeMethod(shell.home(), "openQuiz", Q_ARG(QString, subject), Q_ARG(QColor, QColor(0x2196F3)));
            QObject *quiz = nullptr;
            if (!waitFor([&] {
                    QQuickItem *top = shell.current();
                    quiz = top && top->objectName() == QStringLiteral("quizScreen")
                               ? top->property("quiz").value<QObject *>()
                               : nullptr;
                    return quiz && !quiz->property("questionText").toString().isEmpty();
                }))
                return 1;
            const auto [shownAt, cpuAt] = frameAfter(shell, nowNs(CLOCK_MONOTONIC));
            walls.push_back((shownAt - wall) / 1e6);
            cpus.push_back((cpuAt - cpu) / 1e6);
            if (quiz->property("questionCount").toInt() < 2)
                return 1;
            pause(400);
            QMetaObject::invokeMethod(shell.current(), "leaveFinished");
            if (!shell.settle(1))
                return 1;
            pause(400);
        }
        std::printf("start %s: to its first question on screen, ms:", qPrintable(subject));
        for (double w : walls)
            std::printf(" %.1f", w);
        std::printf("; CPU ms:");
        for (double c : cpus)
            std::printf(" %.1f", c);
        std::printf("\n");
    }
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
    if (mode != "theme" && mode != "leak" && mode != "sets")
        qFatal("usage: bench_shell theme <attempts> <toggles> | sets <sets> <questions> <rounds> | leak <rounds>");
    writeStore(mode == "theme" && argc > 2 ? atoi(argv[2]) : 0);
    if (mode == "sets")
        storeSets(argc > 2 ? atoi(argv[2]) : 100, argc > 3 ? atoi(argv[3]) : 5000);
    AppSetup::configure();
    Shell shell;
    if (!shell.open())
        return 1;
    if (mode == "theme")
        return theme(shell, argc > 3 ? atoi(argv[3]) : 7);
    if (mode == "sets")
        return sets(shell, argc > 4 ? atoi(argv[4]) : 5);
    return leak(shell, argc > 2 ? atoi(argv[2]) : 5, argc > 3 ? QByteArray(argv[3]) : QByteArray());
}
