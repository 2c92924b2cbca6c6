// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed colours Brevia draws with, named once: Material 2's swatches (the
// comment gives each one's Material name). The theme's colours are built from
// them (theme_service.cpp); QML reads them through PaletteColors.
namespace Palette {

inline constexpr QRgb red = 0xFFF44336;        // Red 500: wrong, failed, removing
inline constexpr QRgb darkRed = 0xFFC62828;    // Red 800: the notice that results cannot be saved
inline constexpr QRgb green = 0xFF4CAF50;      // Green 500: right, passed
inline constexpr QRgb blue = 0xFF2196F3;       // Blue 500: the primary colour
inline constexpr QRgb blueAccent = 0xFF448AFF; // Blue A200: the secondary colour
inline constexpr QRgb orange = 0xFFFF9800;     // Orange 500: "Try Again"
inline constexpr QRgb grey = 0xFF9E9E9E;       // Grey 500: secondary figures, tile borders
inline constexpr QRgb lightGrey = 0xFFEEEEEE;  // Grey 200: the "Skip" button
inline constexpr QRgb darkGrey = 0xFF616161;   // Grey 700: tooltips, notices on the dark page
inline constexpr QRgb charcoal = 0xFF323232;   // Material's snackbar: notices on the light page
inline constexpr QRgb white = 0xFFFFFFFF;

// The colour at the given alpha (0 to 255).
constexpr QRgb withAlpha(QRgb color, int alpha)
{
    return qRgba(qRed(color), qGreen(color), qBlue(color), alpha);
}

} // namespace Palette

// The palette for QML: PaletteColors.red and so on.
class PaletteColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor red MEMBER _red CONSTANT)
    Q_PROPERTY(QColor darkRed MEMBER _darkRed CONSTANT)
    Q_PROPERTY(QColor green MEMBER _green CONSTANT)
    Q_PROPERTY(QColor blue MEMBER _blue CONSTANT)
    Q_PROPERTY(QColor orange MEMBER _orange CONSTANT)
    Q_PROPERTY(QColor grey MEMBER _grey CONSTANT)
    Q_PROPERTY(QColor lightGrey MEMBER _lightGrey CONSTANT)
    Q_PROPERTY(QColor darkGrey MEMBER _darkGrey CONSTANT)
    Q_PROPERTY(QColor charcoal MEMBER _charcoal CONSTANT)
public:
    using QObject::QObject;

private:
    QColor _red = QColor::fromRgba(Palette::red);
    QColor _darkRed = QColor::fromRgba(Palette::darkRed);
    QColor _green = QColor::fromRgba(Palette::green);
    QColor _blue = QColor::fromRgba(Palette::blue);
    QColor _orange = QColor::fromRgba(Palette::orange);
    QColor _grey = QColor::fromRgba(Palette::grey);
    QColor _lightGrey = QColor::fromRgba(Palette::lightGrey);
    QColor _darkGrey = QColor::fromRgba(Palette::darkGrey);
    QColor _charcoal = QColor::fromRgba(Palette::charcoal);
};
