// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QRect>
#include <QSize>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// Keeps a window inside its screen's available area. At start the window takes
// its preferred size when that fits, otherwise the largest size that fits; its
// minimum gives way too on a screen smaller than the minimum, so that the whole
// window stays reachable at any scale factor. When the screen or its available
// area changes (another screen, another resolution, a panel added) a window that
// no longer fits is brought back inside. The wishes are the sizes the window
// declares.
class WindowFit : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit WindowFit(QObject *parent = nullptr);

    // The first geometry of a window on a screen whose free area is `available`:
    // centred, the preferred size where it fits, never beyond the area.
    [[nodiscard]] static QRect initialGeometry(QSize preferred, QSize minimum, QRect available);
    // The minimum a window can be given on that area.
    [[nodiscard]] static QSize reachableMinimum(QSize minimum, QRect available);
    // `current` moved and, only where needed, shrunk to lie inside `available`.
    [[nodiscard]] static QRect keptInside(QRect current, QRect available);

    QWindow *window() const { return _window; }
    void setWindow(QWindow *window);

    void classBegin() override {}
    void componentComplete() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void windowChanged();

private:
    void _placeFirst();
    void _followScreen();
    void _keepInside();
    // The screen's free area less the window's frame, where the content may lie.
    QRect _roomForContent() const;

    QPointer<QWindow> _window;
    // The sizes the window declares, taken when it is first placed.
    QSize _preferredSize;
    QSize _minimumSize;
    bool _complete = false;
    bool _placed = false;
    bool _seenFrame = false;
    QMetaObject::Connection _screenGeometry;
};
