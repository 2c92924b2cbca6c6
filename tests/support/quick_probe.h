// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QVariantMap>

class QQuickWindow;

// What Qt Quick Tests cannot reach from QML: held keys, which repeat, and the
// accessibility interface a screen reader reads. The QML module "BreviaTest"
// offers it as the singleton QuickProbe.
class QuickProbe : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static void registerType();

    // A key held down: one press, `repeats` auto-repeated presses, one release.
    Q_INVOKABLE void holdKey(QQuickWindow *window, int key, int repeats);

    // The object's accessible interface: role, name, description, whether it
    // has the focus, and for a value (a progress bar) its current, minimum and
    // maximum value. Empty when the object has none.
    Q_INVOKABLE QVariantMap accessible(QObject *object) const;

    // The same for the window's focused accessible object, the one a screen
    // reader announces.
    Q_INVOKABLE QVariantMap focusedAccessible(QQuickWindow *window) const;

    // Grabs the window in its device pixels (TestCase.grabImage gives one
    // pixel a unit at any scale) and returns their number per unit; pixel()
    // reads the grab.
    Q_INVOKABLE qreal grabWindow(QQuickWindow *window);
    Q_INVOKABLE QColor pixel(int x, int y) const { return _grab.pixelColor(x, y); }

private:
    QImage _grab;
};
