// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color_extension.h"

#include <algorithm>
#include <cmath>

namespace {

// A fraction of 255 back to an 8-bit channel; std::round takes halves away from
// zero. The nudge keeps an exact half that arrives as 0.49999999999999 (e.g.
// 0xFF1A1A1A: 26 - 25.5) a half; no true channel value lies that close to one.
int channel(double fraction)
{
    return std::clamp(int(std::round(fraction * 255.0 + 1e-9)), 0, 255);
}

} // namespace

QColor ColorExtension::darken(const QColor &color)
{
    const QRgb rgba = color.rgba();
    const double r = qRed(rgba) / 255.0;
    const double g = qGreen(rgba) / 255.0;
    const double b = qBlue(rgba) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    const double lightness = (max + min) / 2.0;

    double hue = 0.0;
    double saturation = 0.0;
    if (delta > 0.0) {
        const double denominator = 1.0 - std::abs(2.0 * lightness - 1.0);
        saturation = denominator > 0.0 ? std::clamp(delta / denominator, 0.0, 1.0) : 0.0;
        if (max == r)
            hue = 60.0 * std::fmod((g - b) / delta, 6.0);
        else if (max == g)
            hue = 60.0 * ((b - r) / delta + 2.0);
        else
            hue = 60.0 * ((r - g) / delta + 4.0);
        if (hue < 0.0)
            hue += 360.0;
    }

    const double newLightness = std::clamp(lightness - 0.1, 0.0, 1.0);
    const double chroma = (1.0 - std::abs(2.0 * newLightness - 1.0)) * saturation;
    const double sector = hue / 60.0;
    const double x = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    double r1 = 0.0, g1 = 0.0, b1 = 0.0;
    if (sector < 1.0)
        r1 = chroma, g1 = x;
    else if (sector < 2.0)
        r1 = x, g1 = chroma;
    else if (sector < 3.0)
        g1 = chroma, b1 = x;
    else if (sector < 4.0)
        g1 = x, b1 = chroma;
    else if (sector < 5.0)
        r1 = x, b1 = chroma;
    else
        r1 = chroma, b1 = x;
    const double m = newLightness - chroma / 2.0;
    return QColor::fromRgba(qRgba(channel(r1 + m), channel(g1 + m), channel(b1 + m), qAlpha(rgba)));
}

QColor ColorExtension::withOpacity(const QColor &color, double opacity)
{
    QColor result = color;
    result.setAlpha(channel(std::clamp(opacity, 0.0, 1.0)));
    return result;
}
