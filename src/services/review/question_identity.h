// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

// What the answer log and the scheduler know a question by: 128 bits of the
// SHA-256 of its subject (or imported set), its text, its right answer and its
// options, each in Unicode NFC. The options count as a set: their order does
// not, so a bank whose questions or options are put in another order, or a set
// imported again, keeps every identity.
//
// A question whose text, answer or options are corrected, or that moves to
// another subject or set, is a new question: its history does not follow it,
// and the old identity keeps its answers in the log, where nothing asks for
// them any more.
struct QuestionId
{
    std::array<unsigned char, 16> bytes{};

    // 32 lowercase hexadecimal digits, as the log stores it.
    [[nodiscard]] QByteArray toHex() const;
    // None unless exactly 32 lowercase hexadecimal digits.
    [[nodiscard]] static std::optional<QuestionId> fromHex(QByteArrayView hex);

    friend bool operator==(const QuestionId &, const QuestionId &) = default;
    friend auto operator<=>(const QuestionId &, const QuestionId &) = default;
};

inline size_t qHash(const QuestionId &id, size_t seed = 0) noexcept
{
    // The bytes are a hash already: the first eight are as good as any.
    quint64 first = 0;
    for (size_t i = 0; i < 8; ++i)
        first = (first << 8) | id.bytes[i];
    return qHash(first, seed);
}

namespace QuestionIdentity {

[[nodiscard]] QuestionId of(const QString &subject, const QuizQuestion &question);

} // namespace QuestionIdentity
