// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double linearChannel(double encoded)
{
    // The sRGB transfer function; WCAG 2.2 still prints the older 0.03928
    // threshold, which gives the same result for every 8-bit value.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

QColor over(const QColor &top, const QColor &below)
{
    const QColor front = top.toRgb();
    const QColor back = below.toRgb();
    const double alpha = front.alphaF();
    const auto mix = [alpha](double f, double b) { return f * alpha + b * (1.0 - alpha); };
    return QColor::fromRgbF(float(mix(front.redF(), back.redF())), float(mix(front.greenF(), back.greenF())),
                            float(mix(front.blueF(), back.blueF())));
}

double ratio(const QColor &foreground, const QColor &background)
{
    const double a = relativeLuminance(over(foreground, background));
    const double b = relativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor shadeFor(const QColor &color, bool towardWhite, const std::function<bool(const QColor &)> &readable)
{
    const QColor end = towardWhite ? QColor(Qt::white) : QColor(Qt::black);
    const QColor start = color.toRgb();
    constexpr int steps = 64;
    for (int step = 0; step <= steps; ++step) {
        const double t = double(step) / steps;
        const auto mix = [t](double a, double b) { return a + (b - a) * t; };
        const QColor shade = QColor::fromRgbF(float(mix(start.redF(), end.redF())), float(mix(start.greenF(), end.greenF())),
                                              float(mix(start.blueF(), end.blueF())));
        if (readable(shade))
            return shade;
    }
    return end;
}

QColor blackOrWhiteOn(const QColor &fill)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(black, fill) >= ratio(white, fill) ? black : white;
}

} // namespace Contrast
