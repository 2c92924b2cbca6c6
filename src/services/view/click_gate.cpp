// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click_gate.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

// The platform's, where there is a GUI; Qt's default otherwise.
int doubleClickInterval()
{
    // Style hints need a QGuiApplication; with a plain core application, or none, the cast gives
    // null.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return 400;
}

} // namespace

ClickGate::ClickGate(QObject *parent)
    : QObject(parent)
    , _interval(doubleClickInterval())
{
}

void ClickGate::setInterval(int milliseconds)
{
    if (milliseconds == _interval)
        return;
    _interval = milliseconds;
    Q_EMIT intervalChanged();
}

bool ClickGate::pass()
{
    const Clock::Monotonic now = _clock.monotonic();
    // At 400 ms, of clicks at 0, 300 and 600 only the first acts, as each is measured from the one
    // before. A gap of exactly 400 passes.
    const bool tooSoon = _clicked && now - _lastClick < std::chrono::milliseconds(_interval);
    _clicked = true;
    _lastClick = now;
    return !tooSoon;
}
