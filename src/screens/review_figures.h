// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/review_service.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the progress screen shows of the review, per subject or imported set:
// how many of its questions are known, due and never answered today. Empty
// while the history holds no answer.
class ReviewFiguresModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReviewService *review READ review WRITE setReview NOTIFY reviewChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        SubjectRole = Qt::UserRole + 1, // "Physics"
        KnownRole,                      // 12
        DueRole,                        // 3
        NeverAnsweredRole,              // 16
        FiguresTextRole,                // "12 known · 3 due · 16 new"
        AccessibleTextRole,             // "Physics: 12 known, 3 due, 16 never answered"
    };
    Q_ENUM(Role)

    explicit ReviewFiguresModel(QObject *parent = nullptr);

    [[nodiscard]] ReviewService *review() const { return _review; }
    void setReview(ReviewService *review);
    [[nodiscard]] int count() const { return int(_rows.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] static QString figuresText(const ReviewPlan::SubjectFigures &figures);
    [[nodiscard]] static QString accessibleText(const QString &subject, const ReviewPlan::SubjectFigures &figures);

Q_SIGNALS:
    void reviewChanged();
    void countChanged();

private:
    void _rebuild();

    struct Row
    {
        QString subject;
        ReviewPlan::SubjectFigures figures;
    };
    QPointer<ReviewService> _review;
    QList<Row> _rows;
};

// The questions missed most often (at most five), with their subject.
class MostMissedModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReviewService *review READ review WRITE setReview NOTIFY reviewChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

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

    [[nodiscard]] ReviewService *review() const { return _review; }
    void setReview(ReviewService *review);
    [[nodiscard]] int count() const { return int(_rows.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] static QString missesText(int misses);

Q_SIGNALS:
    void reviewChanged();
    void countChanged();

private:
    void _rebuild();

    QPointer<ReviewService> _review;
    QList<ReviewService::Missed> _rows;
};
