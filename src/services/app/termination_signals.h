// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// Turns a request to end the process (SIGTERM from a logout, a shutdown or
// `kill`, SIGINT from Ctrl+C, SIGHUP from a closed terminal) into a Qt signal
// delivered on the event loop, so that the application can quit the way closing
// its window does: the open run saved, the store settled, lock and socket
// released. The handler itself only writes the signal's number into a socket
// pair, which is all a signal handler may safely do.
//
// One instance at a time; it puts the previous handlers back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // SIGTERM, SIGINT and SIGHUP.
    static QList<int> handledSignals();

Q_SIGNALS:
    // Emitted once for each signal received, on a later event-loop turn.
    void terminationRequested(int signalNumber);

private:
    void _readPending();

    QSocketNotifier *_notifier = nullptr;
};
