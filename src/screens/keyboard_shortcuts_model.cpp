// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_shortcuts_model.h"

#include "keyboard_shortcuts.h"

KeyboardShortcutsModel::KeyboardShortcutsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int KeyboardShortcutsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(KeyboardShortcuts::all().size());
}

QVariant KeyboardShortcutsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KeyboardShortcuts::Shortcut &shortcut = KeyboardShortcuts::all().at(index.row());
    switch (role) {
    case WhereRole:
        return shortcut.where;
    case KeysRole:
        return shortcut.keys;
    case DoesRole:
    case Qt::DisplayRole:
        return shortcut.does;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyboardShortcutsModel::roleNames() const
{
    return {{WhereRole, "where"}, {KeysRole, "keys"}, {DoesRole, "does"}};
}
