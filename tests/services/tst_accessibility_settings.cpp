// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_settings.h"
#include "captured_output.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks how the accessibility settings are read from a JSON file, written back on a change and
// announced to views. Tests that touch the disk use a temporary folder of their own, then look at
// the file's bytes or open a second AccessibilitySettings on the same path to see what was really
// stored. The signal and QML tests pass an empty path and never call load(), so they work on the
// state in memory alone. Console messages count as behaviour too and are caught with
// CapturedOutput. The plugin import serves the last test, which imports the Brevia module into a
// QML engine.
Q_IMPORT_QML_PLUGIN(BreviaPlugin)

namespace {

// Comparing the count makes a short write a failure. The file is closed on return, so the bytes
// can be read back at once; the folder must already exist.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so callers compare the result with content that is
// not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads the settings; what the console said meanwhile.
QStringList loadedSaying(AccessibilitySettings &settings)
{
    // Must stand before load(), as it has to be in place when the messages are printed.
    CapturedOutput output;
    settings.load();
    return output.lines();
}

// Gives bare names, not paths: callers join them to the folder again before opening one.
QStringList setAsideIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("settings.json.broken-*")}, QDir::Files);
}

} // namespace

// Where the accessibility settings live and how a change reaches the disk and
// the views; the file's own rules are tst_settings_file's.
class TestAccessibilitySettings : public QObject
{
    Q_OBJECT
private slots:
    void theFileSitsBesideThePreferences();
    void changesAreKeptForTheNextStart();
    void membersItDoesNotKnowStay();
    void aMisfitReadsAsItsDefault_data();
    void aMisfitReadsAsItsDefault();
    void anUnreadableFileIsSetAside_data();
    void anUnreadableFileIsSetAside();
    void notifiesOncePerRealChange();
    void theDesktopTurnsReducedMotionOn();
    void nothingIsWrittenWhileTheGateRefuses();
    void theViewsGetTheApplicationsSettings();
};

void TestAccessibilitySettings::theFileSitsBesideThePreferences()
{
    QCOMPARE(AccessibilitySettings::fileBeside(QStringLiteral("/home/a/.local/share/Brevia/Brevia/preferences.json")),
             QStringLiteral("/home/a/.local/share/Brevia/Brevia/settings.json"));
    // No path in gives no path out, rather than a "settings.json" in the current folder.
    QCOMPARE(AccessibilitySettings::fileBeside(QString()), QString());
    QCOMPARE(AccessibilitySettings::textSizes(), (QVariantList{100, 125, 150, 175, 200}));
}

void TestAccessibilitySettings::changesAreKeptForTheNextStart()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // The folder does not exist yet on a first start.
    const QString path = data.filePath(QStringLiteral("Brevia/settings.json"));
    {
        AccessibilitySettings settings(path);
        settings.load();
        // A missing file is no error: the defaults hold, and loading alone creates nothing on
        // disk.
        QCOMPARE(settings.settings(), SettingsFile::Settings());
        QVERIFY(!QFile::exists(path));
        settings.setHighContrast(true);
        settings.setTextSize(175);
        settings.setReduceMotionSetting(true);
        // Empty means the write went through, so the missing Brevia folder was made on the way.
        QCOMPARE(settings.writeProblem(), QString());
    }
    // Readable by the user alone.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
    AccessibilitySettings again(path);
    again.load();
    // The members stand in the order high contrast, text size, reduced motion.
    QCOMPARE(again.settings(), (SettingsFile::Settings{true, 175, true}));
    // The scale is the percentage over 100: 175 gives 1.75.
    QCOMPARE(again.textScale(), 1.75);
    QVERIFY(again.reduceMotion());
}

void TestAccessibilitySettings::membersItDoesNotKnowStay()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString path = data.filePath(QStringLiteral("settings.json"));
    // 1e400 is beyond the range of a double (about 1.8e308), so it only survives if the unknown
    // member is kept as text and not parsed and printed again.
    QVERIFY(writeFile(path, R"({"language":"de","zoom":{"x":1e400},"text_size":150})"));
    AccessibilitySettings settings(path);
    settings.load();
    QCOMPARE(settings.textSize(), 150);
    settings.setHighContrast(true);
    // Read straight after the setter, with no event loop in between: the write has to be finished
    // when the setter returns.
    const QByteArray written = readFile(path);
    QVERIFY2(written.contains(R"("language":"de")"), written.constData());
    QVERIFY2(written.contains(R"("zoom":{"x":1e400})"), written.constData());
    QVERIFY2(written.contains(R"("high_contrast":true)"), written.constData());
    QVERIFY2(written.contains(R"("text_size":150)"), written.constData());
}

