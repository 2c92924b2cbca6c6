// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_settings.h"
#include "desktop_appearance.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>


namespace {

// A Settings portal that answers what the test sets, on a connection of its own.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    QVariant reducedMotion;

public Q_SLOTS:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("reduced-motion")
            || !reducedMotion.isValid()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        // Read answers a variant holding the value's variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(reducedMotion)));
    }
};

} // namespace

class TestDesktopAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsThePortalsAnswer_data();
    void followsThePortalsAnswer();
    void withoutPortalNothingIsAsked();
    void followsLaterChanges();
    void turnsReducedMotionOnInTheSettings();
    void cleanup();

private:
    QDBusConnection _connect(const QString &name);
    // The portal's connection, which owns the portal's name and sends its signals.
    QDBusConnection _offerPortal(FakePortal &portal);

    QProcess _daemon;
    QString _address;
    int _connections = 0;
    QStringList _connectionNames;
};

void TestDesktopAppearance::initTestCase()
{
    // A bus of the test's own, so that the desktop's portal plays no part.
    _daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
    if (!_daemon.waitForStarted())
        QSKIP("dbus-daemon is not installed (Debian package dbus-daemon)");
    QTRY_VERIFY(_daemon.canReadLine());
    _address = QString::fromUtf8(_daemon.readLine()).trimmed();
    QVERIFY(!_address.isEmpty());
}

void TestDesktopAppearance::cleanupTestCase()
{
    _daemon.terminate();
    _daemon.waitForFinished();
}

QDBusConnection TestDesktopAppearance::_connect(const QString &name)
{
    _connectionNames.append(name + QString::number(++_connections));
    return QDBusConnection::connectToBus(_address, _connectionNames.constLast());
}

// Each case starts without a portal: the last one's connections leave the bus.
void TestDesktopAppearance::cleanup()
{
    for (const QString &name : std::as_const(_connectionNames))
        QDBusConnection::disconnectFromBus(name);
    _connectionNames.clear();
}

QDBusConnection TestDesktopAppearance::_offerPortal(FakePortal &portal)
{
    QDBusConnection bus = _connect(QStringLiteral("portal"));
    const bool offered = bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                            QDBusConnection::ExportAllSlots)
        && bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    return offered ? bus : QDBusConnection(QStringLiteral("not offered"));
}

void TestDesktopAppearance::followsThePortalsAnswer_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("reduced");

    QTest::newRow("1: reduced motion") << QVariant(1u) << true;
    QTest::newRow("0: no preference") << QVariant(0u) << false;
    QTest::newRow("a value not yet defined") << QVariant(2u) << false;
    QTest::newRow("signed 1 from a lax backend") << QVariant(1) << true;
    QTest::newRow("a string is no answer") << QVariant(QStringLiteral("1")) << false;
}

void TestDesktopAppearance::followsThePortalsAnswer()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, reduced);

    FakePortal portal;
    portal.reducedMotion = answer;
    QVERIFY(_offerPortal(portal).isConnected());

    DesktopAppearance appearance(_connect(QStringLiteral("app")));
    QSignalSpy changed(&appearance, &DesktopAppearance::reducedMotionChanged);
    if (reduced)
        QVERIFY(changed.wait());
    else
        QTest::qWait(200); // the answer comes and changes nothing
    QCOMPARE(appearance.reducedMotion(), reduced);
}

void TestDesktopAppearance::withoutPortalNothingIsAsked()
{
    DesktopAppearance appearance(_connect(QStringLiteral("alone")));
    QSignalSpy changed(&appearance, &DesktopAppearance::reducedMotionChanged);
    QTest::qWait(200);
    QCOMPARE(appearance.reducedMotion(), false);
    QCOMPARE(changed.count(), 0);

    DesktopAppearance noBus(QDBusConnection(QStringLiteral("never connected")));
    QCOMPARE(noBus.reducedMotion(), false);
}

void TestDesktopAppearance::followsLaterChanges()
{
    FakePortal portal;
    portal.reducedMotion = 0u;
    QDBusConnection portalBus = _offerPortal(portal);
    QVERIFY(portalBus.isConnected());
    DesktopAppearance appearance(_connect(QStringLiteral("app")));
    QSignalSpy changed(&appearance, &DesktopAppearance::reducedMotionChanged);
    QTest::qWait(100);

    auto signal = [&portalBus](uint value) {
        QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                          QStringLiteral("org.freedesktop.portal.Settings"),
                                                          QStringLiteral("SettingChanged"));
        message << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("reduced-motion")
                << QVariant::fromValue(QDBusVariant(value));
        return portalBus.send(message);
    };
    QVERIFY(signal(1));
    QVERIFY(changed.wait());
    QCOMPARE(appearance.reducedMotion(), true);
    QVERIFY(signal(0));
    QVERIFY(changed.wait());
    QCOMPARE(appearance.reducedMotion(), false);
}

void TestDesktopAppearance::turnsReducedMotionOnInTheSettings()
{
    FakePortal portal;
    portal.reducedMotion = 1u;
    QVERIFY(_offerPortal(portal).isConnected());
    DesktopAppearance appearance(_connect(QStringLiteral("app")));
    AccessibilitySettings settings{QString()};
    appearance.feed(&settings);
    QVERIFY(!settings.reduceMotion());
    QSignalSpy changed(&settings, &AccessibilitySettings::reduceMotionChanged);
    QVERIFY(changed.wait());
    QVERIFY(settings.reduceMotion());
    QVERIFY(settings.desktopReducedMotion());
    // The user's own setting stays off: the desktop alone turned it on.
    QVERIFY(!settings.reduceMotionSetting());
}

QTEST_GUILESS_MAIN(TestDesktopAppearance)
#include "tst_desktop_appearance.moc"
