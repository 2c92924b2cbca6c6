// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A library preloaded into a Qt Quick program (LD_PRELOAD) to observe it from
// inside without changing it: it notes the time and the process's CPU time at
// every frame the first window shows, the resident memory at a given moment,
// and when the screen stack first shows another screen than the splash. It
// writes what it saw to a file and ends the program.
//
// Read by this library only:
//   BREVIA_PROBE_OUT      file to write (required; without it the probe stays idle)
//   BREVIA_PROBE_LAUNCH   CLOCK_MONOTONIC nanoseconds at which the driver started
//                         the program; the times below count from it
//   BREVIA_PROBE_RSS_MS   when to read VmRSS (default 5000)
//   BREVIA_PROBE_QUIT_MS  when to write the file and quit (default 6000)
//
// Output lines: "rss_kb <kB>", "handover_ns <ns>" (-1 if none) and one
// "frame <ns> <process CPU ns>" per frame swapped, times from the launch.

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
    // Sees every event until the first Qt Quick window has been found.
    bool eventFilter(QObject *watched, QEvent *) override
    {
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
        const auto msFromNow = [this](const char *name, int fallback) {
            bool ok = false;
            int ms = qEnvironmentVariableIntValue(name, &ok);
            if (!ok)
                ms = fallback;
            const qint64 elapsedMs = (nowNs(CLOCK_MONOTONIC) - _launchNs) / 1'000'000;
            return int(std::max<qint64>(0, ms - elapsedMs));
        };
        QTimer::singleShot(msFromNow("BREVIA_PROBE_RSS_MS", 5000), this, [this] { _rssKb = BenchSupport::residentKb(); });
        QTimer::singleShot(msFromNow("BREVIA_PROBE_QUIT_MS", 6000), this, [this] {
            writeOut();
            QCoreApplication::exit(0);
        });
    }

    void hook(QQuickWindow *window)
    {
        _window = window;
        QCoreApplication::instance()->removeEventFilter(this);
        // Emitted on the render thread with the threaded render loop.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            const Frame frame{nowNs(CLOCK_MONOTONIC) - _launchNs, nowNs(CLOCK_PROCESS_CPUTIME_ID)};
            QMutexLocker lock(&_mutex);
            _frames.push_back(frame);
            if (_frames.size() == 1)
                QMetaObject::invokeMethod(this, [this] { watchStack(); }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
    }

    // The window's content exists once it has been drawn.
    void watchStack()
    {
        if (QObject *stack = _window->findChild<QQuickItem *>(QStringLiteral("screenStack")))
            connect(stack, SIGNAL(currentItemChanged()), this, SLOT(noteScreen()));
    }

    void writeOut()
    {
        QFile out(_outPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        QTextStream text(&out);
        text << "rss_kb " << _rssKb << '\n';
        text << "handover_ns " << _handoverNs << '\n';
        QMutexLocker lock(&_mutex);
        for (const Frame &frame : _frames)
            text << "frame " << frame.wallNs << ' ' << frame.cpuNs << '\n';
    }

    QString _outPath;
    qint64 _launchNs = 0;
    qint64 _rssKb = -1;
    qint64 _handoverNs = -1;
    bool _armed = false;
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
