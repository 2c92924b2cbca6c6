// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_figures.h"

using namespace Qt::StringLiterals;

// Rows follow the service: rebuilt whenever its figures may have changed.
void ReviewListModel::setReview(ReviewService *review)
{
    if (_review == review)
        return;
    if (_review)
        disconnect(_review, nullptr, this, nullptr);
    _review = review;
    if (review)
        connect(review, &ReviewService::figuresChanged, this, &ReviewListModel::_rebuild);
    _rebuild();
    Q_EMIT reviewChanged();
}

void ReviewListModel::_rebuild()
{
    const int before = count();
    beginResetModel();
    _takeRows(_review);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int ReviewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

ReviewFiguresModel::ReviewFiguresModel(QObject *parent) : ReviewListModel(parent) {}

void ReviewFiguresModel::_takeRows(const ReviewService *review)
{
    _rows.clear();
    if (review && review->hasHistory()) {
        for (const QString &subject : review->subjects())
            _rows.append({subject, review->figuresFor(subject)});
    }
}

QString ReviewFiguresModel::figuresText(const ReviewPlan::SubjectFigures &figures)
{
    return tr("%1 known · %2 learning · %3 due · %4 new")
        .arg(figures.known)
        .arg(figures.learning)
        .arg(figures.due)
        .arg(figures.neverAnswered);
}

QString ReviewFiguresModel::accessibleText(const QString &subject, const ReviewPlan::SubjectFigures &figures)
{
    return tr("%1: %2 known, %3 learning, %4 due, %5 never answered").arg(subject)
        .arg(figures.known)
        .arg(figures.learning)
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
    case LearningRole:
        return row.figures.learning;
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
    return {{SubjectRole, "subject"},         {KnownRole, "known"},     {LearningRole, "learning"},
            {DueRole, "due"},                 {NeverAnsweredRole, "neverAnswered"},
            {FiguresTextRole, "figuresText"}, {AccessibleTextRole, "accessibleText"}};
}

MostMissedModel::MostMissedModel(QObject *parent) : ReviewListModel(parent) {}

void MostMissedModel::_takeRows(const ReviewService *review)
{
    _rows = review ? review->mostMissed(shown) : QList<ReviewService::Missed>{};
}

QString MostMissedModel::missesText(int misses)
{
    return tr("Missed %n time(s)", nullptr, misses);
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
        return tr("%1, %2: %3").arg(missesText(row.misses), row.question.subject, row.question.question.question);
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
