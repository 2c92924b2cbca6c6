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

// What a screen tells the window's notice about itself, as NoticeQueue.clearance:
// the height of a strip along the bottom edge holding a control the notice
// must not cover. The window reads it from the screen on top.
class NoticeClearance : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal clearance READ clearance WRITE setClearance NOTIFY clearanceChanged)

public:
    using QObject::QObject;

    qreal clearance() const { return _clearance; }
    void setClearance(qreal clearance);

Q_SIGNALS:
    void clearanceChanged();

private:
    qreal _clearance = 0;
};

// Transient notices at the bottom of the window, shown one after another: a
// notice asked for while another is showing waits until that one has gone.
// The window owns the queue, so notices outlive the screen that asked for them.
class NoticeQueue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(NoticeClearance)
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QColor color READ color NOTIFY currentChanged)
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)

public:
    explicit NoticeQueue(QObject *parent = nullptr);

    static NoticeClearance *qmlAttachedProperties(QObject *screen) { return new NoticeClearance(screen); }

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
