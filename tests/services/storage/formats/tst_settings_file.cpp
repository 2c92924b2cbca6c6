// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_file.h"

#include <QBuffer>
#include <QTest>

using Settings = SettingsFile::Settings;
using ReadProblem = PreferencesFile::ReadProblem;
using Read = Decoded<SettingsFile::Contents, ReadProblem>;

// Checks how SettingsFile reads and writes the three accessibility settings. Reading is forgiving
// member by member: a bad value leaves that setting at its default and adds a line to the
// problems, while the others are still read. Bytes that are not one JSON object are refused as a
// whole. Writing takes the new settings together with the entries of an earlier read, so that
// members it does not know are carried over.
Q_DECLARE_METATYPE(Settings)

namespace {

// The buffer refers to this function's own copy of the bytes, which therefore outlives the read.
Read readBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return Read::refused(ReadProblem::DeviceFailed);
    return SettingsFile::read(buffer);
}

// The values fill the members by position, so their order has to follow the declaration order in
// Settings.
Settings settings(bool highContrast, int textSize, bool reduceMotion)
{
    return {highContrast, textSize, reduceMotion};
}

} // namespace

// The accessibility settings' file on its own; where it lives and what happens
// to an unreadable one is tst_accessibility_settings'.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void readsEachMemberOrItsDefault_data();
    void readsEachMemberOrItsDefault();
    void anUnreadableFileIsSaidSo();
    void writesOverWhatTheFileHeld();
};

void TestSettingsFile::readsEachMemberOrItsDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Settings>("expected");
    QTest::addColumn<QStringList>("problems");

    // As the rows below show, the defaults are both flags off and a text size of 100.
    const Settings defaults;
    QTest::addRow("empty object") << QByteArray("{}") << defaults << QStringList();
    QTest::addRow("all set") << QByteArray(R"({"high_contrast":true,"text_size":150,"reduce_motion":true})")
                             << settings(true, 150, true) << QStringList();
    QTest::addRow("largest text") << QByteArray(R"({"text_size":200})") << settings(false, 200, false) << QStringList();
    // The value counts, not the spelling: 175.0 is whole and one of the steps, whereas 125.5
    // further down is refused.
    QTest::addRow("text size written as 175.0") << QByteArray(R"({"text_size":175.0})") << settings(false, 175, false)
                                                << QStringList();
    // An unknown key is not reported as a problem.
    QTest::addRow("unknown key, others read") << QByteArray(R"({"later":{"a":[1,2]},"high_contrast":true})")
                                              << settings(true, 100, false) << QStringList();
    // 1 is not taken for true. The setting falls back to false, and reduce_motion beside it is
    // still read.
    QTest::addRow("flag as a number") << QByteArray(R"({"high_contrast":1,"reduce_motion":true})")
                                      << settings(false, 100, true)
                                      << QStringList{QStringLiteral("high_contrast: 1 is not true or false")};
    QTest::addRow("flag as a text") << QByteArray(R"({"reduce_motion":"yes"})") << defaults
                                    << QStringList{QStringLiteral("reduce_motion: a text is not true or false")};
    // Builds the one expected problem line. Numbers, true and null are shown as the file spells
    // them, a text only as "a text".
    const auto sizeProblem = [](const char *shown) {
        return QStringList{QStringLiteral("text_size: %1 is not one of 100, 125, 150, 175, 200").arg(QLatin1String(shown))};
    };
    QTest::addRow("text size 37") << QByteArray(R"({"text_size":37,"high_contrast":true})") << settings(true, 100, false)
                                    << sizeProblem("37");
    QTest::addRow("text size 10^30") << QByteArray(R"({"text_size":1e30})") << defaults << sizeProblem("1e30");
    // 1e999 does not fit in a double, yet it is reported in its written form and does not make the
    // file unreadable.
    QTest::addRow("text size beyond a double") << QByteArray(R"({"text_size":1e999})") << defaults << sizeProblem("1e999");
    // No rounding to a neighbouring step: 130 falls back to 100, not to 125.
    QTest::addRow("text size between steps") << QByteArray(R"({"text_size":130})") << defaults << sizeProblem("130");
    QTest::addRow("text size not whole") << QByteArray(R"({"text_size":125.5})") << defaults << sizeProblem("125.5");
    QTest::addRow("text size 225") << QByteArray(R"({"text_size":225})") << defaults << sizeProblem("225");
    QTest::addRow("text size negative") << QByteArray(R"({"text_size":-150})") << defaults << sizeProblem("-150");
    QTest::addRow("text size as a text") << QByteArray(R"({"text_size":"150"})") << defaults << sizeProblem("a text");
    QTest::addRow("text size as a boolean") << QByteArray(R"({"text_size":true})") << defaults << sizeProblem("true");
    QTest::addRow("text size as null") << QByteArray(R"({"text_size":null})") << defaults << sizeProblem("null");
}

void TestSettingsFile::readsEachMemberOrItsDefault()
{
    QFETCH(QByteArray, file);
    QFETCH(Settings, expected);
    QFETCH(QStringList, problems);

    const Read contents = readBytes(file);
    QCOMPARE(contents.problem, ReadProblem::None);
    // Must hold before the contents are dereferenced in the next two checks.
    QVERIFY(contents);
    QCOMPARE(contents->settings, expected);
    QCOMPARE(contents->problems, problems);
}

// Three inputs are refused outright: an array, an object that breaks off, and bytes starting with
// FF FE, which are not valid UTF-8. Unlike a bad member, none of them yields settings.
void TestSettingsFile::anUnreadableFileIsSaidSo()
{
    for (const QByteArray &file : {QByteArray("[]"), QByteArray("{\"text_size\":"), QByteArray("\xff\xfe{}")}) {
        const Read contents = readBytes(file);
        QVERIFY2(contents.problem == ReadProblem::NotOneObject, file.constData());
        QVERIFY(!contents);
    }
}

void TestSettingsFile::writesOverWhatTheFileHeld()
{
    // What the file held besides the settings (a later version's member, a
    // misfit that is now replaced) stays as it was written.
    const Read held =
        readBytes(R"({"later":{"n":12345678901234567890123},"text_size":37,"high_contrast":"on"})");
    // The two misfits, 37 and "on", do not refuse the file; they are only noted inside its
    // contents.
    QVERIFY(held);
    QByteArray written;
    QBuffer buffer(&written);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // The entries of the earlier read go in with the new settings; without them the unknown member
    // would be lost.
    QVERIFY(SettingsFile::write(settings(true, 175, true), held->entries, buffer));
    buffer.close();

    const Read again = readBytes(written);
    QVERIFY(again);
    // Empty because 37 and "on" were replaced by valid values; a leftover misfit would show up
    // here.
    QCOMPARE(again->problems, QStringList());
    QCOMPARE(again->settings, settings(true, 175, true));
    // The number has 23 digits, too many for 64 bits and for a double's precision, so it survives
    // only if it is carried as text.
    QVERIFY2(written.contains(R"("later":{"n":12345678901234567890123})"), written.constData());
    QVERIFY2(written.contains(R"("text_size":175)"), written.constData());
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
