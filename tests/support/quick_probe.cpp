// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quick_probe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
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
