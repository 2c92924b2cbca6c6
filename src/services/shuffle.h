// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRandomGenerator>

#include <utility>

// A uniformly random permutation made in place (Fisher–Yates).
template<typename T>
void shuffleInPlace(QList<T> &items, QRandomGenerator &random)
{
    for (qsizetype i = items.size() - 1; i > 0; --i) {
        const auto j = qsizetype(random.bounded(quint32(i + 1)));
        if (j != i)
            std::swap(items[i], items[j]);
    }
}
