// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_appearance.h"

#include "accessibility_settings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString reducedMotionKey = QStringLiteral("reduced-motion");

// The deprecated Read wraps its answer in one more variant than ReadOne does.
QVariant unwrapped(QVariant value)
{
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    if (value.canConvert<QDBusArgument>()) {
        QDBusVariant inner;
        value.value<QDBusArgument>() >> inner;
        value = inner.variant();
    }
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(QObject *parent)
    : DesktopAppearance(QDBusConnection::sessionBus(), parent)
{
}

DesktopAppearance::DesktopAppearance(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , _bus(bus)
{
    if (!_bus.isConnected())
        return;
    _bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(_settingChanged(QString, QString, QDBusVariant)));
    _ask();
}

void DesktopAppearance::_ask()
{
    // Read, not ReadOne: every portal version has it.
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << appearanceGroup << reducedMotionKey;
    auto *watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // No portal, an older one without the key, or a desktop without the setting.
        if (reply.isError())
            return;
        _take(reply.argumentAt<0>().variant());
    });
}

void DesktopAppearance::_settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == appearanceGroup && key == reducedMotionKey)
        _take(value.variant());
}

void DesktopAppearance::_take(const QVariant &value)
{
    // 1 asks for reduced motion; 0 and values not yet defined ask for nothing.
    const QVariant plain = unwrapped(value);
    const bool integral = plain.typeId() == QMetaType::UInt || plain.typeId() == QMetaType::Int;
    const bool reduced = integral && plain.toLongLong() == 1;
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    Q_EMIT reducedMotionChanged();
}

void DesktopAppearance::feed(AccessibilitySettings *settings)
{
    settings->setDesktopReducedMotion(_reducedMotion);
    connect(this, &DesktopAppearance::reducedMotionChanged, settings,
            [this, settings] { settings->setDesktopReducedMotion(_reducedMotion); });
}
