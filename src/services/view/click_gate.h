// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Lets one click of a double click through. A button whose click changes what
// it does next (skip, then the next question's skip; try again, then skip)
// passes each click here first: a click that comes within the double-click
// interval of the click before it does nothing, so a double click acts once
// and no question is passed over unseen.
class ClickGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
public:
    explicit ClickGate(QObject *parent = nullptr);

    // Milliseconds; the platform's double-click interval unless set.
    int interval() const { return _interval; }
    void setInterval(int milliseconds);

    // Tests hand in a clock they move.
    void setClock(Clock clock) { _clock = std::move(clock); }

    // Whether this click acts; every click, let through or not, starts the
    // interval again, so the third click of a triple click does nothing either.
    Q_INVOKABLE bool pass();
    // The next click acts, however soon it comes: something else happened in
    // between (an option was chosen), so it is no second click of a double click.
    Q_INVOKABLE void reset() { _clicked = false; }

Q_SIGNALS:
    void intervalChanged();

private:
    Clock _clock = SystemClock::clock();
    int _interval;
    bool _clicked = false;
    Clock::Monotonic _lastClick{};
};
