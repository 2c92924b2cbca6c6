// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "saved_run_service.h"

#include "preferences_store.h"
#include "store_keys.h"
#include "stored_run.h"

namespace {

SavedRunService::Found find(const std::optional<QString> &text, const QString &subject)
{
    if (!text || StoredRun::isAnotherSubjects(*text, subject))
        return {};
    Decoded<SavedRun> run = StoredRun::decode(*text);
    if (!run)
        return {std::nullopt, true};
    return {*std::move(run), false};
}

} // namespace

SavedRunService SavedRunService::inStore()
{
    static const QString key = StoreKeys::savedRun.name;
    SavedRunService service;
    service.load = [](const QString &subject) {
        return PreferencesStore::obtain().then(
            [subject](PreferencesStore *store) { return find(store->getString(key), subject); });
    };
    service.save = [](const SavedRun &run) {
        const QString text = StoredRun::encode(run);
        return PreferencesStore::obtain()
            .then([text](PreferencesStore *store) { return store->setString(key, text); })
            .unwrap();
    };
    service.clear = [] {
        return PreferencesStore::obtain().then([](PreferencesStore *store) { return store->remove(key); }).unwrap();
    };
    return service;
}
