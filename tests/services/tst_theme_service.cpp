// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_store.h"
#include "test_support.h"
#include "theme_service.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <array>

using TestSupport::waitFor;

// Checks how the theme service loads, flips and saves the dark mode choice, and which colours the
// light and dark themes hold. A service starts light, loads the stored choice through the event
// loop and then emits changed once; a toggle flips the theme inside the call but emits changed
// only after its write succeeds. Most counts therefore include one notification for the load, and
// the tests wait for it before they toggle unless the overlap is what they examine. Each test
// starts from a fresh store, since the file outlives a service.
class TestThemeService : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void startsLightAndNotifiesOnceLoaded_data();
    void startsLightAndNotifiesOnceLoaded();
    void toggleFlipsAtOnceAndNotifiesAfterTheWrite();
    void togglesInQuickSuccessionEachNotifyAfterTheirWrite();
    void nonBooleanStoredIsSetAsideAndTheThemeLoadsLight();
    void folderInTheFilesPlaceLoadsLightAndWritesNothing();
    void toggleWhileLoadingIsReplacedByTheStoredChoice();
    void failedWriteDoesNotNotify();
    void currentThemeIsAFreshEqualValue();
    void themesHoldTheirColours_data();
    void themesHoldTheirColours();
    void dimDarkensThePage_data();
    void dimDarkensThePage();

private:
    // Waits until the store has been delivered to everyone who asked before.
    static bool settle();
};

bool TestThemeService::settle()
{
    // Asked for after the service made its own request, so once this one is delivered the earlier
    // one should be too.
    QFuture<PreferencesStore *> later = PreferencesStore::obtain();
    if (!waitFor(later))
        return false;
    // A finished future does not mean that the follow-up work of others has run; a few turns of
    // the event loop let queued calls and signals through.
    QTest::qWait(10);
    return true;
}

void TestThemeService::init()
{
    TestSupport::useFreshStore();
}

void TestThemeService::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

void TestThemeService::startsLightAndNotifiesOnceLoaded_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<bool>("dark");
    QTest::addRow("nothing stored") << QByteArray() << false;
    QTest::addRow("other entries only") << QByteArray(R"({"quiz_attempts":[]})") << false;
    QTest::addRow("stored false") << QByteArray(R"({"is_dark_mode":false})") << false;
    QTest::addRow("stored true") << QByteArray(R"({"is_dark_mode":true})") << true;
}

void TestThemeService::startsLightAndNotifiesOnceLoaded()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, dark);
    if (!file.isEmpty())
        QVERIFY(TestSupport::writeStoreFile(file));
    // With no file this is an invalid QDateTime. Invalid values compare equal, so the check at the
    // end holds for that row as well.
    const QDateTime modified = QFileInfo(PreferencesStore::defaultFilePath()).lastModified();

    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    // No event loop has run yet, so even the row with a stored true must still read as light here.
    QVERIFY(!service.isDarkMode());
    QCOMPARE(service.currentTheme(), Theme::light());

    // The load notifies even when it leaves the theme light, as three of the four rows expect.
    QVERIFY(changed.wait());
    QCOMPARE(service.isDarkMode(), dark);
    QCOMPARE(service.currentTheme(), dark ? Theme::dark() : Theme::light());
    // Gives a second, unwanted notification time to arrive before the count is checked.
    QVERIFY(settle());
    QCOMPARE(changed.count(), 1);
    // Loading writes nothing.
    QCOMPARE(QFileInfo::exists(PreferencesStore::defaultFilePath()), !file.isEmpty());
    QCOMPARE(QFileInfo(PreferencesStore::defaultFilePath()).lastModified(), modified);
}

void TestThemeService::toggleFlipsAtOnceAndNotifiesAfterTheWrite()
{
    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    // The load must be over first: a toggle made while it is pending is replaced by the stored
    // choice.
    QVERIFY(changed.wait());

    QList<QJsonValue> storedAtNotification;
    // Reads the file at the moment of the signal, so a stored true proves that the write came
    // before the notification. Connected after the load, it records the toggle alone.
    connect(&service, &ThemeService::changed, this,
            [&] { storedAtNotification.append(TestSupport::readStoreFile().value("is_dark_mode")); });
    QFuture<void> toggle = service.toggleTheme();
    QVERIFY(service.isDarkMode());
    QCOMPARE(service.currentTheme(), Theme::dark());
    QCOMPARE(changed.count(), 1); // not inside the call
    QVERIFY(!toggle.isFinished());

    QVERIFY(waitFor(toggle));
    // The future has finished already; this call would rethrow an exception it carries, so it
    // checks that the save succeeded.
    toggle.waitForFinished();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(storedAtNotification, QList<QJsonValue>{QJsonValue(true)});
}

