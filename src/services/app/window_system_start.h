// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Qt ends the process with abort() (exit status 134 and a core dump) when it
// cannot open its window system, as when there is no display to connect to.
// While one of these lives, around the making of the application object, Qt's
// messages are held: a fatal one is turned into one line on standard error and
// exit status 1; otherwise the held ones are passed on, in order, when it goes.
//
// One instance at a time; it puts the previous message handler back when it goes.
class WindowSystemStart
{
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart &) = delete;
    WindowSystemStart &operator=(const WindowSystemStart &) = delete;

    struct Message
    {
        QtMsgType type = QtDebugMsg;
        QByteArray category;
        QString text;
    };

    // The one line said when the window system cannot be opened: the first
    // warning held, which gives the reason ("could not connect to display",
    // "Failed to create wl_display"), else the first line of Qt's fatal message.
    static QString failureLine(const QList<Message> &held, const QString &fatal);
};
