// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_sets/set_store.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The imported sets as the courses screen lists them under "Your Question
// Sets", one row per set in the store's order (by title), e.g.
// {setId: "set-0f3a…", title: "The Solar System", questionCount: 36,
//  quizCount: "36 Questions", icon: "library_books", color: #009688}.
// Follows the store: rows come and go as sets are imported, renamed, removed.
class QuestionSetListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuestionSetStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SetIdRole = Qt::UserRole + 1, // "set-0f3a…", the set's file
        TitleRole,                    // "The Solar System"
        QuestionCountRole,            // 36
        QuizCountRole,                // "36 Questions", as a subject card says it
        IconRole,                     // "library_books", a Material Icons name
        ColorRole,                    // the card's tint, one of colors(), by the title
    };

    explicit QuestionSetListModel(QObject *parent = nullptr);

    // "1 Question", "36 Questions".
    [[nodiscard]] static QString quizCountText(int questionCount);
    // The tints a set's card takes: the same title always gets the same one.
    [[nodiscard]] static const QList<QColor> &colors();
    [[nodiscard]] static QColor colorFor(const QString &title);

    QuestionSetStore *store() const { return _store; }
    void setStore(QuestionSetStore *store);
    int count() const { return rowCount(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void storeChanged();
    void countChanged();

private:
    struct Row
    {
        QString id;
        QString title;
        int questionCount = 0;
    };
    void _reset();

    QPointer<QuestionSetStore> _store;
    QList<Row> _rows;
};