void TestThemeService::togglesInQuickSuccessionEachNotifyAfterTheirWrite()
{
    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    QVERIFY(changed.wait());

    QList<QFuture<void>> toggles;
    QList<bool> seen;
    connect(&service, &ThemeService::changed, this, [&] { seen.append(service.isDarkMode()); });
    // All three calls run before the event loop turns: light to dark, to light, to dark. An odd
    // number leaves the theme dark.
    toggles << service.toggleTheme() << service.toggleTheme() << service.toggleTheme();
    QVERIFY(service.isDarkMode());
    for (const QFuture<void> &toggle : toggles)
        QVERIFY(waitFor(toggle));
    // One notification for the load and one for each of the three toggles; they are not merged.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(true));

    // One more toggle on a later turn stores its own value.
    QVERIFY(waitFor(service.toggleTheme()));
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(false));
    QCOMPARE(changed.count(), 5);
    // A slot sees the state at the time of the signal, not the one its own toggle chose. The
    // second toggle chose light, yet its entry is true because the third had already flipped the
    // theme.
    QCOMPARE(seen, (QList<bool>{true, true, true, false}));
}

void TestThemeService::nonBooleanStoredIsSetAsideAndTheThemeLoadsLight()
{
    // The store sets a value of another type aside when it loads (a file beside
    // it keeps the value): the theme loads as never chosen.
    QVERIFY(TestSupport::writeStoreFile(R"({"is_dark_mode":"yes"})"));
    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    // settle() instead of changed.wait(), so the count below would also catch a second
    // notification from the load.
    QVERIFY(settle());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!service.isDarkMode());

    QFuture<void> toggle = service.toggleTheme();
    QVERIFY(waitFor(toggle));
    QCOMPARE(changed.count(), 2);
    QVERIFY(service.isDarkMode());
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(true));
}

void TestThemeService::folderInTheFilesPlaceLoadsLightAndWritesNothing()
{
    // mkpath creates a directory at the very path where the store expects its file.
    QVERIFY(QDir().mkpath(PreferencesStore::defaultFilePath())); // nothing can be read or saved there
    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    QVERIFY(changed.wait());
    QVERIFY(!service.isDarkMode());

    // Has to be registered before the toggle. It also makes the warning compulsory, as Qt Test
    // fails a test whose expected message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Saving the theme choice failed"));
    QFuture<void> toggle = service.toggleTheme();
    QVERIFY(waitFor(toggle));
    // waitFor() only reports that the future finished; the stored exception surfaces when
    // waitForFinished() rethrows it.
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, toggle.waitForFinished());
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFileInfo(PreferencesStore::defaultFilePath()).isDir());
}

void TestThemeService::toggleWhileLoadingIsReplacedByTheStoredChoice()
{
    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    // Called before the event loop has delivered the store, so the flip to dark happens while the
    // load is still pending.
    QFuture<void> toggle = service.toggleTheme();
    QVERIFY(service.isDarkMode());
    QVERIFY(waitFor(toggle));
    QVERIFY(settle());
    // The toggle's notification and the load's; the load found nothing stored.
    QCOMPARE(changed.count(), 2);
    // The dark choice lasted only until the load: the theme is light again and no file has been
    // created.
    QVERIFY(!service.isDarkMode());
    QVERIFY(!QFileInfo::exists(PreferencesStore::defaultFilePath()));
}

void TestThemeService::failedWriteDoesNotNotify()
{
    ThemeService service;
    QSignalSpy changed(&service, &ThemeService::changed);
    QVERIFY(changed.wait());
    // Created after the load, so the store has loaded normally and only the write runs into the
    // folder.
    QVERIFY(QDir().mkpath(PreferencesStore::defaultFilePath())); // saving fails from now on

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Saving the theme choice failed"));
    QFuture<void> toggle = service.toggleTheme();
    QVERIFY(waitFor(toggle));
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, toggle.waitForFinished());
    // A failed save does not undo the flip. The service stays dark in memory, and the count stays
    // at the load's one notification.
    QVERIFY(service.isDarkMode());
    QCOMPARE(changed.count(), 1);
}

