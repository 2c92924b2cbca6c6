// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_runs.h"

#include "preferences_store.h"
#include "store_keys.h"
#include "stored_run.h"

namespace {

const QString savedRunKey = StoreKeys::savedRun.name;

QFuture<void> applied(PreferencesStore *store, const SetRuns::Change &change)
{
    switch (change.kind) {
    case SetRuns::Change::Keep:
        break;
    case SetRuns::Change::Drop:
        return store->remove(savedRunKey);
    case SetRuns::Change::Rewrite:
        return store->setString(savedRunKey, change.text);
    }
    return QtFuture::makeReadyFuture();
}

// The saved run's text; none when there is none, or it is of another type.
std::optional<QString> savedText(PreferencesStore *store)
{
    try {
        return store->getString(savedRunKey);
    } catch (const PreferencesTypeError &) {
        return std::nullopt;
    }
}

std::optional<SavedRun> runOf(const std::optional<QString> &savedText, const QString &title)
{
    if (!savedText)
        return std::nullopt;
    Decoded<SavedRun> run = StoredRun::decode(*savedText);
    if (!run || run->subject != title)
        return std::nullopt;
    return std::move(run.value);
}

} // namespace

SetRuns::Change SetRuns::afterRemoval(const std::optional<QString> &savedText, const QString &title)
{
    return runOf(savedText, title) ? Change{Change::Drop, {}} : Change{};
}

SetRuns::Change SetRuns::afterRename(const std::optional<QString> &savedText, const QString &oldTitle,
                                     const QString &newTitle)
{
    std::optional<SavedRun> run = runOf(savedText, oldTitle);
    if (!run || oldTitle == newTitle)
        return {};
    run->subject = newTitle;
    return {Change::Rewrite, StoredRun::encode(*run)};
}

QFuture<void> SetRuns::dropRunOf(const QString &title)
{
    return PreferencesStore::obtain()
        .then([title](PreferencesStore *store) { return applied(store, afterRemoval(savedText(store), title)); })
        .unwrap();
}

QFuture<void> SetRuns::moveRun(const QString &oldTitle, const QString &newTitle)
{
    return PreferencesStore::obtain()
        .then([oldTitle, newTitle](PreferencesStore *store) {
            return applied(store, afterRename(savedText(store), oldTitle, newTitle));
        })
        .unwrap();
}
