// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "courses_screen.h"

#include "bezier_easing.h"
#include "subject_catalogue.h"

#include <QTime>
#include <QVariantAnimation>
#include <QVariantMap>

#include <algorithm>

// Gives QML the catalogue's subjects as maps, the grid's geometry and the timing of the cards'
// entrance. componentComplete() builds one driver whose values go through _setEntranceProgress(),
// and entranceScale() turns that shared value into a card's own scale. Completion and release of
// the hold both lead to _startEntrance(), so they may come in either order.
CoursesScreenState::CoursesScreenState(QObject *parent)
    : QObject(parent)
{
}

CoursesScreenState::~CoursesScreenState()
{
    // The driver is a child, deleted only in ~QObject when this class's members are gone, so it is
    // stopped while they still exist.
    if (_controller)
        _controller->stop();
}

int CoursesScreenState::subjectCount()
{
    return int(SubjectCatalogue::builtIn().size());
}

QVariantList CoursesScreenState::subjects() const
{
    QVariantList list;
    list.reserve(subjectCount());
    for (int i = 0; i < subjectCount(); ++i)
        list.append(subjectAt(i));
    return list;
}

QVariantMap CoursesScreenState::subjectAt(int index) const
{
    if (index < 0 || index >= subjectCount())
        return {};
    const CatalogueEntry &entry = SubjectCatalogue::builtIn().at(index);
    return {
        {QStringLiteral("name"), entry.name},
        {QStringLiteral("icon"), entry.icon},
        {QStringLiteral("color"), entry.color},
        {QStringLiteral("quizCount"), tr("%n Question(s)", nullptr, 30)},
    };
}

int CoursesScreenState::columnsForWidth(double width)
{
    return width > 600.0 ? 3 : 2;
}

double CoursesScreenState::cardWidth(double gridWidth, int columns)
{
    if (columns < 1)
        return 0.0;
    // At 632 units and 3 columns, 32 + 24 are taken off and 576 is left: 192 a card.
    return std::max(0.0, (gridWidth - 32.0 - 12.0 * (columns - 1)) / columns);
}

double CoursesScreenState::cardHeight(double cardWidth)
{
    return cardWidth / 1.5;
}

double CoursesScreenState::entranceScale(int index, int count, double v)
{
    if (count <= 0)
        return 1.0;
    // Starts are spread over the first half: card 4 of 8 starts at 0.25 and is halfway, before
    // easing, at 0.625. With index below count the divisor stays above 0.5.
    const double start = double(index) / count * 0.5;
    const double local = std::clamp((v - start) / (1.0 - start), 0.0, 1.0);
    return Easing::easeOut.valueAt(local);
}

int CoursesScreenState::randomPickIndex(int millisecond)
{
    const int count = subjectCount();
    // The second remainder brings negative input into range: with 8 subjects, -1 gives 7. The
    // catalogue must not be empty.
    return ((millisecond % count) + count) % count;
}

int CoursesScreenState::pickRandomIndex()
{
    return randomPickIndex(QTime::currentTime().msec());
}

void CoursesScreenState::componentComplete()
{
    if (_controller)
        return;
    _controller = new QVariantAnimation(this);
    _controller->setStartValue(0.0);
    _controller->setEndValue(1.0);
    _controller->setDuration(entranceDurationMs);
    connect(_controller, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { _setEntranceProgress(value.toDouble()); });
    if (!_entranceHeld)
        _startEntrance();
}

void CoursesScreenState::setEntranceHeld(bool held)
{
    if (held == _entranceHeld)
        return;
    _entranceHeld = held;
    Q_EMIT entranceHeldChanged();
    if (!held)
        _startEntrance();
}

void CoursesScreenState::setReduceMotion(bool reduce)
{
    if (reduce == _reduceMotion)
        return;
    _reduceMotion = reduce;
    Q_EMIT reduceMotionChanged();
    // An entrance still held or not yet completed is left alone here; _startEntrance() takes it to
    // 1 later.
    if (reduce && _controller && _controller->state() == QAbstractAnimation::Running) {
        _controller->stop();
        _setEntranceProgress(1.0);
    }
}

bool CoursesScreenState::entranceRunning() const
{
    return _controller && _controller->state() == QAbstractAnimation::Running;
}

// A finished driver stands at 800 ms, not 0, which tells it from one yet to start.
void CoursesScreenState::_startEntrance()
{
    if (_reduceMotion) {
        _setEntranceProgress(1.0);
        return;
    }
    // Shown whole already (with reduced motion): nothing replays it.
    if (_entranceProgress >= 1.0)
        return;
    // Before completion there is no driver yet; after the start, nothing replays it.
    if (_controller && _controller->state() == QAbstractAnimation::Stopped && _controller->currentTime() == 0)
        _controller->start();
}

void CoursesScreenState::_setEntranceProgress(double progress)
{
    if (progress == _entranceProgress)
        return;
    _entranceProgress = progress;
    Q_EMIT entranceProgressChanged();
}
