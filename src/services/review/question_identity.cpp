// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/question_identity.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

// Each field with its length in front, so that no two lists of texts give the
// same bytes ("ab", "c" against "a", "bc").
void addField(QCryptographicHash &hash, const QString &text)
{
    const QByteArray utf8 = text.normalized(QString::NormalizationForm_C).toUtf8();
    const quint32 size = quint32(utf8.size());
    const char length[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    hash.addData(QByteArrayView(length, 4));
    hash.addData(utf8);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray QuestionId::toHex() const
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())).toHex();
}

std::optional<QuestionId> QuestionId::fromHex(QByteArrayView hex)
{
    QuestionId id;
    if (hex.size() != qsizetype(id.bytes.size() * 2))
        return std::nullopt;
    for (size_t i = 0; i < id.bytes.size(); ++i) {
        const int high = hexValue(hex[qsizetype(2 * i)]);
        const int low = hexValue(hex[qsizetype(2 * i + 1)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        id.bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return id;
}

namespace QuestionIdentity {

QuestionId of(const QString &subject, const QuizQuestion &question)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("brevia question 1");
    addField(hash, subject);
    addField(hash, question.question);
    addField(hash, question.correctAnswer);
    QStringList options;
    options.reserve(question.options.size());
    for (const QString &option : question.options)
        options.append(option.normalized(QString::NormalizationForm_C));
    std::sort(options.begin(), options.end());
    for (const QString &option : options)
        addField(hash, option);

    const QByteArray digest = hash.result();
    QuestionId id;
    std::copy_n(digest.constBegin(), id.bytes.size(), id.bytes.begin());
    return id;
}

} // namespace QuestionIdentity
