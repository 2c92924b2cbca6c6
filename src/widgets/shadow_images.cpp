// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shadow_images.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

const QString providerId = QStringLiteral("breviashadow");

// Opacity at the centre of the pixel i of a row of `side` pixels whose ramps
// rise over `ramp` pixels from either end: the square of a smoothstep. The
// distance is measured from the nearer end, so that each half of the row maps
// pixel for pixel onto the box's edge it is drawn at, at any scale.
double rampAt(int i, int side, double ramp)
{
    const double fromEdge = std::min(i + 0.5, side - (i + 0.5));
    if (ramp <= 0 || fromEdge >= ramp)
        return 1.0;
    const double x = std::clamp(fromEdge / ramp, 0.0, 1.0);
    const double smooth = x * x * (3 - 2 * x);
    return smooth * smooth;
}

class OwnTextureFactory : public QQuickTextureFactory
{
public:
    explicit OwnTextureFactory(QImage image)
        : _image(std::move(image))
    {
    }
    QSGTexture *createTexture(QQuickWindow *window) const override
    {
        return window->createTextureFromImage(_image);
    }
    QSize textureSize() const override { return _image.size(); }
    int textureByteCount() const override { return int(_image.sizeInBytes()); }
    QImage image() const override { return _image; }

private:
    QImage _image;
};

} // namespace

namespace ShadowImage {

int border(qreal blurRadius)
{
    return blurRadius > 0 ? int(std::ceil(3 * blurRadius - 1e-9)) : 0;
}

int pixelBorder(qreal blurRadius, qreal scale)
{
    return int(std::ceil(border(blurRadius) * scale - 1e-9));
}

QImage render(QColor color, qreal blurRadius, qreal scale)
{
    if (!(blurRadius >= 0) || !(scale >= minimumScale && scale <= maximumScale) || !color.isValid())
        return {};
    const int side = 2 * pixelBorder(blurRadius, scale) + 1;
    const double ramp = 3 * blurRadius * scale;
    const double alpha = color.alphaF();
    // Premultiplied once in floating point and rounded once, as a shader would.
    const double red = color.redF() * alpha;
    const double green = color.greenF() * alpha;
    const double blue = color.blueF() * alpha;
    std::vector<double> across(side);
    for (int i = 0; i < side; ++i)
        across[i] = rampAt(i, side, ramp);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const auto level = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double a = across[x] * across[y];
            line[x] = qRgba(level(red * a), level(green * a), level(blue * a), level(alpha * a));
        }
    }
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace ShadowImage

ShadowImageProvider::ShadowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Texture)
{
}

QQuickTextureFactory *ShadowImageProvider::requestTexture(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    bool blurOk = false;
    bool scaleOk = false;
    const qreal blurRadius = parts.size() == 3 ? parts[0].toDouble(&blurOk) : 0;
    const qreal scale = parts.size() == 3 ? parts[1].toDouble(&scaleOk) : 0;
    const QColor color = parts.size() == 3 ? QColor::fromString(parts[2]) : QColor();
    // Larger than any shadow needs; keeps a stray id from asking for a huge image.
    const QImage image = blurOk && scaleOk && blurRadius <= 100 ? ShadowImage::render(color, blurRadius, scale)
                                                                : QImage();
    if (size)
        *size = image.size();
    return image.isNull() ? nullptr : new OwnTextureFactory(image);
}

ShadowImages::ShadowImages(QObject *parent)
    : QObject(parent)
{
}

ShadowImages *ShadowImages::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    if (!qmlEngine->imageProvider(providerId))
        qmlEngine->addImageProvider(providerId, new ShadowImageProvider);
    return new ShadowImages(nullptr);
}

QUrl ShadowImages::source(const QColor &color, qreal blurRadius, qreal scale) const
{
    return QUrl(QStringLiteral("image://%1/%2/%3/%4")
                    .arg(providerId, QString::number(blurRadius), QString::number(scale),
                         color.name(QColor::HexArgb)));
}
