// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_set_list.h"

QuestionSetListModel::QuestionSetListModel(QObject *parent) : QAbstractListModel(parent) {}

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
    }
    return {};
}

QHash<int, QByteArray> QuestionSetListModel::roleNames() const
{
    return {{SetIdRole, "setId"}, {TitleRole, "title"}, {QuestionCountRole, "questionCount"}};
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