void TestAccessibilitySettings::aMisfitReadsAsItsDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    // Empty where load() must stay silent: a missing member and an unknown one are both normal.
    QTest::addColumn<QString>("line");
    QTest::addRow("missing member") << QByteArray("{}") << QString();
    QTest::addRow("wrong type") << QByteArray(R"({"high_contrast":"yes"})")
                                << QStringLiteral("high_contrast: a text is not true or false");
    QTest::addRow("text size 37") << QByteArray(R"({"text_size":37})")
                                    << QStringLiteral("text_size: 37 is not one of 100, 125, 150, 175, 200");
    // Far beyond any int, so it must not be cast before the check; the message quotes the number
    // as the file spells it.
    QTest::addRow("text size 10^30") << QByteArray(R"({"text_size":1e30})")
                                     << QStringLiteral("text_size: 1e30 is not one of 100, 125, 150, 175, 200");
    QTest::addRow("unknown key") << QByteArray(R"({"later":[1]})") << QString();
}

void TestAccessibilitySettings::aMisfitReadsAsItsDefault()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString path = data.filePath(QStringLiteral("settings.json"));
    QVERIFY(writeFile(path, file));

    AccessibilitySettings settings(path);
    const QStringList lines = loadedSaying(settings);
    QCOMPARE(settings.settings(), SettingsFile::Settings());
    if (line.isEmpty())
        QCOMPARE(lines, QStringList());
    else
        QCOMPARE(lines, QStringList{QStringLiteral("The settings %1: %2; the default is used.").arg(path, line)});
    // The file is readable as a whole, so it stays where it is.
    QCOMPARE(setAsideIn(data.path()), QStringList());
    // Loading does not rewrite the file, even when a default stands in for a bad value.
    QCOMPARE(readFile(path), file);
}

void TestAccessibilitySettings::anUnreadableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("why");
    QTest::addRow("not JSON") << QByteArray("high_contrast = true") << QStringLiteral("it is not one JSON object");
    QTest::addRow("an array") << QByteArray("[true]") << QStringLiteral("it is not one JSON object");
    // The number can be read, but the closing brace is missing: nothing is taken from half an
    // object.
    QTest::addRow("cut short") << QByteArray(R"({"text_size":1)") << QStringLiteral("it is not one JSON object");
    // Well-formed JSON, so its size is the only reason to refuse it: the x's alone fill the limit,
    // and the 8 bytes around them go over it.
    QTest::addRow("too large") << QByteArray("{\"a\":\"" + QByteArray(AccessibilitySettings::maxFileBytes, 'x') + "\"}")
                               << QStringLiteral("it is larger than 64 KB");
}

void TestAccessibilitySettings::anUnreadableFileIsSetAside()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, why);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString path = data.filePath(QStringLiteral("settings.json"));
    QVERIFY(writeFile(path, file));

    AccessibilitySettings settings(path);
    const QStringList lines = loadedSaying(settings);
    QCOMPARE(settings.settings(), SettingsFile::Settings());
    const QStringList setAside = setAsideIn(data.path());
    QCOMPARE(setAside.size(), 1);
    // Setting aside keeps the bytes as they were, so the user can still recover them.
    QCOMPARE(readFile(data.filePath(setAside.constFirst())), file);
    QCOMPARE(lines.size(), 1);
    // Only the start is compared, because the message goes on with the name under which the file
    // was kept.
    QVERIFY2(lines.constFirst().startsWith(QStringLiteral("The settings %1 cannot be read (%2); they were kept as ").arg(path, why)),
             qPrintable(lines.constFirst()));
    // A new file is written at the next change.
    settings.setTextSize(125);
    // Compared as parsed objects, so member order and spacing are free. All three members are
    // written though only one was set.
    QCOMPARE(QJsonDocument::fromJson(readFile(path)).object(),
             QJsonDocument::fromJson(R"({"high_contrast":false,"reduce_motion":false,"text_size":125})").object());
}

