// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomic_file.h"
#include "captured_output.h"
#include "stale_save_files.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

// Checks which files the cleanup beside a store deletes, and that its idea of a temporary's name
// matches what saving produces. The table pairs a name and a kind of file with the expected fate,
// and each row runs in a temporary folder of its own. A second test makes real saves with
// AtomicFile and passes the names seen in the folder to the same name check, so a change in how
// saves name their files fails here.
class TestStaleSaveFiles : public QObject
{
    Q_OBJECT
private slots:
    void onlyTemporariesOfTheStoreGo_data();
    void onlyTemporariesOfTheStoreGo();
    void realSavesNameTheirTemporariesAsExpected();
    void nothingToDoWithoutAFolder();
};

void TestStaleSaveFiles::onlyTemporariesOfTheStoreGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, folder, link, broken link
    QTest::addColumn<bool>("goes");

    // Without the marker, the suffix must be six ASCII letters in mixed case. QWerty and bACKUP
    // below still qualify, as neither is written the way a word is: all small, all capitals, or
    // one leading capital.
    QTest::newRow("temporary") << "preferences.json.aZqWbX" << "file" << true;
    QTest::newRow("temporary, capitals first") << "preferences.json.QWerty" << "file" << true;
    QTest::newRow("temporary, lower first") << "preferences.json.bACKUP" << "file" << true;
    // With the marker brevia-save- the origin is clear, so digits are allowed and even a suffix
    // that reads as a word goes.
    QTest::newRow("marked temporary") << "preferences.json.brevia-save-aZ3WbX" << "file" << true;
    QTest::newRow("marked temporary, reads as a word") << "preferences.json.brevia-save-backup" << "file" << true;
    QTest::newRow("marked temporary of a set-aside entry")
        << "preferences.json.is_dark_mode.broken-20250101T120000.brevia-save-Q1w2E3" << "file" << true;
    // The marker also counts for other files in the folder; an unmarked name must begin with the
    // store's own, as the settings.json row below shows.
    QTest::newRow("marked temporary of another file") << "sets.json.brevia-save-000000" << "file" << true;

    QTest::newRow("the store") << "preferences.json" << "file" << false;
    QTest::newRow("backup of an unreadable file") << "preferences.json.broken-20250101T120000" << "file" << false;
    QTest::newRow("second backup the same second") << "preferences.json.broken-20250101T120000-2" << "file" << false;
    // This row and the next two have six letters but could be copies a user made, so they stay.
    QTest::newRow("copy named as a word") << "preferences.json.backup" << "file" << false;
    QTest::newRow("copy named as a Word") << "preferences.json.Backup" << "file" << false;
    QTest::newRow("copy named as a WORD") << "preferences.json.BACKUP" << "file" << false;
    QTest::newRow("five letters") << "preferences.json.aZqWb" << "file" << false;
    QTest::newRow("seven letters") << "preferences.json.aZqWbXy" << "file" << false;
    QTest::newRow("a digit") << "preferences.json.aZqWb1" << "file" << false;
    QTest::newRow("not a letter") << "preferences.json.aZq-bX" << "file" << false;
    QTest::newRow("non-ASCII letter") << "preferences.json.aZqWbÄ" << "file" << false;
    QTest::newRow("no dot") << "preferences.jsonaZqWbXy" << "file" << false;
    QTest::newRow("other store") << "settings.json.aZqWbX" << "file" << false;
    QTest::newRow("prefix of the name") << "xpreferences.json.aZqWbX" << "file" << false;
    // The name alone is not enough: from here on, folders and links with a temporary's name must
    // stay.
    QTest::newRow("temporary's name, a folder") << "preferences.json.aZqWbX" << "folder" << false;
    QTest::newRow("temporary's name, a link to a file") << "preferences.json.aZqWbX" << "link" << false;
    QTest::newRow("temporary's name, a broken link") << "preferences.json.aZqWbX" << "broken link" << false;
    QTest::newRow("marked, five characters") << "preferences.json.brevia-save-aZ3Wb" << "file" << false;
    QTest::newRow("marked, a dot in the suffix") << "preferences.json.brevia-save-aZ.WbX" << "file" << false;
    QTest::newRow("marked, a folder") << "preferences.json.brevia-save-aZ3WbX" << "folder" << false;
    QTest::newRow("marked, a link") << "preferences.json.brevia-save-aZ3WbX" << "link" << false;
    QTest::newRow("the lock file") << "preferences.json.lock" << "file" << false;
}

