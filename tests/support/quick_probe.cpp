// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quick_probe.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QVariantMap describe(QAccessibleInterface *iface)
{
    if (!iface || !iface->isValid())
        return {};
    QVariantMap map{
        {QStringLiteral("role"), int(iface->role())},
        {QStringLiteral("name"), iface->text(QAccessible::Name)},
        {QStringLiteral("description"), iface->text(QAccessible::Description)},
        {QStringLiteral("focused"), bool(iface->state().focused)},
        {QStringLiteral("object"), QVariant::fromValue(iface->object())},
    };
    if (QAccessibleValueInterface *value = iface->valueInterface()) {
        map.insert(QStringLiteral("value"), value->currentValue());
        map.insert(QStringLiteral("minimum"), value->minimumValue());
        map.insert(QStringLiteral("maximum"), value->maximumValue());
    }
    return map;
}

} // namespace

QStringList QuickProbe::moving(QObject *root) const
{
    QStringList found;
    if (!root)
        return found;
    const auto name = [](const QObject *object) {
        return object ? QStringLiteral("%1 '%2'").arg(QLatin1String(object->metaObject()->className()), object->objectName())
                      : QStringLiteral("nothing");
    };
    QList<QObject *> objects = root->findChildren<QObject *>();
    objects.prepend(root);
    for (QObject *object : std::as_const(objects)) {
        bool moves = false;
        if (const auto *animation = qobject_cast<QAbstractAnimation *>(object))
            moves = animation->state() == QAbstractAnimation::Running;
        else if (object->inherits("QQuickBusyIndicator"))
            moves = object->property("running").toBool() && object->property("visible").toBool();
        else if (object->inherits("QQuickAbstractAnimation") || object->inherits("QQuickTransition")
                 || object->inherits("TimedFade"))
            moves = object->property("running").toBool();
        else if (object->inherits("QQuickStackView"))
            moves = object->property("busy").toBool();
        else if (object->inherits("QQuickDrawer")) {
            const double position = object->property("position").toDouble();
            moves = position > 0 && position < 1;
        }
        if (moves)
            found << QStringLiteral("%1 in %2").arg(name(object), name(object->parent()));
    }
    return found;
}

QStringList QuickProbe::cutTexts(QObject *object) const
{
    QStringList cut;
    auto *root = qobject_cast<QQuickItem *>(object);
    if (!root || !root->window())
        return cut;
    const qreal windowWidth = root->window()->width();
    QList<QQuickItem *> items{root};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeLast();
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        items.append(item->childItems());
        if (!item->inherits("QQuickText"))
            continue;
        const QString text = item->property("text").toString();
        const QFont font = item->property("font").value<QFont>();
        if (text.isEmpty() || font.family() == QLatin1String("Material Icons"))
            continue;
        QStringList why;
        if (item->property("truncated").toBool())
            why << QStringLiteral("truncated");
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const qreal contentWidth = item->property("contentWidth").toReal();
        const qreal contentHeight = item->property("contentHeight").toReal();
        if (!wraps && contentWidth > item->width() + 1)
            why << QStringLiteral("%1 wide in %2").arg(contentWidth).arg(item->width());
        if (contentHeight > item->height() + 1 && item->height() > 0)
            why << QStringLiteral("%1 tall in %2").arg(contentHeight).arg(item->height());
        const QRectF box = item->mapRectToScene(QRectF(0, 0, std::min(contentWidth, item->width()), item->height()));
        if (box.left() < -1 || box.right() > windowWidth + 1)
            why << QStringLiteral("from x %1 to %2 in a window of %3").arg(box.left()).arg(box.right()).arg(windowWidth);
        if (!why.isEmpty())
            cut << QStringLiteral("'%1' (%2)").arg(text.left(40), why.join(QStringLiteral(", ")));
    }
    return cut;
}

QRegularExpression QuickProbe::failingWarning()
{
    return QRegularExpression(QStringLiteral("^(?!QUnifiedTimer::stopAnimationDriver: driver is not running$)"));
}

void QuickProbe::registerType()
{
    qmlRegisterSingletonType<QuickProbe>("BreviaTest", 1, 0, "QuickProbe",
                                         [](QQmlEngine *, QJSEngine *) { return new QuickProbe; });
}

void QuickProbe::holdKey(QQuickWindow *window, int key, int repeats)
{
    if (!window)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window, &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

QVariantMap QuickProbe::accessible(QObject *object) const
{
    return object ? describe(QAccessible::queryAccessibleInterface(object)) : QVariantMap();
}

QVariantMap QuickProbe::focusedAccessible(QQuickWindow *window) const
{
    QAccessibleInterface *focus = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    // Down through the focused children to the innermost one.
    for (int depth = 0; focus && depth < 64; ++depth) {
        QAccessibleInterface *child = focus->focusChild();
        if (!child || child == focus)
            break;
        focus = child;
    }
    return describe(focus);
}

qreal QuickProbe::grabWindow(QQuickWindow *window)
{
    _grab = window ? window->grabWindow() : QImage();
    // The grab's own ratio is not always set; its width tells.
    return _grab.isNull() || window->width() <= 0 ? 0 : qreal(_grab.width()) / window->width();
}
