// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "courses_screen.h"

#include "bezier_easing.h"

#include <QTime>
#include <QVariantAnimation>
#include <QVariantMap>

#include <algorithm>

CoursesScreenState::CoursesScreenState(QObject *parent)
    : QObject(parent), _subjects(catalogue())
{
}

CoursesScreenState::~CoursesScreenState()
{
    if (_controller)
        _controller->stop();
}

QList<SubjectEntry> CoursesScreenState::catalogue()
{
    const QString count = QStringLiteral("30 Questions");
    return {
        {QStringLiteral("Mathematics"), QStringLiteral("calculate"), QColor::fromRgba(0xFF2196F3), count},
        {QStringLiteral("Science"), QStringLiteral("science"), QColor::fromRgba(0xFF4CAF50), count},
        {QStringLiteral("Physics"), QStringLiteral("precision_manufacturing"), QColor::fromRgba(0xFFFF9800), count},
        {QStringLiteral("Chemistry"), QStringLiteral("biotech"), QColor::fromRgba(0xFF9C27B0), count},
        {QStringLiteral("Biology"), QStringLiteral("medication"), QColor::fromRgba(0xFF009688), count},
        {QStringLiteral("Computer"), QStringLiteral("computer"), QColor::fromRgba(0xFF3F51B5), count},
        {QStringLiteral("History"), QStringLiteral("history_edu"), QColor::fromRgba(0xFF795548), count},
        {QStringLiteral("Geography"), QStringLiteral("public"), QColor::fromRgba(0xFF4CAF50), count},
        {QStringLiteral("Sanskrit"), QStringLiteral("menu_book"), QColor::fromRgba(0xFFFF5722), count},
        {QStringLiteral("Economics"), QStringLiteral("attach_money"), QColor::fromRgba(0xFFFFC107), count},
        {QStringLiteral("Political Science"), QStringLiteral("account_balance"), QColor::fromRgba(0xFFF44336), count},
        {QStringLiteral("General Knowledge"), QStringLiteral("lightbulb"), QColor::fromRgba(0xFFE91E63), count},
        {QStringLiteral("Spoken English"), QStringLiteral("school"), QColor::fromRgba(0xFF673AB7), count},
    };
}

QVariantList CoursesScreenState::subjects() const
{
    QVariantList list;
    list.reserve(_subjects.size());
    for (int i = 0; i < _subjects.size(); ++i)
        list.append(subjectAt(i));
    return list;
}

QVariantMap CoursesScreenState::subjectAt(int index) const
{
    if (index < 0 || index >= _subjects.size())
        return {};
    const SubjectEntry &entry = _subjects.at(index);
    return {
        {QStringLiteral("name"), entry.name},
        {QStringLiteral("icon"), entry.icon},
        {QStringLiteral("color"), entry.color},
        {QStringLiteral("quizCount"), entry.quizCount},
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
    const double start = double(index) / count * 0.5;
    const double local = std::clamp((v - start) / (1.0 - start), 0.0, 1.0);
    return Easing::easeOut.valueAt(local);
}

int CoursesScreenState::randomPickIndex(int millisecond)
{
    return ((millisecond % catalogueSize) + catalogueSize) % catalogueSize;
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

void CoursesScreenState::_startEntrance()
{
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
