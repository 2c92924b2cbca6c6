// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animated_book.h"

#include "bezier_easing.h"

#include <QVariantAnimation>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One stretch of a sequence: a ramp from `from` to `to` through `curve`, or,
// without a curve, a hold at `from`.
struct Segment
{
    int weight;
    double from;
    double to;
    const CubicBezier *curve;
};

using Sequence = std::array<Segment, 4>;

// Each segment covers [a, b) of t, with a and b its share of the summed weights;
// t = 1 ends the last segment.
double evaluate(const Sequence &sequence, double t)
{
    int total = 0;
    for (const Segment &segment : sequence)
        total += segment.weight;

    int before = 0;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const Segment &segment = sequence[i];
        const double a = double(before) / total;
        const double b = double(before + segment.weight) / total;
        before += segment.weight;
        const bool last = i + 1 == sequence.size();
        if (t < b || last) {
            if (!segment.curve)
                return segment.from;
            const double u = std::clamp((t - a) / (b - a), 0.0, 1.0);
            return segment.from + (segment.to - segment.from) * segment.curve->valueAt(u);
        }
    }
    return sequence.back().to;
}

const Sequence pageSequence = {{
    {30, 0.0, -180.0, &Easing::easeInOutBack},
    {20, -180.0, -180.0, nullptr},
    {30, -180.0, 0.0, &Easing::easeInOutBack},
    {20, 0.0, 0.0, nullptr},
}};

const Sequence opennessSequence = {{
    {15, 0.0, 120.0, &Easing::easeOutExpo},
    {35, 120.0, 60.0, &Easing::easeInOutQuad},
    {35, 60.0, 120.0, &Easing::easeInOutQuad},
    {15, 120.0, 0.0, &Easing::easeInBack},
}};

constexpr double radiansPerDegree = 0.01745329277777778;
constexpr double perspective = 0.001;

} // namespace

AnimatedBookState::AnimatedBookState(QObject *parent) : QObject(parent) {}

AnimatedBookState::~AnimatedBookState()
{
    if (_controller)
        _controller->stop();
}

void AnimatedBookState::setSize(double size)
{
    if (size == _size)
        return;
    _size = size;
    Q_EMIT sizeChanged();
    Q_EMIT transformsChanged();
}

double AnimatedBookState::pageRotationAt(double t)
{
    return evaluate(pageSequence, t);
}

double AnimatedBookState::bookOpennessAt(double t)
{
    return evaluate(opennessSequence, t);
}

QMatrix4x4 AnimatedBookState::perspectiveRotation(QPointF pivot, double degrees)
{
    const double theta = degrees * radiansPerDegree;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // Z × R(θ) with its depth row replaced by the identity's. The layer is flat
    // (z = 0), so the third column never contributes and z stays 0. A zero row
    // would draw the same, but the matrix must stay invertible: distance-field
    // text takes its scale from the determinant (cos θ here) and blurs at 0.
    const QMatrix4x4 rotation(float(c), 0.0f, float(s), 0.0f,
                              0.0f, 1.0f, 0.0f, 0.0f,
                              0.0f, 0.0f, 1.0f, 0.0f,
                              float(-perspective * s), 0.0f, float(perspective * c), 1.0f);
    QMatrix4x4 result;
    result.translate(float(pivot.x()), float(pivot.y()));
    result *= rotation;
    result.translate(float(-pivot.x()), float(-pivot.y()));
    return result;
}

QMatrix4x4 AnimatedBookState::pageTransform() const
{
    return perspectiveRotation(QPointF(0.8 * _size, 0.35 * _size), pageRotation());
}

QMatrix4x4 AnimatedBookState::coverTransform() const
{
    return perspectiveRotation(QPointF(0.0, 0.375 * _size), bookOpenness());
}

void AnimatedBookState::holdAt(double t)
{
    if (_controller)
        _controller->stop();
    _setT(std::clamp(t, 0.0, 1.0));
}

void AnimatedBookState::componentComplete()
{
    if (_controller)
        return;
    _controller = new QVariantAnimation(this);
    _controller->setStartValue(0.0);
    _controller->setEndValue(1.0);
    _controller->setDuration(periodMs);
    _controller->setLoopCount(-1);
    connect(_controller, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { _setT(value.toDouble()); });
    if (_running)
        _controller->start();
}

void AnimatedBookState::setRunning(bool running)
{
    if (running == _running)
        return;
    _running = running;
    if (_controller) {
        if (!running)
            _controller->pause();
        else if (_controller->state() == QAbstractAnimation::Paused)
            _controller->resume();
        else
            _controller->start();
    }
    Q_EMIT runningChanged();
}

void AnimatedBookState::_setT(double t)
{
    if (t == _t)
        return;
    _t = t;
    Q_EMIT tChanged();
    Q_EMIT transformsChanged();
}
