// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fit.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

WindowFit::WindowFit(QObject *parent)
    : QObject(parent)
{
}

QRect WindowFit::initialGeometry(QSize preferred, QSize minimum, QRect available)
{
    if (!available.isValid())
        return QRect(QPoint(0, 0), preferred);
    const QSize floor = reachableMinimum(minimum, available);
    const QSize size(std::clamp(preferred.width(), floor.width(), available.width()),
                     std::clamp(preferred.height(), floor.height(), available.height()));
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}

QSize WindowFit::reachableMinimum(QSize minimum, QRect available)
{
    if (!available.isValid())
        return minimum;
    return minimum.boundedTo(available.size()).expandedTo(QSize(1, 1));
}

QRect WindowFit::keptInside(QRect current, QRect available)
{
    if (!available.isValid() || !current.isValid())
        return current;
    QRect inside(current.topLeft(), current.size().boundedTo(available.size()));
    inside.moveLeft(std::clamp(inside.left(), available.left(), available.right() - inside.width() + 1));
    inside.moveTop(std::clamp(inside.top(), available.top(), available.bottom() - inside.height() + 1));
    return inside;
}

void WindowFit::setWindow(QWindow *window)
{
    if (window == _window)
        return;
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    _placed = false;
    if (_window) {
        connect(_window, &QWindow::screenChanged, this, &WindowFit::_followScreen);
        _window->installEventFilter(this);
    }
    Q_EMIT windowChanged();
    _placeFirst();
}

void WindowFit::componentComplete()
{
    _complete = true;
    _placeFirst();
}

void WindowFit::_placeFirst()
{
    // Only once every size is known, and before the window is first shown.
    if (!_complete || !_window || _placed)
        return;
    _placed = true;
    _preferredSize = _window->size();
    _minimumSize = _window->minimumSize();
    const QRect available = _roomForContent();
    _window->setMinimumSize(reachableMinimum(_minimumSize, available));
    _window->setGeometry(initialGeometry(_preferredSize, _minimumSize, available));
    _followScreen();
}

QRect WindowFit::_roomForContent() const
{
    if (!_window || !_window->screen())
        return {};
    // The frame is known once the window is shown (and at once where the
    // platform draws none); until then the whole area is room.
    return _window->screen()->availableGeometry() - _window->frameMargins();
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager's frame is first known around the first exposure.
    if (watched == _window && event->type() == QEvent::Expose && !_seenFrame) {
        _seenFrame = true;
        QMetaObject::invokeMethod(this, &WindowFit::_keepInside, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowFit::_followScreen()
{
    disconnect(_screenGeometry);
    if (!_window || !_window->screen())
        return;
    _screenGeometry = connect(_window->screen(), &QScreen::availableGeometryChanged, this, &WindowFit::_keepInside);
    _keepInside();
}

void WindowFit::_keepInside()
{
    if (!_window || !_window->screen() || !_placed)
        return;
    const QRect available = _roomForContent();
    _window->setMinimumSize(reachableMinimum(_minimumSize, available));
    // A maximised or full-screen window is the window manager's to place.
    if (_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect inside = keptInside(_window->geometry(), available);
    if (inside != _window->geometry())
        _window->setGeometry(inside);
}
