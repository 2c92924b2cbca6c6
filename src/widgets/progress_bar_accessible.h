// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleObject>
#include <QAccessibleValueInterface>

class QQuickItem;

// A progress bar as screen readers need it: its name and its value, from and
// to. Qt 6.4's accessible Qt Quick items give a value only to sliders, spin
// boxes, dials and scroll bars, so a ProgressBar told nothing of its progress.
// installFactory() makes every ProgressBar use this interface instead.
class ProgressBarAccessible : public QAccessibleObject, public QAccessibleValueInterface
{
public:
    explicit ProgressBarAccessible(QQuickItem *bar);

    static void installFactory();

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QWindow *window() const override;
    QRect rect() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0.0; }

private:
    QQuickItem *item() const;
};
