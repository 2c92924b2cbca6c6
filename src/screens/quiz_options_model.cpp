// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_options_model.h"

#include "palette.h"

QuizOptionsModel::Colors QuizOptionsModel::colorsOf(Look look)
{
    // Translucent tints of red and green: over the white base they read the
    // same on the light and the dark page.
    const QColor plainBorder = QColor::fromRgba(Palette::withAlpha(Palette::grey, 0x33));
    const QColor plainText = QColor::fromRgba(0xDD000000);
    switch (look) {
    case Look::SelectedWrong:
        return {QColor::fromRgba(Palette::withAlpha(Palette::red, 0x26)),
                QColor::fromRgba(Palette::withAlpha(Palette::red, 0xCC)), QColor::fromRgba(Palette::red)};
    case Look::SelectedRight:
        return {QColor::fromRgba(Palette::withAlpha(Palette::green, 0x26)), plainBorder, plainText};
    case Look::Plain:
        break;
    }
    return {QColor::fromRgba(Palette::white), plainBorder, plainText};
}

QuizOptionsModel::QuizOptionsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void QuizOptionsModel::show(const QStringList &options, const QString &marked, Look markedLook)
{
    if (options.size() != _options.size()) {
        beginResetModel();
        _options = options;
        _marked = marked;
        _markedLook = markedLook;
        endResetModel();
        return;
    }
    const QStringList before = _options;
    QList<Look> looksBefore;
    for (int row = 0; row < _options.size(); ++row)
        looksBefore << lookAt(row);
    _options = options;
    _marked = marked;
    _markedLook = markedLook;
    for (int row = 0; row < _options.size(); ++row) {
        QList<int> roles;
        if (_options.at(row) != before.at(row))
            roles << OptionRole;
        if (lookAt(row) != looksBefore.at(row))
            roles << LookRole << FillColorRole << BorderColorRole << TextColorRole;
        if (!roles.isEmpty())
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}

QuizOptionsModel::Look QuizOptionsModel::lookAt(int row) const
{
    if (row < 0 || row >= _options.size() || _marked.isNull() || _options.at(row) != _marked)
        return Look::Plain;
    return _markedLook;
}

int QuizOptionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_options.size());
}

QVariant QuizOptionsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Look look = lookAt(index.row());
    switch (role) {
    case OptionRole:
    case Qt::DisplayRole:
        return _options.at(index.row());
    case LookRole:
        return int(look);
    case FillColorRole:
        return colorsOf(look).fill;
    case BorderColorRole:
        return colorsOf(look).border;
    case TextColorRole:
        return colorsOf(look).text;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuizOptionsModel::roleNames() const
{
    return {{OptionRole, "option"},
            {LookRole, "look"},
            {FillColorRole, "fillColor"},
            {BorderColorRole, "borderColor"},
            {TextColorRole, "textColor"}};
}