void TestAccessibilitySettings::notifiesOncePerRealChange()
{
    // Braces, because parentheses around QString() would declare a function instead of an object.
    AccessibilitySettings settings{QString()};
    QSignalSpy contrast(&settings, &AccessibilitySettings::highContrastChanged);
    QSignalSpy size(&settings, &AccessibilitySettings::textSizeChanged);
    QSignalSpy motion(&settings, &AccessibilitySettings::reduceMotionChanged);
    // A spy that failed to connect would count 0 for good and let the check for no signals pass.
    QVERIFY(contrast.isValid() && size.isValid() && motion.isValid());

    settings.setHighContrast(false);
    settings.setTextSize(100);
    settings.setTextSize(130); // not a step
    // Values off the list are refused, not moved to the nearest step: 225 leaves 100 in place and
    // does not become 200.
    settings.setTextSize(225);
    settings.setReduceMotionSetting(false);
    QCOMPARE(contrast.count() + size.count() + motion.count(), 0);
    QCOMPARE(settings.textSize(), 100);

    settings.setHighContrast(true);
    settings.setTextSize(200);
    settings.setReduceMotionSetting(true);
    QCOMPARE(contrast.count(), 1);
    QCOMPARE(size.count(), 1);
    QCOMPARE(motion.count(), 1);
    QCOMPARE(settings.textScale(), 2.0);
}

// The effective value is on when either the desktop or the user's setting asks for it, while the
// two are stored apart, so the desktop's wish never shows up as the user's own choice.
void TestAccessibilitySettings::theDesktopTurnsReducedMotionOn()
{
    AccessibilitySettings settings{QString()};
    QSignalSpy motion(&settings, &AccessibilitySettings::reduceMotionChanged);
    QVERIFY(motion.isValid());
    settings.setDesktopReducedMotion(true);
    QVERIFY(settings.reduceMotion());
    QVERIFY(settings.desktopReducedMotion());
    QVERIFY(!settings.reduceMotionSetting());
    QCOMPARE(motion.count(), 1);
    // The setting on as well: still on when the desktop stops asking.
    settings.setReduceMotionSetting(true);
    settings.setDesktopReducedMotion(false);
    QVERIFY(settings.reduceMotion());
    settings.setReduceMotionSetting(false);
    QVERIFY(!settings.reduceMotion());
    // One signal for each of the four calls. The second and third leave the effective value on but
    // still notify, since one of the two inputs behind it changed.
    QCOMPARE(motion.count(), 4);
}

void TestAccessibilitySettings::nothingIsWrittenWhileTheGateRefuses()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString path = data.filePath(QStringLiteral("settings.json"));
    QVERIFY(writeFile(path, R"({"text_size":150})"));
    AccessibilitySettings settings(path);
    QString refusal = QStringLiteral("another Brevia holds the data");
    // The string is captured by reference, so clearing it further down opens the gate without
    // setting a new one.
    settings.setSaveGate([&refusal] { return refusal; });
    settings.load();
    {
        CapturedOutput output;
        settings.setHighContrast(true);
        QCOMPARE(output.lines(), QStringList{QStringLiteral("The settings cannot be saved in %1 (%2); they hold until "
                                                            "Brevia closes.").arg(path, refusal)});
    }
    QVERIFY(settings.highContrast());
    // The gate's own text is passed on as the reason, and the change holds in memory all the same.
    QCOMPARE(settings.writeProblem(), refusal);
    QCOMPARE(readFile(path), QByteArray(R"({"text_size":150})"));
    // Once it may, the next change writes them all.
    refusal.clear();
    settings.setReduceMotionSetting(true);
    AccessibilitySettings again(path);
    again.load();
    // High contrast, refused earlier, is stored along with the new change, and 150 still comes
    // from the file.
    QCOMPARE(again.settings(), (SettingsFile::Settings{true, 150, true}));
}

void TestAccessibilitySettings::theViewsGetTheApplicationsSettings()
{
    // The one the application loaded, not one of the engine's own making.
    AccessibilitySettings settings{QString()};
    settings.setTextSize(150);
    AccessibilitySettings::setForViews(&settings);
    // Declared after the settings and so destroyed before them: the engine does not outlive the
    // object it shows to QML.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Brevia\nQtObject { property QtObject settings: AccessibilitySettings }", QUrl());
    std::unique_ptr<QObject> view(component.create());
    // create() gives null when the QML does not compile or the import fails; the error string then
    // says why.
    QVERIFY2(view, qPrintable(component.errorString()));
    QCOMPARE(view->property("settings").value<QObject *>(), &settings);
    // The settings are a local object, so the shared pointer must be cleared before they go out of
    // scope.
    AccessibilitySettings::setForViews(nullptr);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here as
// well.
QTEST_MAIN(TestAccessibilitySettings)
#include "tst_accessibility_settings.moc"
