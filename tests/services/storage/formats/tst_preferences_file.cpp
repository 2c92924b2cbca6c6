// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_file.h"
#include "store_keys.h"

#include <QBuffer>
#include <QTest>

using Value = PreferencesFile::Value;
using ReadProblem = PreferencesFile::ReadProblem;
using Read = Decoded<PreferencesFile::Contents, ReadProblem>;

// Checks PreferencesFile in both directions through in-memory buffers. Reading yields typed
// entries plus the misfits, that is known keys whose value has the wrong type, or refuses the
// bytes as a whole with a ReadProblem. Writing is compared byte for byte, and its output is then
// read again to see whether the entries survive. Values under unknown keys travel as raw JSON
// text, so they come out exactly as they went in.
Q_DECLARE_METATYPE(PreferencesFile::Entries)
Q_DECLARE_METATYPE(ReadProblem)

namespace {

// Takes the bytes by value because QBuffer works on the array it is given and does not copy it;
// the parameter lives until the read has finished.
Read readBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return Read::refused(ReadProblem::DeviceFailed);
    return PreferencesFile::read(buffer);
}

} // namespace

// The preferences file's codec (PreferencesFile) on its own; the store's
// handling of the file (set-aside copies, backups, saving) is tst_preferences_store's.
class TestPreferencesFile : public QObject
{
    Q_OBJECT
private slots:
    void everyKnownKeyHoldsItsOwnType();
    void readsEntriesAndSetsMisfitsAside_data();
    void readsEntriesAndSetsMisfitsAside();
    void writesTheCompactForm_data();
    void writesTheCompactForm();
};

// Tries every known key with one value of each kind. A key must accept the value of its own type
// and refuse the other three, raw JSON among them.
void TestPreferencesFile::everyKnownKeyHoldsItsOwnType()
{
    const QList<Value> values{true, QStringLiteral("text"), QStringList{QStringLiteral("a")},
                              PreferencesFile::RawJson{"1"}};
    // Runs parallel to the list above, index by index. Raw JSON comes last and has no counterpart,
    // so the size check below makes it unexpected for each known key.
    const QList<StoreKeys::Type> typeOfValue{StoreKeys::Type::Boolean, StoreKeys::Type::Text, StoreKeys::Type::TextList};
    for (const StoreKeys::Key &key : StoreKeys::all) {
        for (qsizetype i = 0; i < values.size(); ++i) {
            const bool expected = i < typeOfValue.size() && typeOfValue.at(i) == key.type;
            QVERIFY2(PreferencesFile::hasExpectedType(key.name, values.at(i)) == expected,
                     qPrintable(QStringLiteral("%1, value %2").arg(key.name).arg(i)));
        }
    }
    // A key the application does not know holds whatever it holds.
    for (const Value &value : values)
        QVERIFY(PreferencesFile::hasExpectedType(QStringLiteral("a_later_key"), value));
}

void TestPreferencesFile::readsEntriesAndSetsMisfitsAside_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ReadProblem>("problem");
    QTest::addColumn<PreferencesFile::Entries>("entries");
    QTest::addColumn<QStringList>("misfitKeys");
    QTest::newRow("the three keys") << QByteArray(R"({"is_dark_mode":true,"current_quiz_state":"x","quiz_attempts":["a","b"]})")
                                    << ReadProblem::None
                                    << PreferencesFile::Entries{{"is_dark_mode", true},
                                                                {"current_quiz_state", QStringLiteral("x")},
                                                                {"quiz_attempts", QStringList{"a", "b"}}}
                                    << QStringList();
    // A wrong type does not make the file unreadable: the problem stays None, the entries are
    // empty and the three keys are listed as misfits.
    QTest::newRow("each of another type") << QByteArray(R"({"is_dark_mode":1,"current_quiz_state":false,"quiz_attempts":"a"})")
                                          << ReadProblem::None << PreferencesFile::Entries{}
                                          << QStringList{"is_dark_mode", "current_quiz_state", "quiz_attempts"};
    // 1e400 is too large for a double, and -0.0 or the space could change if the value were parsed
    // and written anew; keeping the text avoids both.
    QTest::newRow("unknown key kept as written") << QByteArray("{\"later\":[1e400, {\"a\":-0.0}]}") << ReadProblem::None
                                                 << PreferencesFile::Entries{{"later", PreferencesFile::RawJson{"[1e400, {\"a\":-0.0}]"}}}
                                                 << QStringList();
    // The three bytes EF BB BF are the UTF-8 byte order mark, which is skipped and not taken for a
    // syntax error.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\"is_dark_mode\":false}") << ReadProblem::None
                                     << PreferencesFile::Entries{{"is_dark_mode", false}} << QStringList();
    QTest::newRow("not an object") << QByteArray("[true]") << ReadProblem::NotOneObject << PreferencesFile::Entries{} << QStringList();
    // A file that breaks off is refused entirely; no entry from its readable part is handed out.
    QTest::newRow("cut short") << QByteArray(R"({"is_dark_mode":tr)") << ReadProblem::NotOneObject << PreferencesFile::Entries{}
                               << QStringList();
}

