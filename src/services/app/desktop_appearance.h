// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

// What the desktop asks of applications' looks, read from the freedesktop
// Settings portal (org.freedesktop.appearance): for now whether motion should be
// reduced. Without a portal, or before it has answered, nothing is asked. The
// answer arrives on the event loop and follows the desktop's later changes.
// https://flatpak.github.io/xdg-desktop-portal/docs/doc-org.freedesktop.portal.Settings.html
class AccessibilitySettings;

class DesktopAppearance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
public:
    // Asks `bus` (the session bus by default) at once.
    explicit DesktopAppearance(QObject *parent = nullptr);
    DesktopAppearance(const QDBusConnection &bus, QObject *parent = nullptr);

    bool reducedMotion() const { return _reducedMotion; }

    // Turns reduced motion on in `settings` while the desktop asks for it, from
    // now on and as the desktop changes its mind, while both live.
    void feed(AccessibilitySettings *settings);

Q_SIGNALS:
    void reducedMotionChanged();

private Q_SLOTS:
    void _settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void _ask();
    void _take(const QVariant &value);

    QDBusConnection _bus;
    bool _reducedMotion = false;
};
