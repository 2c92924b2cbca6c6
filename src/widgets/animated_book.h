// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QPointF>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

// The state behind AnimatedBook: a five-second loop t in [0, 1) and the angles,
// shadow offset and perspective transforms read from it.
class AnimatedBookState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The emblem's base measure S; the layers' pivots scale with it.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double t READ t NOTIFY tChanged)
    Q_PROPERTY(double pageRotation READ pageRotation NOTIFY tChanged)
    Q_PROPERTY(double bookOpenness READ bookOpenness NOTIFY tChanged)
    Q_PROPERTY(double shadowOffsetY READ shadowOffsetY NOTIFY tChanged)
    // For a Matrix4x4 on the page item (0.8 S × 0.7 S), about the middle of its right edge.
    Q_PROPERTY(QMatrix4x4 pageTransform READ pageTransform NOTIFY transformsChanged)
    // For a Matrix4x4 on the front cover item (0.8 S × 0.75 S), about the middle of its left edge.
    Q_PROPERTY(QMatrix4x4 coverTransform READ coverTransform NOTIFY transformsChanged)
    // False holds the book still where it is (with reduced motion); true plays the loop on.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int periodMs = 5000;

    explicit AnimatedBookState(QObject *parent = nullptr);
    ~AnimatedBookState() override;

    [[nodiscard]] double size() const { return _size; }
    void setSize(double size);

    [[nodiscard]] double t() const { return _t; }
    [[nodiscard]] double pageRotation() const { return pageRotationAt(_t); }
    [[nodiscard]] double bookOpenness() const { return bookOpennessAt(_t); }
    [[nodiscard]] double shadowOffsetY() const { return shadowOffsetYFor(bookOpenness()); }
    [[nodiscard]] QMatrix4x4 pageTransform() const;
    [[nodiscard]] QMatrix4x4 coverTransform() const;

    // Angles in degrees at loop position t in [0, 1].
    [[nodiscard]] static double pageRotationAt(double t);
    [[nodiscard]] static double bookOpennessAt(double t);
    [[nodiscard]] static double shadowOffsetYFor(double openness) { return 3.0 + openness / 20.0; }

    // The rotation by `degrees` about the vertical axis through `pivot`, seen with
    // a perspective of 0.001 per unit of depth. A point (x, y) relative to the
    // pivot lands at (x cos θ / w, y / w), w = 1 − 0.001 x sin θ. The layer's z
    // stays 0: the scene graph would otherwise clip the turned layer by its depth.
    [[nodiscard]] static QMatrix4x4 perspectiveRotation(QPointF pivot, double degrees);

    [[nodiscard]] bool running() const { return _running; }
    void setRunning(bool running);

    // Stops the loop and holds it at t, so that a frame can be looked at.
    Q_INVOKABLE void holdAt(double t);

    void classBegin() override {}
    // Starts the loop at t = 0.
    void componentComplete() override;

Q_SIGNALS:
    void sizeChanged();
    void tChanged();
    void transformsChanged();
    void runningChanged();

private:
    void _setT(double t);

    QVariantAnimation *_controller = nullptr;
    double _size = 200.0;
    double _t = 0.0;
    bool _running = true;
};
