// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_status.h"

#include "preferences_store.h"
#include "while_alive.h"

// Relays the state of the shared PreferencesStore to the window: the constructor asks for the
// store asynchronously, _follow() keeps it and forwards its signals, and while there is no store
// the getters report no problem and nothing unsaved.
SaveStatus::SaveStatus(QObject *parent) : QObject(parent)
{
    PreferencesStore::obtain()
        .then(whileAlive(this, [this](PreferencesStore *store) { _follow(store); }))
        .onFailed([](const std::exception &) {
            // A store that could not be read is asked for again by its users.
        });
}

QString SaveStatus::problem() const
{
    return _store ? _store->saveProblem() : QString();
}

bool SaveStatus::unsavedChanges() const
{
    return _store && _store->hasUnsavedChanges();
}

void SaveStatus::retry()
{
    if (_store)
        _store->retrySave();
}

void SaveStatus::_follow(PreferencesStore *store)
{
    _store = store;
    connect(store, &PreferencesStore::saveProblemChanged, this, &SaveStatus::problemChanged);
    connect(store, &PreferencesStore::unsavedChangesChanged, this, &SaveStatus::unsavedChangesChanged);
    // A save may have failed before the store was connected here, and its signal is then past;
    // emitting now makes bindings read the state again.
    if (!store->saveProblem().isEmpty())
        Q_EMIT problemChanged();
    if (store->hasUnsavedChanges())
        Q_EMIT unsavedChangesChanged();
}
