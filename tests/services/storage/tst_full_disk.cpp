// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomic_file.h"
#include "captured_output.h"
#include "preferences_store.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using TestSupport::waitFor;

// Saves on a real full filesystem: a small tmpfs mounted over the folder under
// test. Mounting needs a mount namespace of the process's own, made in main()
// while the process still has one thread; without the right to make one, the
// tests are skipped with the reason.
namespace {

QString mountProblem;

bool mountSmallFilesystem(const QString &folder, int kilobytes)
{
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    return QDir().mkpath(folder)
           && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

void unmount(const QString &folder)
{
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

// Writes a filler file until the filesystem is full.
bool fillUp(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(512, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // Any last bytes the page cache still takes.
    while (::write(fd, "x", 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// A store file of about this many bytes: a record of attempts.
QByteArray storeOfSize(int bytes)
{
    const QByteArray attempt =
        "\"{\\\"subject\\\":\\\"Physics\\\",\\\"score\\\":25,\\\"totalQuestions\\\":30,"
        "\\\"timestamp\\\":\\\"2025-01-31T14:05:09.123\\\",\\\"timeSpent\\\":312}\"";
    QByteArray attempts = attempt;
    while (attempts.size() < bytes - 60)
        attempts += ',' + attempt;
    return "{\"is_dark_mode\":false,\"quiz_attempts\":[" + attempts + "]}";
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void replaceOnAFullDiskKeepsTheOldFile_data();
    void replaceOnAFullDiskKeepsTheOldFile();
    void storeSaveOnAFullDiskKeepsTheFileAndRecovers_data();
    void storeSaveOnAFullDiskKeepsTheFileAndRecovers();
    void entryThatCannotBeSetAsideStaysInPlace();

private:
    QString _folder;
};

void TestFullDisk::init()
{
    if (!mountProblem.isEmpty())
        QSKIP(qPrintable(mountProblem));
    TestSupport::useFreshStore();
}

void TestFullDisk::cleanup()
{
    PreferencesStore::discardShared();
    if (!_folder.isEmpty())
        unmount(_folder);
    _folder.clear();
    TestSupport::useFreshStore();
}

void TestFullDisk::replaceOnAFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");
    // Around the page size and the writer's 64 KiB buffer, where a write may
    // wait in a buffer and fail only at the flush or the sync.
    for (const int size : {10, 4095, 4096, 4097, 16384, 65535, 65536, 65537, 100000})
        QTest::addRow("%d bytes, then one more", size) << size << size + 1;
    QTest::addRow("small file, large change") << 100 << 200000;
}

void TestFullDisk::replaceOnAFullDiskKeepsTheOldFile()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QTemporaryDir base;
    _folder = base.filePath("disk");
    QVERIFY(mountSmallFilesystem(_folder, 512));
    const QString path = _folder + "/preferences.json";
    const QByteArray old(oldSize, 'o');
    QCOMPARE(AtomicFile::replace(path, [&old](QIODevice &device) { return device.write(old) == old.size(); }), QString());
    QVERIFY(fillUp(_folder));

    const QByteArray changed(newSize, 'n');
    const QString error =
        AtomicFile::replace(path, [&changed](QIODevice &device) { return device.write(changed) == changed.size(); });
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(QDir(_folder).entryList(QDir::Files), (QStringList{"filler", "preferences.json"}));
}

void TestFullDisk::storeSaveOnAFullDiskKeepsTheFileAndRecovers_data()
{
    QTest::addColumn<int>("storeSize");
    for (const int size : {300, 4000, 16000, 70000, 200000})
        QTest::addRow("store of %d bytes", size) << size;
}

void TestFullDisk::storeSaveOnAFullDiskKeepsTheFileAndRecovers()
{
    QFETCH(int, storeSize);
    _folder = QFileInfo(PreferencesStore::defaultFilePath()).absolutePath();
    QVERIFY(mountSmallFilesystem(_folder, 1024));
    const QByteArray stored = storeOfSize(storeSize);
    QVERIFY(TestSupport::writeStoreFile(stored));
    QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
    QVERIFY(waitFor(obtained));
    PreferencesStore *store = obtained.result();
    QVERIFY(fillUp(_folder));

    // Finishing a quiz and toggling the theme, as the application does.
    QStringList attempts = store->getStringList("quiz_attempts").value_or(QStringList());
    attempts.append(R"({"subject":"Physics","score":1,"totalQuestions":1,"timestamp":"2025-02-01T10:00:00.000","timeSpent":5})");
    CapturedOutput output;
    QFuture<void> save = store->setStringList("quiz_attempts", attempts);
    QFuture<void> theme = store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(save));
    QVERIFY(waitFor(theme));
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, save.waitForFinished());
    QCOMPARE(contentsOf(PreferencesStore::defaultFilePath()), stored);
    QCOMPARE(store->saveProblem(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    QVERIFY(store->hasUnsavedChanges());
    QCOMPARE(output.lines().size(), 1);
    QVERIFY2(output.lines().value(0).contains("cannot save"), qPrintable(output.lines().value(0)));

    // Room again: the next try saves everything that was kept in memory.
    QVERIFY(QFile::remove(_folder + "/filler"));
    store->retrySave();
    QVERIFY(QTest::qWaitFor([store] { return !store->hasUnsavedChanges(); }, 5000));
    QCOMPARE(store->saveProblem(), QString());
    store = nullptr;
    PreferencesStore::discardShared();
    QFuture<PreferencesStore *> again = PreferencesStore::obtain();
    QVERIFY(waitFor(again));
    QCOMPARE(again.result()->getStringList("quiz_attempts"), std::optional(attempts));
    QCOMPARE(again.result()->getBool("is_dark_mode"), std::optional(true));
}

void TestFullDisk::entryThatCannotBeSetAsideStaysInPlace()
{
    _folder = QFileInfo(PreferencesStore::defaultFilePath()).absolutePath();
    QVERIFY(mountSmallFilesystem(_folder, 256));
    const QByteArray stored = R"({"is_dark_mode":5,"current_quiz_state":"saved"})";
    QVERIFY(TestSupport::writeStoreFile(stored));
    QVERIFY(fillUp(_folder));

    for (int start = 0; start < 2; ++start) {
        CapturedOutput output;
        PreferencesStore::discardShared();
        QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
        QVERIFY(waitFor(obtained));
        obtained.waitForFinished(); // loads, every time
        PreferencesStore *store = obtained.result();
        QCOMPARE(store->getString("current_quiz_state"), std::optional<QString>("saved"));
        QCOMPARE(store->getBool("is_dark_mode"), std::nullopt);
        QVERIFY2(output.lines().value(0).contains("could not be set aside"), qPrintable(output.lines().join('\n')));
        // No empty backup is left behind.
        QCOMPARE(QDir(_folder).entryList(QDir::Files), (QStringList{"filler", "preferences.json"}));
        QCOMPARE(contentsOf(PreferencesStore::defaultFilePath()), stored);
    }

    // With room, the next start sets it aside.
    QVERIFY(QFile::remove(_folder + "/filler"));
    PreferencesStore::discardShared();
    QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
    QVERIFY(waitFor(obtained));
    PreferencesStore::settle();
    QCOMPARE(QDir(_folder).entryList({"preferences.json.is_dark_mode.broken-*"}, QDir::Files).size(), 1);
    QVERIFY(!TestSupport::readStoreFile().contains("is_dark_mode"));
}

int main(int argc, char *argv[])
{
    // A mount namespace of its own, made while there is one thread, and private
    // mounts in it: nothing mounted here is seen outside, and it ends with the process.
    if (::unshare(CLONE_NEWNS) != 0)
        mountProblem = QStringLiteral("a filesystem cannot be mounted here (%1): run the test as root or under "
                                      "`unshare --user --map-root-user --mount`")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        mountProblem = QStringLiteral("mounts cannot be made private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    QCoreApplication app(argc, argv);
    TestFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_full_disk.moc"
