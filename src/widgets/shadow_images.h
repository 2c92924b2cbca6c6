// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The soft shadows' nine-patch images. A shadow under a box is the product of
// two ramps, one across each axis: with b the blur radius, the shadow's
// rectangle reaches 2b beyond the box on every side, and across the outer 3b of
// that rectangle the opacity rises as smoothstep(0, 3b, distance from its
// edge) squared (the falloff of a RectangularGlow with glow and corner radius
// b). So one small image of (6b + 1) × (6b + 1) pixels, drawn by a BorderImage
// with borders of 3b, gives the shadow of a box of any size; it is made once
// per colour and blur radius and shared by every shadow that uses it.
//
// On a window of a device pixel ratio s (QT_SCALE_FACTOR=2, a HiDPI screen)
// Qt Quick takes an image:// image as drawn at s pixels a unit, for its
// borders too. The image is then drawn at s: (6bs + 1) pixels a side, borders
// of 3bs pixels and ramps of 3bs pixels, the same shadow as at 1, only sharper.
namespace ShadowImage {
constexpr qreal minimumScale = 0.25;
constexpr qreal maximumScale = 8;
// The ramp's width and the BorderImage's border in units: 3b, rounded up.
[[nodiscard]] int border(qreal blurRadius);
// The border in the image's pixels at the scale, rounded up.
[[nodiscard]] int pixelBorder(qreal blurRadius, qreal scale);
// The nine-patch in the colour, premultiplied, at the scale (its device pixel
// ratio); null for a negative radius or a scale out of range.
[[nodiscard]] QImage render(QColor color, qreal blurRadius, qreal scale = 1);
} // namespace ShadowImage

// Serves image://breviashadow/<blur radius>/<scale>/<#AARRGGBB>. Each image becomes a
// texture of its own rather than a place in the scene graph's shared atlas,
// which would otherwise be made (4 MB at the usual window size) for these few
// small images alone.
class ShadowImageProvider : public QQuickImageProvider
{
public:
    ShadowImageProvider();
    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// Gives SoftShadow its image source; its creation adds the image provider to
// the engine that asks, so every engine that shows a shadow has one.
class ShadowImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML makes it through create().
    explicit ShadowImages(QObject *parent);
    static ShadowImages *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE QUrl source(const QColor &color, qreal blurRadius, qreal scale = 1) const;
    Q_INVOKABLE int border(qreal blurRadius) const { return ShadowImage::border(blurRadius); }
};
