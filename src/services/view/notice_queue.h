// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QQueue>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Transient notices at the bottom of the window, shown one after another: a
// notice asked for while another is showing waits until that one has gone.
// The window owns the queue, so notices outlive the screen that asked for them.
class NoticeQueue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QColor color READ color NOTIFY currentChanged)
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)

public:
    explicit NoticeQueue(QObject *parent = nullptr);

    bool showing() const { return _current.has_value(); }
    QString text() const { return _current ? _current->text : QString(); }
    QColor color() const { return _current ? _current->color : QColor(); }
    int pending() const { return int(_waiting.size()); }

    // Shows the notice for `durationMs`, after those already showing or waiting.
    Q_INVOKABLE void show(const QString &text, const QColor &color, int durationMs);

Q_SIGNALS:
    void currentChanged();
    void pendingChanged();

private:
    struct Notice
    {
        QString text;
        QColor color;
        int durationMs = 0;
    };

    void showNext();

    std::optional<Notice> _current;
    QQueue<Notice> _waiting;
    QTimer _timer;
};
