// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Colour operations the screens share.
class ColorExtension
{
public:
    // The colour with its HSL lightness (as CSS defines HSL) lowered by 0.1,
    // clamped at 0; hue, saturation and alpha stay.
    static QColor darken(const QColor &color);
    // The colour with alpha round(255 × opacity), halves away from zero.
    static QColor withOpacity(const QColor &color, double opacity);
};

// The same operations for QML, as the singleton ColorExtension.
class ColorExtensionForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorExtension)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QColor darken(const QColor &color) const { return ColorExtension::darken(color); }
    Q_INVOKABLE QColor withOpacity(const QColor &color, double opacity) const
    {
        return ColorExtension::withOpacity(color, opacity);
    }
};
