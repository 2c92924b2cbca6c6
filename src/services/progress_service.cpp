// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_service.h"

#include "preferences_store.h"

QFuture<void> ProgressService::saveQuizAttempt(const QuizAttempt &attempt)
{
    return PreferencesStore::obtain()
        .then([attempt](PreferencesStore *store) {
            // No yield between the read and the write: saves in quick succession all stay.
            QStringList texts = store->getStringList(attemptsKey).value_or(QStringList());
            texts.append(StoredAttempt::encode(attempt));
            return store->setStringList(attemptsKey, texts);
        })
        .unwrap();
}

QFuture<QList<QuizAttempt>> ProgressService::getQuizAttempts()
{
    return PreferencesStore::obtain().then([](PreferencesStore *store) {
        return AttemptRecord::newestFirst(store->getStringList(attemptsKey).value_or(QStringList()));
    });
}

QFuture<void> ProgressService::clearProgress()
{
    return PreferencesStore::obtain().then([](PreferencesStore *store) { return store->remove(attemptsKey); }).unwrap();
}

QFuture<OverallProgress> ProgressService::getOverallProgress()
{
    return getQuizAttempts().then([](const QList<QuizAttempt> &attempts) { return AttemptRecord::summarize(attempts); });
}
