// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// Lets a Qt Quick test make the application's store refuse its saves, as a full
// disk or another running instance would.
class StoreControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~StoreControl() override;

    // Every save from now on fails with this reason, until allowSaves().
    Q_INVOKABLE void refuseSaves(const QString &reason);
    Q_INVOKABLE void allowSaves();
};
