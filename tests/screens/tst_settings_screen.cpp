// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_settings.h"
#include "preferences_store.h"
#include "settings_screen.h"
#include "test_support.h"
#include "theme_service.h"

#include <QSignalSpy>
#include <QTest>

using TestSupport::waitFor;

// The settings screen's state; the keys and the look are tst_SettingsScreen.qml's.
class TestSettingsScreen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void textSizeStepsMapToPercentages_data();
    void textSizeStepsMapToPercentages();
    void reduceMotionSaysWhoTurnedItOn_data();
    void reduceMotionSaysWhoTurnedItOn();
    void themeChoiceIsTheDrawersToggle();
    void followsTheSettingsItShows();
};

void TestSettingsScreen::init()
{
    TestSupport::useFreshStore();
}

void TestSettingsScreen::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

void TestSettingsScreen::textSizeStepsMapToPercentages_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::addRow("first") << 0 << 100 << QStringLiteral("100 %");
    QTest::addRow("second") << 1 << 125 << QStringLiteral("125 %");
    QTest::addRow("last") << 4 << 200 << QStringLiteral("200 %");
    QTest::addRow("below the first is ignored") << -1 << 100 << QStringLiteral("100 %");
    QTest::addRow("beyond the last is ignored") << 5 << 100 << QStringLiteral("100 %");
}

void TestSettingsScreen::textSizeStepsMapToPercentages()
{
    QFETCH(int, step);
    QFETCH(int, percent);
    QFETCH(QString, text);
    AccessibilitySettings settings{QString()};
    SettingsScreenState state;
    state.setSettings(&settings);
    QCOMPARE(state.textSizeSteps(), 5);
    state.chooseTextSizeStep(step);
    QCOMPARE(settings.textSize(), percent);
    QCOMPARE(state.textSizeStep(), (percent - 100) / 25);
    QCOMPARE(state.textSizeText(), text);
}

void TestSettingsScreen::reduceMotionSaysWhoTurnedItOn_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("note");
    const QString byDesktop = QStringLiteral("On because your desktop asks for reduced motion");
    QTest::addRow("neither") << false << false << false << QString();
    QTest::addRow("the setting") << true << false << true << QString();
    QTest::addRow("the desktop") << false << true << true << byDesktop;
    QTest::addRow("both") << true << true << true << byDesktop;
}

void TestSettingsScreen::reduceMotionSaysWhoTurnedItOn()
{
    QFETCH(bool, setting);
    QFETCH(bool, desktop);
    QFETCH(bool, on);
    QFETCH(QString, note);
    AccessibilitySettings settings{QString()};
    SettingsScreenState state;
    state.setSettings(&settings);
    QSignalSpy changed(&state, &SettingsScreenState::reduceMotionChanged);
    QVERIFY(changed.isValid());
    state.setReduceMotion(setting);
    settings.setDesktopReducedMotion(desktop);
    QCOMPARE(state.reduceMotion(), on);
    QCOMPARE(state.reduceMotionNote(), note);
    QCOMPARE(state.reduceMotionFixed(), desktop);
    QCOMPARE(changed.count(), int(setting) + int(desktop));
    // While the desktop asks, the switch cannot turn it off.
    state.setReduceMotion(false);
    QCOMPARE(state.reduceMotion(), desktop);
    QCOMPARE(settings.reduceMotionSetting(), desktop && setting);
}

void TestSettingsScreen::themeChoiceIsTheDrawersToggle()
{
    ThemeService theme;
    QSignalSpy themeChanged(&theme, &ThemeService::changed);
    QVERIFY(themeChanged.isValid());
    QVERIFY(themeChanged.wait()); // the stored choice is loaded
    SettingsScreenState state;
    state.setTheme(&theme);
    QSignalSpy dark(&state, &SettingsScreenState::themeChanged);
    QVERIFY(dark.isValid());

    state.chooseDark(false);
    QTest::qWait(20);
    QCOMPARE(dark.count(), 0);

    state.chooseDark(true);
    QVERIFY(state.dark());
    // Chosen twice before the write is done: one toggle.
    state.chooseDark(true);
    QVERIFY(dark.wait());
    QTest::qWait(20);
    QCOMPARE(dark.count(), 1);
    QFuture<PreferencesStore *> store = PreferencesStore::obtain();
    QVERIFY(waitFor(store));
    QCOMPARE(store.result()->getBool(ThemeService::darkModeKey), std::optional<bool>(true));
}

void TestSettingsScreen::followsTheSettingsItShows()
{
    AccessibilitySettings first{QString()};
    first.setTextSize(150);
    AccessibilitySettings second{QString()};
    SettingsScreenState state;
    QSignalSpy size(&state, &SettingsScreenState::textSizeChanged);
    QVERIFY(size.isValid());
    state.setSettings(&first);
    QCOMPARE(state.textSizeText(), QStringLiteral("150 %"));
    state.setSettings(&second);
    QCOMPARE(state.textSizeText(), QStringLiteral("100 %"));
    const int before = size.count();
    // The first no longer reaches the screen.
    first.setTextSize(200);
    QCOMPARE(size.count(), before);
    second.setTextSize(125);
    QCOMPARE(size.count(), before + 1);
}

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