void TestThemeService::currentThemeIsAFreshEqualValue()
{
    ThemeService service;
    QCOMPARE(service.currentTheme(), service.currentTheme());
    QVERIFY(service.currentTheme() != Theme::dark());
}

void TestThemeService::themesHoldTheirColours_data()
{
    QTest::addColumn<Theme>("theme");
    // The list is positional: its order must match the one in which themesHoldTheirColours()
    // collects the theme's fields.
    QTest::addColumn<QList<QRgb>>("colours"); // primary, scheme primary, on primary, secondary, on secondary,
                                              // error, on error, surface, on surface, background,
                                              // on background, card
    QTest::addColumn<int>("cardElevation");
    QTest::addRow("light") << Theme::light()
                           << QList<QRgb>{0xFF2196F3, 0xFF2196F3, 0xFFFFFFFF, 0xFF448AFF, 0xFF000000, 0xFFB00020,
                                          0xFFFFFFFF, 0xFFF5F5F5, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}
                           << 1;
    QTest::addRow("dark") << Theme::dark()
                          << QList<QRgb>{0xFF2196F3, 0xFF2196F3, 0xFF000000, 0xFF448AFF, 0xFF000000, 0xFFCF6679,
                                         0xFF000000, 0xFF212121, 0xFFFFFFFF, 0xFF121212, 0xFFFFFFFF, 0xFF303030}
                          << 2;
}

void TestThemeService::themesHoldTheirColours()
{
    QFETCH(Theme, theme);
    QFETCH(QList<QRgb>, colours);
    QFETCH(int, cardElevation);
    const QList<QRgb> actual{theme.primary.rgba(),   theme.schemePrimary.rgba(), theme.onPrimary.rgba(),
                             theme.secondary.rgba(), theme.onSecondary.rgba(),   theme.error.rgba(),
                             theme.onError.rgba(),   theme.surface.rgba(),       theme.onSurface.rgba(),
                             theme.background.rgba(), theme.onBackground.rgba(), theme.cardColor.rgba()};
    QCOMPARE(actual, colours);
    QCOMPARE(theme.cardElevation, cardElevation);
    // The expected value comes from the row's name, so renaming the "dark" row would break this
    // check. Comparing with a QByteArray compares the text and not the pointers.
    QCOMPARE(theme.isDark, QTest::currentDataTag() == QByteArray("dark"));
}

void TestThemeService::dimDarkensThePage_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::addRow("light") << Theme::light();
    QTest::addRow("dark") << Theme::dark();
}

// The veil behind a dialog or the drawer darkens the page under it in both
// themes, and dialogs stand apart from the page.
void TestThemeService::dimDarkensThePage()
{
    QFETCH(Theme, theme);
    const double alpha = theme.dim.alphaF();
    // At 0 the veil would change nothing, and at 1 it would hide the page completely.
    QVERIFY(alpha > 0.0 && alpha < 1.0);
    // Ordinary source-over blending of one channel: a black veil at alpha 0.5 over a page value of
    // 1.0 gives 0.5 * 0 + 0.5 * 1.0 = 0.5.
    const auto veiled = [&](double dim, double page) { return alpha * dim + (1.0 - alpha) * page; };
    // Channels are checked one by one, so a veil that darkens red and green but brightens blue
    // still fails.
    const std::array<std::pair<double, double>, 3> channels{{{theme.dim.redF(), theme.background.redF()},
                                                             {theme.dim.greenF(), theme.background.greenF()},
                                                             {theme.dim.blueF(), theme.background.blueF()}}};
    // A channel that is already 0 cannot get darker, so it passes as it is.
    for (const auto &[dim, page] : channels)
        QVERIFY2(veiled(dim, page) < page || page == 0.0, qPrintable(theme.dim.name(QColor::HexArgb)));
    if (theme.isDark)
        QVERIFY(theme.dialog != theme.background);
    // Alpha 255 is fully opaque, so nothing beneath a tool tip shows through its text.
    QCOMPARE(theme.toolTip.alpha(), 255);
}

QTEST_GUILESS_MAIN(TestThemeService)
#include "tst_theme_service.moc"
