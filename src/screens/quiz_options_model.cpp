// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_options_model.h"


QuizOptionsModel::Colors QuizOptionsModel::colorsOf(Look look, const Theme &theme)
{
    switch (look) {
    case Look::SelectedWrong:
        return {theme.tileWrong, theme.tileWrongBorder, theme.onTileWrong};
    case Look::SelectedRight:
        return {theme.tileRight, theme.tileBorder, theme.onTile};
    case Look::Plain:
        break;
    }
    return {theme.tile, theme.tileBorder, theme.onTile};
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

void QuizOptionsModel::setTheme(const Theme &theme)
{
    if (theme == _theme)
        return;
    _theme = theme;
    if (!_options.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(_options.size()) - 1), {FillColorRole, BorderColorRole, TextColorRole});
    Q_EMIT themeChanged();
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
        return colorsOf(look, _theme).fill;
    case BorderColorRole:
        return colorsOf(look, _theme).border;
    case TextColorRole:
        return colorsOf(look, _theme).text;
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
