// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/review_service.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The review service of the Qt Quick Tests' views, on a clock they move: the
// built-in subjects as its questions (as the program has), no log on disk, and
// local days in UTC. It is handed to the views before the engine loads.
class ReviewControl : public QObject
{
    Q_OBJECT
public:
    explicit ReviewControl(QObject *parent = nullptr);
    ~ReviewControl() override;

    [[nodiscard]] ReviewService *service() const { return _service.get(); }

    // First answers to the first questions of a built-in subject, in its stored
    // order, one outcome each ("right", "wrong", "revealed" or "skipped"). False
    // for an unknown subject or outcome, or more outcomes than questions.
    Q_INVOKABLE bool answer(const QString &subject, const QStringList &outcomes);
    // How many questions a built-in subject has; 0 for an unknown one.
    Q_INVOKABLE int questionCount(const QString &subject) const;
    // The right option of a built-in subject's question; empty when not found.
    Q_INVOKABLE QString rightAnswer(const QString &subject, const QString &question) const;
    // Moves the clock on by whole days and lets the service look at it.
    Q_INVOKABLE void passDays(int days);
    // Forgets every answer and puts the clock back to its first day.
    Q_INVOKABLE void reset();

private:
    Timestamp _now;
    std::unique_ptr<ReviewService> _service;
};