void TestPreferencesFile::readsEntriesAndSetsMisfitsAside()
{
    QFETCH(QByteArray, file);
    QFETCH(ReadProblem, problem);
    QFETCH(PreferencesFile::Entries, entries);
    QFETCH(QStringList, misfitKeys);
    const Read contents = readBytes(file);
    QCOMPARE(contents.problem, problem);
    QCOMPARE(bool(contents), problem == ReadProblem::None);
    // A refused read has no contents, so the checks below would dereference nothing.
    if (!contents)
        return;
    QVERIFY(contents->entries == entries);
    QStringList keys;
    for (const PreferencesFile::Misfit &misfit : contents->misfits)
        keys.append(misfit.key);
    QCOMPARE(keys, misfitKeys);
}

// Each row gives the entries, the exact bytes expected and whether reading those bytes yields
// equal entries.
void TestPreferencesFile::writesTheCompactForm_data()
{
    QTest::addColumn<PreferencesFile::Entries>("entries");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("readsBackTheSame");
    QTest::newRow("boolean") << PreferencesFile::Entries{{"is_dark_mode", true}} << QByteArray(R"({"is_dark_mode":true})") << true;
    // The stored text is itself JSON, so its quotes gain a backslash and its line break becomes
    // the two characters \n.
    QTest::newRow("text, escaped") << PreferencesFile::Entries{{"current_quiz_state", QStringLiteral("{\"a\":1}\n")}}
                                   << QByteArray("{\"current_quiz_state\":\"{\\\"a\\\":1}\\n\"}") << true;
    // Text outside ASCII is written as UTF-8 and not as an escape: U+00E9 becomes the bytes C3 A9.
    QTest::newRow("list of texts") << PreferencesFile::Entries{{"quiz_attempts", QStringList{"a", QStringLiteral("caf\u00e9")}}}
                                   << QByteArray("{\"quiz_attempts\":[\"a\",\"caf\xC3\xA9\"]}") << true;
    // Compact means no spaces between members; the space inside the raw value belongs to that
    // value and stays.
    QTest::newRow("raw value as it was") << PreferencesFile::Entries{{"later", PreferencesFile::RawJson{"[1e400, -0.0]"}}}
                                         << QByteArray(R"({"later":[1e400, -0.0]})") << true;
    // Half a surrogate pair has no UTF-8 form. A question mark takes its place, so the file
    // remains readable but the text is no longer the same.
    QTest::newRow("lone surrogate") << PreferencesFile::Entries{{"current_quiz_state", QString(QChar(0xD800))}}
                                    << QByteArray(R"({"current_quiz_state":"?"})") << false;
}

void TestPreferencesFile::writesTheCompactForm()
{
    QFETCH(PreferencesFile::Entries, entries);
    QFETCH(QByteArray, file);
    QFETCH(bool, readsBackTheSame);
    QByteArray written;
    QBuffer buffer(&written);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(PreferencesFile::write(entries, buffer));
    QCOMPARE(written, file);
    const Read reread = readBytes(written);
    // Required even in the row that does not read back the same: whatever is written must be a
    // file the reader accepts.
    QVERIFY(reread);
    QCOMPARE(reread->entries == entries, readsBackTheSame);
}

QTEST_GUILESS_MAIN(TestPreferencesFile)
#include "tst_preferences_file.moc"
