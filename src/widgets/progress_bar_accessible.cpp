// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_bar_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// What QML's Accessible attached object holds for the item (its name or
// description); the attached object is a child of the item.
QObject *accessibleAttached(const QObject *item)
{
    // Looks at direct children only, and matches by name because the attached type is private to
    // Qt Quick.
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QAccessibleInterface *progressBarFactory(const QString &className, QObject *object)
{
    // inherits() also accepts types derived from the control. A null result leaves the object to
    // Qt's other factories.
    if (className == QLatin1String("QQuickProgressBar") || (object && object->inherits("QQuickProgressBar"))) {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            return new ProgressBarAccessible(item);
    }
    return nullptr;
}

} // namespace

ProgressBarAccessible::ProgressBarAccessible(QQuickItem *bar)
    : QAccessibleObject(bar)
{
}

void ProgressBarAccessible::installFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(progressBarFactory);
}

QQuickItem *ProgressBarAccessible::item() const
{
    // The constructor takes only a QQuickItem, so the static cast holds.
    return static_cast<QQuickItem *>(object());
}

// The nearest ancestor that screen readers see (an item with accessible
// properties, as every control has), or the window.
QAccessibleInterface *ProgressBarAccessible::parent() const
{
    for (QQuickItem *up = item()->parentItem(); up; up = up->parentItem()) {
        // The topmost item has no parent item and is skipped even with accessible properties; the
        // walk then ends and the window is the parent.
        if (up->parentItem() && accessibleAttached(up))
            return QAccessible::queryAccessibleInterface(up);
    }
    return QAccessible::queryAccessibleInterface(item()->window());
}

QWindow *ProgressBarAccessible::window() const
{
    return item()->window();
}

QRect ProgressBarAccessible::rect() const
{
    const QQuickItem *bar = item();
    // Outside a window there is no screen position to give.
    if (!bar->window())
        return {};
    // Mapping the whole rectangle takes in scaling by ancestors. A scene rectangle at (10.4, 20.6)
    // of size 99.5 × 6 is rounded to (10, 21) and 100 × 6 before the window's position is added.
    const QRectF scene = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    return QRect(bar->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QString ProgressBarAccessible::text(QAccessible::Text t) const
{
    const QObject *attached = accessibleAttached(item());
    // Without the attached object the value text is empty too, not just the name.
    if (!attached)
        return {};
    switch (t) {
    case QAccessible::Name:
        return attached->property("name").toString();
    case QAccessible::Description:
        return attached->property("description").toString();
    case QAccessible::Value:
        // position is the fraction of the range: from 0, to 40 and value 10 give 0.25, read as
        // "25%".
        return QString::number(qRound(100 * item()->property("position").toDouble())) + QLatin1Char('%');
    default:
        return {};
    }
}

QAccessible::State ProgressBarAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // isVisible() is also false when an ancestor is hidden.
    state.invisible = !item()->isVisible();
    return state;
}

void *ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Qt finds the value methods only through this cast. It must name the base class, since with
    // two bases the void pointer would otherwise point at the wrong one.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QVariant ProgressBarAccessible::currentValue() const
{
    // Read from the control by property name at each call, so no copy has to be kept up to date.
    return item()->property("value");
}

QVariant ProgressBarAccessible::maximumValue() const
{
    return item()->property("to");
}

QVariant ProgressBarAccessible::minimumValue() const
{
    return item()->property("from");
}
