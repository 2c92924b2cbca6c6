// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notice_queue.h"

// Shows queued notices one at a time: show() enqueues, and showNext() moves the head into _current
// and starts the single-shot timer, whose timeout calls showNext() again until an empty queue
// clears _current.
void NoticeClearance::setClearance(qreal clearance)
{
    if (clearance == _clearance)
        return;
    _clearance = clearance;
    Q_EMIT clearanceChanged();
}

NoticeQueue::NoticeQueue(QObject *parent)
    : QObject(parent)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &NoticeQueue::showNext);
}

void NoticeQueue::show(const QString &text, const QColor &color, int durationMs)
{
    _waiting.enqueue({text, color, durationMs});
    // With nothing current no timeout is due, so the notice must be taken at once.
    if (_current)
        Q_EMIT pendingChanged();
    else
        showNext();
}

void NoticeQueue::showNext()
{
    if (_waiting.isEmpty()) {
        _current.reset();
    } else {
        _current = _waiting.dequeue();
        _timer.start(_current->durationMs);
        Q_EMIT pendingChanged();
    }
    Q_EMIT currentChanged();
}
