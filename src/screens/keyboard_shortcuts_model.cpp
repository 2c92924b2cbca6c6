// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_shortcuts_model.h"

#include "keyboard_shortcuts.h"

#include <QCoreApplication>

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
    // The table is written in English (the README and the manual page are held
    // to it); its words are marked for the catalogues in keyboard_shortcuts.cpp.
    case WhereRole:
        return QCoreApplication::translate(KeyboardShortcuts::context, shortcut.where.toUtf8().constData());
    case KeysRole:
        return QCoreApplication::translate(KeyboardShortcuts::context, shortcut.keys.toUtf8().constData());
    case DoesRole:
    case Qt::DisplayRole:
        return QCoreApplication::translate(KeyboardShortcuts::context, shortcut.does.toUtf8().constData());
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyboardShortcutsModel::roleNames() const
{
    return {{WhereRole, "where"}, {KeysRole, "keys"}, {DoesRole, "does"}};
}
