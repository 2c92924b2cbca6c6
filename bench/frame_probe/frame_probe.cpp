// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A library preloaded into a Qt Quick program (LD_PRELOAD) to observe it from
// inside without changing it: it notes when the first window is first exposed
// (mapped), the time and the process's CPU time at every frame that window
// shows, the resident and proportional memory at given moments, and when the
// screen stack first shows another screen than the splash. It writes what it
// saw to a file and ends the program.
//
// Read by this library only:
//   BREVIA_PROBE_OUT        file to write (required; without it the probe stays idle)
//   BREVIA_PROBE_LAUNCH     CLOCK_MONOTONIC nanoseconds at which the driver started
//                           the program; the times below count from it
//   BREVIA_PROBE_MEMORY_MS  when to read VmRSS and Pss, comma-separated ms from
//                           the launch (default "2000,5000")
//   BREVIA_PROBE_QUIT_MS    when to write the file and quit (default 6000)
//
// Output lines: "memory <ms> <VmRSS kB> <Pss kB>" per moment, "mapped_ns <ns>"
// and "handover_ns <ns>" (-1 if none), and one "frame <ns> <process CPU ns>"
// per frame swapped, times from the launch.

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

#include "../bench_support.h"

namespace {

using BenchSupport::nowNs;

struct Frame
{
    qint64 wallNs;
    qint64 cpuNs;
};

class Probe : public QObject
{
    Q_OBJECT

public:
    explicit Probe(QString outPath)
        : _outPath(std::move(outPath))
    {
        _launchNs = qEnvironmentVariable("BREVIA_PROBE_LAUNCH").toLongLong();
        if (_launchNs == 0)
            _launchNs = nowNs(CLOCK_MONOTONIC);
        _frames.reserve(4096);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // Sees every event until the first Qt Quick window has been found, and
    // then that window's until it is first exposed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _window) {
            if (event->type() == QEvent::Expose && _window->isExposed() && _mappedNs < 0) {
                _mappedNs = nowNs(CLOCK_MONOTONIC) - _launchNs;
                _window->removeEventFilter(this);
            }
            return false;
        }
        if (!_armed) {
            _armed = true;
            arm();
        }
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            hook(window);
        return false;
    }

private slots:
    void noteScreen()
    {
        const auto *current = sender()->property("currentItem").value<QQuickItem *>();
        if (_handoverNs < 0 && current && current->objectName() != QLatin1String("splashScreen"))
            _handoverNs = nowNs(CLOCK_MONOTONIC) - _launchNs;
    }

private:
    // Timers need the event loop, which runs once events flow.
    void arm()
    {
        // Milliseconds from now to `ms` after the launch.
        const auto untilLaunchPlus = [this](int ms) {
            const qint64 elapsedMs = (nowNs(CLOCK_MONOTONIC) - _launchNs) / 1'000'000;
            return int(std::max<qint64>(0, ms - elapsedMs));
        };
        const QString moments = qEnvironmentVariable("BREVIA_PROBE_MEMORY_MS", QStringLiteral("2000,5000"));
        for (const QString &moment : moments.split(u',', Qt::SkipEmptyParts)) {
            const int ms = moment.toInt();
            QTimer::singleShot(untilLaunchPlus(ms), this, [this, ms] {
                _memory.push_back({ms, BenchSupport::residentKb(), BenchSupport::proportionalKb()});
            });
        }
        bool quitSet = false;
        const int quitMs = qEnvironmentVariableIntValue("BREVIA_PROBE_QUIT_MS", &quitSet);
        QTimer::singleShot(untilLaunchPlus(quitSet ? quitMs : 6000), this, [this] {
            writeOut();
            QCoreApplication::exit(0);
        });
    }

    void hook(QQuickWindow *window)
    {
        _window = window;
        QCoreApplication::instance()->removeEventFilter(this);
        window->installEventFilter(this);
        // Emitted on the render thread with the threaded render loop.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            const Frame frame{nowNs(CLOCK_MONOTONIC) - _launchNs, nowNs(CLOCK_PROCESS_CPUTIME_ID)};
            QMutexLocker lock(&_mutex);
            _frames.push_back(frame);
            QMetaObject::invokeMethod(this, [this] { watchStack(); }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
    }

    // The screen stack may come some frames after the first: looked for at
    // every frame until found.
    void watchStack()
    {
        if (_stackFound)
            return;
        if (QObject *stack = _window->findChild<QQuickItem *>(QStringLiteral("screenStack"))) {
            _stackFound = true;
            connect(stack, SIGNAL(currentItemChanged()), this, SLOT(noteScreen()));
        }
    }

    void writeOut()
    {
        QFile out(_outPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        QTextStream text(&out);
        for (const Memory &memory : _memory)
            text << "memory " << memory.atMs << ' ' << memory.residentKb << ' ' << memory.proportionalKb << '\n';
        text << "mapped_ns " << _mappedNs << '\n';
        text << "handover_ns " << _handoverNs << '\n';
        QMutexLocker lock(&_mutex);
        for (const Frame &frame : _frames)
            text << "frame " << frame.wallNs << ' ' << frame.cpuNs << '\n';
    }

    QString _outPath;
    qint64 _launchNs = 0;
    struct Memory
    {
        int atMs;
        qint64 residentKb;
        qint64 proportionalKb;
    };
    std::vector<Memory> _memory;
    qint64 _mappedNs = -1;
    qint64 _handoverNs = -1;
    bool _armed = false;
    bool _stackFound = false;
    QQuickWindow *_window = nullptr;
    QMutex _mutex;
    std::vector<Frame> _frames;
};

// Runs while the application object is being built.
void startProbe()
{
    const QString outPath = qEnvironmentVariable("BREVIA_PROBE_OUT");
    if (outPath.isEmpty())
        return;
    auto *probe = new Probe(outPath);
    probe->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

#include "frame_probe.moc"
