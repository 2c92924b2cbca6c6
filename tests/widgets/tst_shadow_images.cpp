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
};

void TestShadowImages::servesTheNinePatch_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("blurRadius");
    QTest::newRow("card") << QColor(0, 0, 0, 0x33) << 8.0;
    QTest::newRow("emblem") << QColor(0, 0, 0, 0x66) << 16.0;
    QTest::newRow("fractional radius") << QColor(0x21, 0x96, 0xF3) << 2.5;
}

void TestShadowImages::servesTheNinePatch()
{
    QFETCH(QColor, color);
    QFETCH(qreal, blurRadius);
    ShadowImages images(nullptr);
    const QString id = images.source(color, blurRadius).toString().section(QLatin1Char('/'), 3);
    ShadowImageProvider provider;
    QSize size;
    std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture(id, &size, {}));
    QVERIFY(factory);
    const QImage expected = ShadowImage::render(color, blurRadius);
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
    QTest::newRow("radius not a number") << QStringLiteral("eight/#33000000");
    QTest::newRow("negative radius") << QStringLiteral("-1/#33000000");
    QTest::newRow("huge radius") << QStringLiteral("1e9/#33000000");
    QTest::newRow("not a colour") << QStringLiteral("8/nocolour");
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

QTEST_MAIN(TestShadowImages)
#include "tst_shadow_images.moc"