void TestStaleSaveFiles::onlyTemporariesOfTheStoreGo()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, goes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString store = folder.filePath("preferences.json");
    // A file outside the folder that a link points at stays whatever happens.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    QVERIFY(TestSupport::writeFile(target, "{}"));

    const QString path = folder.filePath(name);
    if (kind == "file")
        QVERIFY(TestSupport::writeFile(path, R"({"is_dark_mode":true})"));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "link")
        QVERIFY(QFile::link(target, path));
    else
        QVERIFY(QFile::link(elsewhere.filePath("gone"), path));
    // In the row for the store itself, path and store are the same file, which was already written
    // above.
    if (name != "preferences.json")
        QVERIFY(TestSupport::writeFile(store, R"({"is_dark_mode":false})"));

    CapturedOutput output;
    const QStringList removed = StaleSaveFiles::removeBeside(store);

    // exists() follows links and is false for a broken one, so isSymLink() is needed to see that
    // the link is still there.
    const bool stays = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    QCOMPARE(stays, !goes);
    QCOMPARE(removed, goes ? QStringList{path} : QStringList());
    // One line is printed for the file removed, and none when nothing goes.
    QCOMPARE(output.lines().size(), goes ? 1 : 0);
    QVERIFY(QFileInfo::exists(store));
    QVERIFY(QFileInfo::exists(target));
}

// Real saves name their temporaries the way the cleanup expects, every one of
// them. The name exists only for a moment inside a save, so it is watched with
// inotify.
void TestStaleSaveFiles::realSavesNameTheirTemporariesAsExpected()
{
    QTemporaryDir folder;
    const QString store = folder.filePath("preferences.json");
    // Non-blocking, so that the read loop below ends once the queue is empty instead of waiting
    // for more events.
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    // Catches a name both when it is created and when it is renamed away. The watch must be in
    // place before the first save.
    QVERIFY(::inotify_add_watch(watcher, QFile::encodeName(folder.path()).constData(), IN_CREATE | IN_MOVED_FROM) >= 0);

    // Many saves give the suffix many chances to take an unexpected form. The events wait in the
    // watcher's queue until they are read below.
    for (int i = 0; i < 200; ++i) {
        const QString error = AtomicFile::replace(store, [](QIODevice &device) {
            return device.write(R"({"is_dark_mode":true})") > 0;
        });
        QCOMPARE(error, QString());
    }

    QStringList temporaries;
    // The kernel writes inotify_event records into this buffer, so it needs their alignment for
    // the cast below.
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t length;
    while ((length = ::read(watcher, buffer, sizeof buffer)) > 0) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            const QString name = QFile::decodeName(event->len ? event->name : "");
            // The store's own name appears too and is not a temporary.
            if (name != "preferences.json" && !temporaries.contains(name))
                temporaries.append(name);
            // Records vary in length: the fixed part is followed by len bytes of name, padding
            // included. With a 16-byte fixed part and len 32, the next record starts 48 bytes on.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);

    // Without this, a watch that saw nothing would let the loop below pass without checking a
    // name.
    QVERIFY(!temporaries.isEmpty());
    for (const QString &name : std::as_const(temporaries))
        QVERIFY2(StaleSaveFiles::isStaleSaveFileName("preferences.json", name), qPrintable(name));
}

void TestStaleSaveFiles::nothingToDoWithoutAFolder()
{
    QTemporaryDir folder;
    // The parent folder does not exist, as before a first save; the cleanup must return an empty
    // list.
    QCOMPARE(StaleSaveFiles::removeBeside(folder.filePath("absent/preferences.json")), QStringList());
}

QTEST_GUILESS_MAIN(TestStaleSaveFiles)
#include "tst_stale_save_files.moc"
