// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_figures.h"

using namespace Qt::StringLiterals;

ReviewFiguresModel::ReviewFiguresModel(QObject *parent) : QAbstractListModel(parent) {}

// Rows follow the service: rebuilt whenever its figures may have changed.
void ReviewFiguresModel::setReview(ReviewService *review)
{
    if (_review == review)
        return;
    if (_review)
        disconnect(_review, nullptr, this, nullptr);
    _review = review;
    if (review)
        connect(review, &ReviewService::figuresChanged, this, &ReviewFiguresModel::_rebuild);
    _rebuild();
    Q_EMIT reviewChanged();
}

void ReviewFiguresModel::_rebuild()
{
    const int before = count();
    beginResetModel();
    _rows.clear();
    if (_review && _review->hasHistory()) {
        for (const QString &subject : _review->subjects())
            _rows.append({subject, _review->figuresFor(subject)});
    }
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int ReviewFiguresModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QString ReviewFiguresModel::figuresText(const ReviewPlan::SubjectFigures &figures)
{
    return u"%1 known · %2 due · %3 new"_s.arg(figures.known).arg(figures.due).arg(figures.neverAnswered);
}

QString ReviewFiguresModel::accessibleText(const QString &subject, const ReviewPlan::SubjectFigures &figures)
{
    return u"%1: %2 known, %3 due, %4 never answered"_s.arg(subject)
        .arg(figures.known)
        .arg(figures.due)
        .arg(figures.neverAnswered);
}

QVariant ReviewFiguresModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    switch (Role(role)) {
    case SubjectRole:
        return row.subject;
    case KnownRole:
        return row.figures.known;
    case DueRole:
        return row.figures.due;
    case NeverAnsweredRole:
        return row.figures.neverAnswered;
    case FiguresTextRole:
        return figuresText(row.figures);
    case AccessibleTextRole:
        return accessibleText(row.subject, row.figures);
    }
    return {};
}

QHash<int, QByteArray> ReviewFiguresModel::roleNames() const
{
    return {{SubjectRole, "subject"},         {KnownRole, "known"},
            {DueRole, "due"},                 {NeverAnsweredRole, "neverAnswered"},
            {FiguresTextRole, "figuresText"}, {AccessibleTextRole, "accessibleText"}};
}

MostMissedModel::MostMissedModel(QObject *parent) : QAbstractListModel(parent) {}

// Rows follow the service: rebuilt whenever its figures may have changed.
void MostMissedModel::setReview(ReviewService *review)
{
    if (_review == review)
        return;
    if (_review)
        disconnect(_review, nullptr, this, nullptr);
    _review = review;
    if (review)
        connect(review, &ReviewService::figuresChanged, this, &MostMissedModel::_rebuild);
    _rebuild();
    Q_EMIT reviewChanged();
}

void MostMissedModel::_rebuild()
{
    const int before = count();
    beginResetModel();
    _rows = _review ? _review->mostMissed(shown) : QList<ReviewService::Missed>{};
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int MostMissedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QString MostMissedModel::missesText(int misses)
{
    return misses == 1 ? u"Missed once"_s : u"Missed %1 times"_s.arg(misses);
}

QVariant MostMissedModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReviewService::Missed &row = _rows.at(index.row());
    switch (Role(role)) {
    case QuestionRole:
        return row.question.question.question;
    case SubjectRole:
        return row.question.subject;
    case MissesRole:
        return row.misses;
    case MissesTextRole:
        return missesText(row.misses);
    case AccessibleTextRole:
        return u"%1, %2: %3"_s.arg(missesText(row.misses), row.question.subject, row.question.question.question);
    }
    return {};
}

QHash<int, QByteArray> MostMissedModel::roleNames() const
{
    return {{QuestionRole, "question"},
            {SubjectRole, "subject"},
            {MissesRole, "misses"},
            {MissesTextRole, "missesText"},
            {AccessibleTextRole, "accessibleText"}};
}
