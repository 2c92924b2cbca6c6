// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_control.h"

#include "preferences_store.h"

StoreControl::~StoreControl()
{
    allowSaves();
}

void StoreControl::refuseSaves(const QString &reason)
{
    PreferencesStore::setSaveGate([reason] { return reason; });
}

void StoreControl::allowSaves()
{
    PreferencesStore::setSaveGate({});
}
