// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shadow_images.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

// The shadow provider's answers: the nine-patch for a good id, nothing for a
// bad one, and a texture of its own rather than a place in the shared atlas,
// which the scene graph would otherwise make for these small images alone.
class TestShadowImages : public QObject
{
    Q_OBJECT
private slots:
    void servesTheNinePatch_data();
    void servesTheNinePatch();
    void refusesABadId_data();
    void refusesABadId();
    void sharperAtDoubleScale_data();
    void sharperAtDoubleScale();
};

void TestShadowImages::servesTheNinePatch_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("blurRadius");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("side");
    QTest::newRow("card") << QColor(0, 0, 0, 0x33) << 8.0 << 1.0 << 49;
    QTest::newRow("emblem") << QColor(0, 0, 0, 0x66) << 16.0 << 1.0 << 97;
    QTest::newRow("fractional radius") << QColor(0x21, 0x96, 0xF3) << 2.5 << 1.0 << 17;
    QTest::newRow("card at 1.25") << QColor(0, 0, 0, 0x33) << 8.0 << 1.25 << 61;
    QTest::newRow("card at 1.5") << QColor(0, 0, 0, 0x33) << 8.0 << 1.5 << 73;
    QTest::newRow("card at 2") << QColor(0, 0, 0, 0x33) << 8.0 << 2.0 << 97;
    QTest::newRow("small blur at 1.5, half a pixel over") << QColor(0, 0, 0, 0x33) << 3.0 << 1.5 << 29;
}

void TestShadowImages::servesTheNinePatch()
{
    QFETCH(QColor, color);
    QFETCH(qreal, blurRadius);
    QFETCH(qreal, scale);
    QFETCH(int, side);
    ShadowImages images(nullptr);
    const QString id = images.source(color, blurRadius, scale).toString().section(QLatin1Char('/'), 3);
    ShadowImageProvider provider;
    QSize size;
    std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture(id, &size, {}));
    QVERIFY(factory);
    const QImage expected = ShadowImage::render(color, blurRadius, scale);
    QCOMPARE(expected.size(), QSize(side, side));
    QCOMPARE(expected.devicePixelRatio(), scale);
    QCOMPARE(size, expected.size());
    QCOMPARE(factory->textureSize(), expected.size());
    QCOMPARE(factory->image(), expected);

    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only a scene graph on a graphics API has an atlas (run under Xvfb with
    // the basic render loop, so that this thread is the render thread).
    window.grabWindow();
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        QSKIP("the software scene graph has no atlas");
    std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
    QVERIFY(texture);
    QVERIFY(!texture->isAtlasTexture());
    QCOMPARE(texture->textureSize(), expected.size());
}

void TestShadowImages::refusesABadId_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("no radius") << QStringLiteral("#33000000");
    QTest::newRow("no scale") << QStringLiteral("8/#33000000");
    QTest::newRow("radius not a number") << QStringLiteral("eight/1/#33000000");
    QTest::newRow("negative radius") << QStringLiteral("-1/1/#33000000");
    QTest::newRow("huge radius") << QStringLiteral("1e9/1/#33000000");
    QTest::newRow("scale not a number") << QStringLiteral("8/two/#33000000");
    QTest::newRow("zero scale") << QStringLiteral("8/0/#33000000");
    QTest::newRow("huge scale") << QStringLiteral("8/1e6/#33000000");
    QTest::newRow("not a colour") << QStringLiteral("8/1/nocolour");
}

void TestShadowImages::refusesABadId()
{
    QFETCH(QString, id);
    ShadowImageProvider provider;
    QSize size(-1, -1);
    std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture(id, &size, {}));
    QVERIFY(!factory);
    QVERIFY(size.isEmpty());
}

void TestShadowImages::sharperAtDoubleScale_data()
{
    QTest::addColumn<qreal>("blurRadius");
    QTest::newRow("card") << 8.0;
    QTest::newRow("progress card") << 4.0;
    QTest::newRow("fractional radius") << 2.5;
}

// At a scale of 2 each pixel of the image at 1 becomes four that average to it:
// the same shadow, only sharper.
void TestShadowImages::sharperAtDoubleScale()
{
    QFETCH(qreal, blurRadius);
    const QColor color(0, 0, 0, 0xFF);
    const QImage single = ShadowImage::render(color, blurRadius, 1);
    const QImage twice = ShadowImage::render(color, blurRadius, 2);
    QCOMPARE(twice.size(), single.size() * 2 - QSize(1, 1));
    // The halves map pixel for pixel from either end: the top left quarter here,
    // the other three are its mirror images.
    const int border = ShadowImage::border(blurRadius);
    for (int y = 0; y < border; ++y) {
        for (int x = 0; x < border; ++x) {
            const int mean = (qAlpha(twice.pixel(2 * x, 2 * y)) + qAlpha(twice.pixel(2 * x + 1, 2 * y))
                              + qAlpha(twice.pixel(2 * x, 2 * y + 1)) + qAlpha(twice.pixel(2 * x + 1, 2 * y + 1)) + 2) / 4;
            QVERIFY2(qAbs(mean - qAlpha(single.pixel(x, y))) <= 3,
                     qPrintable(QStringLiteral("at %1, %2: %3 against %4").arg(x).arg(y).arg(mean)
                                    .arg(qAlpha(single.pixel(x, y)))));
        }
    }
}

QTEST_MAIN(TestShadowImages)
#include "tst_shadow_images.moc"
