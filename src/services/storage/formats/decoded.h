// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// What reading one stored text or file gives: the value it holds, or why it
// holds none. Every stored format reads into this shape, so a caller tests it
// as it would an optional and has the reason at hand for its console line.
template <typename T, typename Problem = QString>
struct Decoded
{
    std::optional<T> value;
    Problem problem{}; // why there is no value; the default when there is one

    static Decoded refused(Problem why) { return {std::nullopt, std::move(why)}; }

    explicit operator bool() const { return value.has_value(); }
    const T &operator*() const & { return *value; }
    T &operator*() & { return *value; }
    T &&operator*() && { return *std::move(value); }
    const T *operator->() const { return &*value; }
    T *operator->() { return &*value; }
};
