// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> handled = {SIGTERM, SIGINT, SIGHUP};

// The handler writes into writeEnd; the event loop reads from readEnd.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;
std::array<struct sigaction, handled.size()> previousActions;

extern "C" void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // When the pair is full, requests are pending already; one more adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0
           && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    Q_ASSERT(writeEnd < 0);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0 || !makeNonBlocking(pair[0]) || !makeNonBlocking(pair[1])) {
        qWarning("Cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    readEnd = pair[1];
    writeEnd = pair[0];
    _notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &TerminationSignals::_readPending);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume, so the rest of the program never sees EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (writeEnd < 0)
        return;
    for (size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &previousActions[i], nullptr);
    delete _notifier;
    ::close(writeEnd);
    ::close(readEnd);
    writeEnd = -1;
    readEnd = -1;
}

QList<int> TerminationSignals::handledSignals()
{
    return {handled.begin(), handled.end()};
}

void TerminationSignals::_readPending()
{
    char received[16];
    ssize_t count;
    while ((count = ::read(readEnd, received, sizeof received)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT terminationRequested(int(received[i]));
    }
}
