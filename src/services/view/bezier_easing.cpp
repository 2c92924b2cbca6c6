// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bezier_easing.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double tolerance = 1e-9;
}

double CubicBezier::_coordinate(double s, double p1, double p2)
{
    // 3(1 − s)²s·p1 + 3(1 − s)s²·p2 + s³, in Horner form.
    const double c = 3.0 * p1;
    const double b = 3.0 * (p2 - p1) - c;
    const double a = 1.0 - c - b;
    return ((a * s + b) * s + c) * s;
}

double CubicBezier::_slope(double s, double p1, double p2)
{
    const double c = 3.0 * p1;
    const double b = 3.0 * (p2 - p1) - c;
    const double a = 1.0 - c - b;
    return (3.0 * a * s + 2.0 * b) * s + c;
}

double CubicBezier::parameterFor(double u) const
{
    u = std::clamp(u, 0.0, 1.0);

    // Newton's method converges in a few steps where the slope is healthy.
    double s = u;
    for (int i = 0; i < 8; ++i) {
        const double error = xAt(s) - u;
        if (std::abs(error) < tolerance)
            return s;
        const double slope = _slope(s, _x1, _x2);
        if (std::abs(slope) < 1e-6)
            break;
        s -= error / slope;
        if (s < 0.0 || s > 1.0)
            break;
    }

    // Where the slope vanishes (a control point at x = 0 or 1, or x1 = 1, x2 = 0)
    // Newton stalls or leaves [0, 1]; x(s) is monotonic there, so bisection is safe.
    double low = 0.0;
    double high = 1.0;
    s = u;
    while (high - low > 1e-15) {
        const double x = xAt(s);
        if (std::abs(x - u) < tolerance)
            break;
        if (x < u)
            low = s;
        else
            high = s;
        s = (low + high) / 2.0;
    }
    return s;
}

double CubicBezier::valueAt(double u) const
{
    if (u <= 0.0)
        return 0.0;
    if (u >= 1.0)
        return 1.0;
    return yAt(parameterFor(u));
}
