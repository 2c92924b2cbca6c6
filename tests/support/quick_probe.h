// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QObject>
#include <QVariantMap>

class QQuickItem;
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

    // What a test fails on (TestCase.failOnWarning): every warning but one
    // line of Qt's own. Qt 6.4's animation timer says "stopAnimationDriver:
    // driver is not running" when it stops, once more, the animation driver of
    // a window whose last animation has just ended or gone with its item, which
    // a busy machine's timing brings about; the driver is stopped either way, and
    // no code of Brevia's calls it.
    Q_PROPERTY(QRegularExpression failingWarning READ failingWarning CONSTANT)
    static QRegularExpression failingWarning();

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

    // What moves under `root` (a window or an item) now: every running
    // animation, transition or animation driver, a busy StackView and a drawer
    // between closed and open, each as "Class 'objectName' in Parent 'name'".
    Q_INVOKABLE QStringList moving(QObject *root) const;

    // Every shown text under `root` (icons aside) that is cut short: elided
    // or stopped at its last line, wider or taller than its own box without
    // wrapping, or reaching out of the window's width. Each as "'text' (why)".
    Q_INVOKABLE QStringList cutTexts(QObject *root) const;

private:
    QImage _grab;
};
