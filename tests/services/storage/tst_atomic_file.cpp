// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomic_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Runs AtomicFile's replace and create on real files in temporary folders, then reads contents,
// permission bits and folder listings back from disk. Both calls report through a string: empty
// means success, anything else is the error. replace takes its data from a callback that writes to
// a device and returns whether that worked, while create takes the bytes directly. The umask
// belongs to the whole process, so the test that changes it does so through a guard object.
mode_t modeOf(const QString &path)
{
    struct stat info;
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
    // path that cannot be read gives 0, which matches none of the expected modes.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

AtomicFile::Writer writing(const QByteArray &bytes)
{
    // Captures the bytes by value, so the writer stays valid after the argument is gone. A short
    // write counts as failure.
    return [bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); };
}

// Restores the process's umask when the test ends.
class Umask
{
public:
    // umask() sets the new mask and returns the old one, so a single call does both.
    explicit Umask(mode_t mask) : _previous(::umask(mask)) {}
    ~Umask() { ::umask(_previous); }

private:
    mode_t _previous;
};

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    void replaceWritesTheWholeFile();
    void filesAndFoldersAreTheUsersAloneWhateverTheUmask_data();
    void filesAndFoldersAreTheUsersAloneWhateverTheUmask();
    void failedWriteLeavesTheOldFileAndNoTemporary();
    void createNeverReplacesAndLeavesNothingOnFailure();
};

void TestAtomicFile::replaceWritesTheWholeFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("store.json");
    QCOMPARE(AtomicFile::replace(path, writing("first")), QString());
    QCOMPARE(contentsOf(path), "first");
    QCOMPARE(AtomicFile::replace(path, writing("second, longer")), QString());
    QCOMPARE(contentsOf(path), "second, longer");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"store.json"});
}

void TestAtomicFile::filesAndFoldersAreTheUsersAloneWhateverTheUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addRow("umask 000") << 0000;
    QTest::addRow("umask 022") << 0022;
    QTest::addRow("umask 077") << 0077;
    // Under this mask a file requested as 0600 would come out as 0400 and a folder requested as
    // 0700 as 0500, so the modes checked below cannot be left to the umask.
    QTest::addRow("umask 277, no write bit for the owner") << 0277;
}

void TestAtomicFile::filesAndFoldersAreTheUsersAloneWhateverTheUmask()
{
    QFETCH(int, umask);
    QTemporaryDir folder;
    // Neither "new" nor "deeper" exists yet: replace has to make both, and both are checked for
    // 0700.
    const QString path = folder.filePath("new/deeper/store.json");
    const QString backup = folder.filePath("new/deeper/store.json.broken");
    {
        // The inner block limits the mask to the two calls. A failing QCOMPARE returns from the
        // function, and the destructor restores the old mask then too.
        Umask mask(mode_t(umask & 0777));
        QCOMPARE(AtomicFile::replace(path, writing("{}")), QString());
        QCOMPARE(AtomicFile::create(backup, "{}"), QString());
    }
    QCOMPARE(modeOf(path), mode_t(0600));
    QCOMPARE(modeOf(backup), mode_t(0600));
    QCOMPARE(modeOf(folder.filePath("new/deeper")), mode_t(0700));
    QCOMPARE(modeOf(folder.filePath("new")), mode_t(0700));
}

void TestAtomicFile::failedWriteLeavesTheOldFileAndNoTemporary()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("store.json");
    QVERIFY(TestSupport::writeFile(path, "old"));
    // Part of the data reaches the device before the writer reports failure, so "half" must not
    // show up under the final name.
    const QString error = AtomicFile::replace(path, [](QIODevice &device) {
        device.write("half");
        return false;
    });
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentsOf(path), "old");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"store.json"});

    // A folder where the file belongs cannot be replaced; it stays as it is.
    QVERIFY(QDir().mkdir(folder.filePath("taken")));
    QVERIFY(!AtomicFile::replace(folder.filePath("taken"), writing("new")).isEmpty());
    QVERIFY(QFileInfo(folder.filePath("taken")).isDir());
    // QDir::Files leaves out folders, so "taken" is not in the expected list.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"store.json"});
}

void TestAtomicFile::createNeverReplacesAndLeavesNothingOnFailure()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("backup");
    QCOMPARE(AtomicFile::create(path, "kept"), QString());
    // The second create must report an error because the path is taken, and "kept" must survive
    // it.
    QVERIFY(!AtomicFile::create(path, "other").isEmpty());
    QCOMPARE(contentsOf(path), "kept");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"backup"});
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomic_file.moc"
