// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The keys table (KeyboardShortcuts::all()) as the rows of the Keyboard
// Shortcuts dialog.
class KeyboardShortcutsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        WhereRole = Qt::UserRole + 1, // "Quiz"
        KeysRole,                     // "1–4"
        DoesRole,                     // "choose the shown options, top to bottom"
    };
    Q_ENUM(Role)

    explicit KeyboardShortcutsModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};
