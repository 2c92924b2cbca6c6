// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_set_list.h"

QuestionSetListModel::QuestionSetListModel(QObject *parent) : QAbstractListModel(parent) {}

QString QuestionSetListModel::quizCountText(int questionCount)
{
    return tr("%n Question(s)", nullptr, questionCount);
}

const QList<QColor> &QuestionSetListModel::colors()
{
    // Material 500 and 700 swatches that the subjects' cards also use, or
    // that sit beside them, and read on both themes' pages.
    static const QList<QColor> tints = {
        QColor::fromRgba(0xFF009688), // Teal 500
        QColor::fromRgba(0xFF3F51B5), // Indigo 500
        QColor::fromRgba(0xFFFF5722), // Deep Orange 500
        QColor::fromRgba(0xFFE91E63), // Pink 500
        QColor::fromRgba(0xFF673AB7), // Deep Purple 500
        QColor::fromRgba(0xFF0097A7), // Cyan 700
    };
    return tints;
}

QColor QuestionSetListModel::colorFor(const QString &title)
{
    // A sum of the title's code units: the same in every run, unlike qHash.
    quint32 sum = 0;
    for (const QChar c : title)
        sum += c.unicode();
    return colors().at(int(sum % quint32(colors().size())));
}

void QuestionSetListModel::setStore(QuestionSetStore *store)
{
    if (store == _store)
        return;
    if (_store)
        disconnect(_store, nullptr, this, nullptr);
    _store = store;
    if (_store)
        connect(_store, &QuestionSetStore::setsChanged, this, &QuestionSetListModel::_reset);
    _reset();
    Q_EMIT storeChanged();
}

int QuestionSetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant QuestionSetListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    switch (role) {
    case SetIdRole:
        return row.id;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case QuestionCountRole:
        return row.questionCount;
    case QuizCountRole:
        return quizCountText(row.questionCount);
    case IconRole:
        return QStringLiteral("library_books");
    case ColorRole:
        return colorFor(row.title);
    }
    return {};
}

QHash<int, QByteArray> QuestionSetListModel::roleNames() const
{
    return {{SetIdRole, "setId"},   {TitleRole, "title"}, {QuestionCountRole, "questionCount"},
            {QuizCountRole, "quizCount"}, {IconRole, "icon"},   {ColorRole, "color"}};
}

void QuestionSetListModel::_reset()
{
    const int before = int(_rows.size());
    beginResetModel();
    _rows.clear();
    if (_store) {
        for (const QuestionSetStore::Entry &entry : _store->sets())
            _rows.append({entry.id, entry.set.title, int(entry.set.questions.size())});
    }
    endResetModel();
    if (before != _rows.size())
        Q_EMIT countChanged();
}
