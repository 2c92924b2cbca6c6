// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <functional>

// Contrast of colours as WCAG 2.2 measures it (success criteria 1.4.3 and 1.4.11):
// https://www.w3.org/TR/WCAG22/#dfn-contrast-ratio
namespace Contrast {

// Text needs 4.5:1 against its background; icons, borders and focus rings 3:1.
inline constexpr double textMinimum = 4.5;
inline constexpr double graphicsMinimum = 3.0;

// The relative luminance of an opaque sRGB colour, from 0 (black) to 1 (white).
[[nodiscard]] double relativeLuminance(const QColor &color);

// The colour seen where `top` (with its alpha) is drawn over an opaque `below`.
[[nodiscard]] QColor over(const QColor &top, const QColor &below);

// From 1:1 to 21:1, the same in either order. A translucent foreground is first
// laid over the background, as it is on screen.
[[nodiscard]] double ratio(const QColor &foreground, const QColor &background);

// The colour mixed toward black (or white, when `towardWhite`) in small steps
// until `readable` accepts it: the nearest readable shade of a hue. Black or
// white itself when no shade in between is accepted.
[[nodiscard]] QColor shadeFor(const QColor &color, bool towardWhite, const std::function<bool(const QColor &)> &readable);

// Black or white, whichever stands out more on `fill`.
[[nodiscard]] QColor blackOrWhiteOn(const QColor &fill);

} // namespace Contrast
