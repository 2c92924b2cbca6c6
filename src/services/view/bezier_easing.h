// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A cubic Bézier timing curve from (0, 0) to (1, 1) with the control points
// (x1, y1) and (x2, y2), read the way CSS reads cubic-bezier(): the input is the
// curve's x, the output its y at the same curve parameter.
//
// Why not QEasingCurve::BezierSpline: Qt 6.4 solves x(s) = u to about 1e-3
// only (tst_bezier_easing holds the two side by side), while the back curves'
// overshoot and the emblem's angles are checked to 1e-5 and better; and a
// QEasingCurve is no literal type, so the named curves below could not be
// constexpr tables shared by the C++ that draws (the book emblem, the courses'
// entrance). QML animations keep Qt's curves.
class CubicBezier
{
public:
    constexpr CubicBezier(double x1, double y1, double x2, double y2)
        : _x1(x1), _y1(y1), _x2(x2), _y2(y2)
    {
    }

    // y at the point whose x is u. u is clamped to [0, 1]; 0 and 1 give exactly 0 and 1.
    [[nodiscard]] double valueAt(double u) const;

    // The curve parameter s in [0, 1] with x(s) = u, to 1e-9 or better.
    [[nodiscard]] double parameterFor(double u) const;

    [[nodiscard]] double xAt(double s) const { return _coordinate(s, _x1, _x2); }
    [[nodiscard]] double yAt(double s) const { return _coordinate(s, _y1, _y2); }

private:
    static double _coordinate(double s, double p1, double p2);
    static double _slope(double s, double p1, double p2);

    double _x1;
    double _y1;
    double _x2;
    double _y2;
};

namespace Easing {
inline constexpr CubicBezier easeOut{0.0, 0.0, 0.58, 1.0};
inline constexpr CubicBezier easeInOutBack{0.68, -0.55, 0.265, 1.55};
inline constexpr CubicBezier easeOutExpo{0.19, 1.0, 0.22, 1.0};
inline constexpr CubicBezier easeInOutQuad{0.455, 0.03, 0.515, 0.955};
inline constexpr CubicBezier easeInBack{0.6, -0.28, 0.735, 0.045};
} // namespace Easing
