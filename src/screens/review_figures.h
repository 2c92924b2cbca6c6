// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/review_service.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A list the progress screen shows of the review, rebuilt whenever the
// service's figures may have changed.
class ReviewListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ReviewService *review READ review WRITE setReview NOTIFY reviewChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    [[nodiscard]] ReviewService *review() const { return _review; }
    void setReview(ReviewService *review);
    [[nodiscard]] int count() const { return _rowCount(); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;

Q_SIGNALS:
    void reviewChanged();
    void countChanged();

protected:
    using QAbstractListModel::QAbstractListModel;

    // Takes the rows from the service, or none without one.
    virtual void _takeRows(const ReviewService *review) = 0;
    [[nodiscard]] virtual int _rowCount() const = 0;

private:
    void _rebuild();

    QPointer<ReviewService> _review;
};

// What the progress screen shows of the review, per subject or imported set:
// how many of its questions are known, learning, due and never answered today. Empty
// while the history holds no answer.
class ReviewFiguresModel : public ReviewListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        SubjectRole = Qt::UserRole + 1, // "Physics"
        KnownRole,                      // 12
        LearningRole,                   // 2
        DueRole,                        // 3
        NeverAnsweredRole,              // 14
        FiguresTextRole,                // "12 known · 2 learning · 3 due · 14 new"
        AccessibleTextRole,             // "Physics: 12 known, 2 learning, 3 due, 14 never answered"
    };
    Q_ENUM(Role)

    explicit ReviewFiguresModel(QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] static QString figuresText(const ReviewPlan::SubjectFigures &figures);
    [[nodiscard]] static QString accessibleText(const QString &subject, const ReviewPlan::SubjectFigures &figures);

private:
    void _takeRows(const ReviewService *review) override;
    [[nodiscard]] int _rowCount() const override { return int(_rows.size()); }

    struct Row
    {
        QString subject;
        ReviewPlan::SubjectFigures figures;
    };
    QList<Row> _rows;
};

// The questions missed most often (at most five), with their subject.
class MostMissedModel : public ReviewListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        QuestionRole = Qt::UserRole + 1, // "What is the SI unit of force?"
        SubjectRole,                     // "Physics"
        MissesRole,                      // 3
        MissesTextRole,                  // "Missed 3 times"
        AccessibleTextRole,              // "Missed 3 times, Physics: What is the SI unit of force?"
    };
    Q_ENUM(Role)

    static constexpr int shown = 5;

    explicit MostMissedModel(QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] static QString missesText(int misses);

private:
    void _takeRows(const ReviewService *review) override;
    [[nodiscard]] int _rowCount() const override { return int(_rows.size()); }

    QList<ReviewService::Missed> _rows;
};
