// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "theme_service.h"

// The shown options of the current question as rows, each with its look: the
// chosen option turns red or green, the others stay plain. Rows are updated in
// place from one question to the next, so the view keeps its four tiles; they
// are added or removed only when the number of options changes.
class QuizOptionsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A quiz's options come from its QuizScreenState.")
    // The theme the tiles' colours come from; the view binds the window's.
    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)

public:
    // How an option tile looks and whether it responds.
    enum class Look { Plain, SelectedWrong, SelectedRight };
    Q_ENUM(Look)

    enum Role {
        OptionRole = Qt::UserRole + 1, // "Newton"
        LookRole,                      // Look::SelectedWrong
        FillColorRole,                 // #26F44336, the tile's face
        BorderColorRole,               // #CCF44336
        TextColorRole,                 // #F44336, also the wrong mark's
    };
    Q_ENUM(Role)

    // The colours of a tile in each look, drawn over the tile's base
    // (Theme::tile, white in every theme).
    struct Colors
    {
        QColor fill;
        QColor border;
        QColor text;
    };
    [[nodiscard]] static Colors colorsOf(Look look, const Theme &theme = Theme::light());

    explicit QuizOptionsModel(QObject *parent = nullptr);

    // Shows `options`; the one equal to `marked` (if any) takes `markedLook`,
    // the others are plain.
    void show(const QStringList &options, const QString &marked, Look markedLook);

    [[nodiscard]] Look lookAt(int row) const;

    [[nodiscard]] Theme theme() const { return _theme; }
    void setTheme(const Theme &theme);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void themeChanged();

private:
    Theme _theme = Theme::light();
    QStringList _options;
    QString _marked;
    Look _markedLook = Look::Plain;
};
