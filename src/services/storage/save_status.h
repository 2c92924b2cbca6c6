// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PreferencesStore;

// What the window tells the user about saving: why their results cannot be
// saved now (empty while they can), and whether some exist only in memory, so
// that closing the window can say so. It follows the application's store.
class SaveStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool unsavedChanges READ unsavedChanges NOTIFY unsavedChangesChanged)
public:
    // Obtains the application's store and follows it from then on.
    explicit SaveStatus(QObject *parent = nullptr);

    QString problem() const;
    bool unsavedChanges() const;

    // Tries to save once more at once.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void problemChanged();
    void unsavedChangesChanged();

private:
    void _follow(PreferencesStore *store);

    QPointer<PreferencesStore> _store;
};
