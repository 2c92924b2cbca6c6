// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "preferences_store.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using TestSupport::waitFor;

// Drives the shared preferences store through its file on disk. A typical test puts a file (or
// something else) at the store's path, obtains the store, reads or writes through it, then checks
// the file itself or loads it again with reload(). The store is shared by the process, so the
// tests depend on init() to start from a clean state. Loads and saves finish while the event loop
// runs: a test waits on the future first, and then calls waitForFinished() where a failed save has
// to surface as an exception.
class TestPreferencesStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: init() runs before each test function and each data row,
    // cleanupTestCase() once after the last. A slot ending in _data supplies the rows for the test
    // named without that ending.
    void init();
    void cleanupTestCase();

    void concurrentObtainsShareOneLoad();
    void obtainFinishesOnALaterTurn();
    void whatIsNoReadableFileIsLeftAlone_data();
    void whatIsNoReadableFileIsLeftAlone();
    void linkToAFileIsWrittenThrough();
    void refusedSavesKeepTheFileAndSayWhy();
    void dataFolderFollowsTheBaseDirectoryRules_data();
    void dataFolderFollowsTheBaseDirectoryRules();
    void numbersBeyondADoubleAreKept_data();
    void numbersBeyondADoubleAreKept();
    void byteOrderMarkIsReadAndNotWritten();
    void absentFileIsAnEmptyStore();

    void writeIsVisibleAtOnceAndCompletesLater();
    void typedValuesSurviveAReload_data();
    void typedValuesSurviveAReload();
    void readOfAnotherTypeThrows_data();
    void readOfAnotherTypeThrows();
    void listIsTheCallersCopy();
    void removalIsVisibleAtOnceAndSaved();
    void everyWriteFinishesAfterAFileHoldingItIsSaved();
    void manyWritesInQuickSuccessionAreAllKept();
    void failedSaveFailsTheWriteAndTheNextSaveRecovers();

    void unreadableFileIsKeptAsBackup_data();
    void unreadableFileIsKeptAsBackup();
    void entryOfAnotherTypeIsSetAside_data();
    void entryOfAnotherTypeIsSetAside();
    void unknownKeysAreKeptAsTheyWere();
    void loneSurrogateEscapesReadAsReplacementCharacters_data();
    void loneSurrogateEscapesReadAsReplacementCharacters();

private:
    static PreferencesStore *obtainStore();
    static PreferencesStore *reload();
    static QString storeFolder() { return QFileInfo(PreferencesStore::defaultFilePath()).absolutePath(); }
    // The files set aside beside the store.
    static QStringList filesBeside(const QString &pattern = QStringLiteral("preferences.json.*"))
    {
        // The dot in the default pattern keeps preferences.json itself out of the result. A folder
        // that does not exist gives an empty list, so this can be called before anything was
        // saved.
        return QDir(storeFolder()).entryList({pattern}, QDir::Files);
    }
};

// Starts a load and runs the event loop until it ends. Returns null when the wait fails or the
// future holds no result, so callers check the pointer with QVERIFY before using it.
PreferencesStore *TestPreferencesStore::obtainStore()
{
    QFuture<PreferencesStore *> future = PreferencesStore::obtain();
    // A future can finish without a result, for example when it was cancelled, and result() must
    // not be called on it then.
    if (!waitFor(future) || future.resultCount() != 1)
        return nullptr;
    return future.result();
}

// Forgets the loaded store and loads it from disk again.
PreferencesStore *TestPreferencesStore::reload()
{
    // Without this, obtain() would hand back the store already in memory, and a test would check
    // its own writes rather than the file. Callers replace their old pointer with the one returned
    // here.
    PreferencesStore::discardShared();
    return obtainStore();
}

void TestPreferencesStore::init()
{
    // Tests count on starting with no store loaded and no file present; absentFileIsAnEmptyStore
    // checks exactly that state without preparing anything.
    TestSupport::useFreshStore();
}

void TestPreferencesStore::cleanupTestCase()
{
    // init() cleans up before a test, so what the last test leaves behind needs this extra call.
    TestSupport::useFreshStore();
}

void TestPreferencesStore::concurrentObtainsShareOneLoad()
{
    QVERIFY(TestSupport::writeStoreFile(R"({"is_dark_mode":true})"));
    // The event loop does not run between these two calls, so the second request arrives while the
    // first load is still pending.
    QFuture<PreferencesStore *> first = PreferencesStore::obtain();
    QFuture<PreferencesStore *> second = PreferencesStore::obtain();
    QVERIFY(waitFor(first));
    QVERIFY(waitFor(second));
    QVERIFY(first.result() != nullptr);
    // Compares pointers: both callers must hold the same object, not two stores with equal
    // contents that would later overwrite each other's saves.
    QCOMPARE(second.result(), first.result());
    QCOMPARE(first.result()->getBool("is_dark_mode"), std::optional(true));

    // Once loaded, the store is not read again: a change on disk goes unseen.
    QVERIFY(TestSupport::writeStoreFile(R"({"is_dark_mode":false})"));
    PreferencesStore *later = obtainStore();
    QCOMPARE(later, first.result());
    QCOMPARE(later->getBool("is_dark_mode"), std::optional(true));
}

void TestPreferencesStore::obtainFinishesOnALaterTurn()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // The store is already loaded here, so the answer is known at once. The future must still be
    // unfinished on return and complete when the event loop runs, the same order a caller sees on
    // a first load.
    QFuture<PreferencesStore *> again = PreferencesStore::obtain();
    QVERIFY(!again.isFinished());
    QVERIFY(waitFor(again));
    QCOMPARE(again.result(), store);
}

void TestPreferencesStore::whatIsNoReadableFileIsLeftAlone_data()
{
    // Selects which obstacle the test builds at the store's path.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem"); // part of the reason given
    QTest::addRow("folder") << "folder" << "is a folder";
    QTest::addRow("named pipe") << "fifo" << "is a named pipe";
    QTest::addRow("link to nothing") << "dangling link" << "which does not exist";
    QTest::addRow("larger than the store reads") << "large file" << "larger than the 64 MB";
}

// Something in the file's place that is not a readable store file is left as it
// is and said why; the session still runs, and what it writes stays in memory.
void TestPreferencesStore::whatIsNoReadableFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString path = PreferencesStore::defaultFilePath();
    QVERIFY(QDir().mkpath(storeFolder()));
    QByteArray largeStart;
    if (kind == "folder") {
        // Makes a folder at the path of the file itself, not just its parent.
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
        // Opening a pipe for reading blocks until a writer appears, so the store has to look at
        // the kind of file before opening it, or this row would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "dangling link") {
        // The target is never created. The link lies in the store folder, so it is part of the
        // listing taken below.
        QVERIFY(QFile::link(storeFolder() + "/moved-away.json", path));
    } else {
        // Ends inside an open string, and resize() then fills the rest with zero bytes. The start
        // is remembered so that the test can tell later that the contents were not touched.
        largeStart = R"({"is_dark_mode":true,"newer":")";
        QVERIFY(TestSupport::writeStoreFile(largeStart));
        QFile file(path);
        // One byte over the limit is the smallest size that must be refused.
        QVERIFY(file.resize(PreferencesStore::maxFileSize + 1)); // sparse: no disk is used
    }
    // QDir::System is needed to list pipes and broken links, which entryList() otherwise leaves
    // out. Taken before the store loads, so a backup or a new file would show up as a difference.
    const QStringList before = QDir(storeFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // The reason must be there right after loading, before any write has failed.
    QVERIFY2(store->saveProblem().contains(problem), qPrintable(store->saveProblem()));
    QFuture<void> write = store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(write));
    // waitFor() tells that the future finished, not that it succeeded; waitForFinished() rethrows
    // the stored exception.
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, write.waitForFinished());
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
    QVERIFY(store->hasUnsavedChanges());

    // Nothing was moved aside or replaced.
    QCOMPARE(QDir(storeFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    const QFileInfo after(path);
    // isSymLink() looks at the link itself and needs no target. The pipe has no check of its own
    // here; the unchanged listing covers it.
    QCOMPARE(after.isSymLink(), kind == "dangling link");
    QCOMPARE(after.isDir(), kind == "folder");
    if (kind == "large file") {
        QCOMPARE(after.size(), PreferencesStore::maxFileSize + 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the start is enough to notice a rewrite and avoids reading a file of more than
        // 64 MB into memory.
        QCOMPARE(file.read(largeStart.size()), largeStart);
    }
}

void TestPreferencesStore::linkToAFileIsWrittenThrough()
{
    // The target lies outside the store folder, so the save has to follow the link across folders.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("kept-here.json");
    QVERIFY(TestSupport::writeFile(target, R"({"is_dark_mode":false})"));
    QVERIFY(QDir().mkpath(storeFolder()));
    QVERIFY(QFile::link(target, PreferencesStore::defaultFilePath()));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // A link whose target exists is no obstacle to saving, unlike the link to nothing in
    // whatIsNoReadableFileIsLeftAlone.
    QCOMPARE(store->saveProblem(), QString());
    QFuture<void> write = store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(write));
    // Rethrows a failed save, which waitFor() alone would not report.
    write.waitForFinished();
    // Renaming a new file over this path would replace the link with a plain file. The link still
    // being there, together with the new value, means the target was written.
    QVERIFY(QFileInfo(PreferencesStore::defaultFilePath()).isSymLink());
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(true));
}

void TestPreferencesStore::refusedSavesKeepTheFileAndSayWhy()
{
    QVERIFY(TestSupport::writeStoreFile(R"({"is_dark_mode":false})"));
    QString refusal = QStringLiteral("another Brevia uses the same data");
    // The gate returns the reason for refusing, and an empty text lets saves through. It captures
    // refusal by reference, so changing the local variable below changes the answer. It is set
    // before the store is obtained because the reason has to be known from loading on.
    PreferencesStore::setSaveGate([&refusal] { return refusal; });
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // Known from the start, before anything is written.
    QCOMPARE(store->saveProblem(), refusal);
    QVERIFY(!store->hasUnsavedChanges());
    // Created after the refusal is already in place, so it counts later changes alone.
    QSignalSpy problem(store, &PreferencesStore::saveProblemChanged);
    QFuture<void> write = store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(write));
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, write.waitForFinished());
    QCOMPARE(store->saveProblem(), refusal);
    QVERIFY(store->hasUnsavedChanges());
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(false));

    // Once the gate opens, a retry saves what was kept.
    refusal.clear();
    // Nothing new is written here: the value true, kept in memory since the refused save, is what
    // reaches the disk.
    store->retrySave();
    // Polls the state, as the earlier write's future has already finished with its error and
    // cannot report the retry.
    QVERIFY(QTest::qWaitFor([store] { return !store->hasUnsavedChanges(); }, 5000));
    // The gate refers to a local variable and must be removed before this function returns, or a
    // later save would call it with a dangling reference.
    PreferencesStore::setSaveGate({});
    QCOMPARE(store->saveProblem(), QString());
    // The one signal is the change from the refusal to no problem. The refused write in between
    // repeated the same reason and so announced nothing.
    QCOMPARE(problem.count(), 1);
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(true));
}

void TestPreferencesStore::dataFolderFollowsTheBaseDirectoryRules_data()
{
    // A null QByteArray in the two environment columns means that the variable is unset, which
    // differs from being set to an empty value.
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected");
    // The two folder levels are the organization name and the application name, both set to Brevia
    // by the test.
    QTest::addRow("data home set") << QByteArray("/data") << QByteArray("/home/u")
                                   << "/data/Brevia/Brevia/preferences.json";
    QTest::addRow("data home with a trailing slash") << QByteArray("/data/") << QByteArray("/home/u")
                                                     << "/data/Brevia/Brevia/preferences.json";
    QTest::addRow("data home unset") << QByteArray() << QByteArray("/home/u")
                                     << "/home/u/.local/share/Brevia/Brevia/preferences.json";
    // The XDG base directory rules call for absolute paths, so "data" counts as unset and the
    // folder falls back to .local/share under the home folder.
    QTest::addRow("relative data home is ignored") << QByteArray("data") << QByteArray("/home/u")
                                                   << "/home/u/.local/share/Brevia/Brevia/preferences.json";
    // With neither variable usable there is no folder to build on, and the path is empty rather
    // than relative to the working directory.
    QTest::addRow("no home") << QByteArray() << QByteArray() << QString();
    QTest::addRow("relative home") << QByteArray() << QByteArray("home/u") << QString();
    QTest::addRow("no home, but a data home") << QByteArray("/data") << QByteArray()
                                              << "/data/Brevia/Brevia/preferences.json";
}

void TestPreferencesStore::dataFolderFollowsTheBaseDirectoryRules()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    // qgetenv() returns a null array for an unset variable, so restoring through the lambda below
    // unsets it again instead of leaving it empty.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const QString savedOrganization = QCoreApplication::organizationName();
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("HOME", home);
    set("XDG_DATA_HOME", dataHome);
    // In test mode QStandardPaths answers with a separate test location, which would hide the
    // rules checked here.
    QStandardPaths::setTestModeEnabled(false);
    QCoreApplication::setOrganizationName("Brevia");
    QCoreApplication::setApplicationName("Brevia");
    // This just computes the path; the test creates nothing at places such as /data.
    const QString path = PreferencesStore::defaultFilePath();
    set("HOME", savedHome);
    set("XDG_DATA_HOME", savedDataHome);
    QCoreApplication::setOrganizationName(savedOrganization);
    QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    QStandardPaths::setTestModeEnabled(true);
    // Compared after everything is restored: a failing QCOMPARE returns from the function at once
    // and would leave the changed environment to the tests that follow.
    QCOMPARE(path, expected);
}

void TestPreferencesStore::numbersBeyondADoubleAreKept_data()
{
    QTest::addColumn<QByteArray>("number");
    // The largest double is about 1.8e308, so 1e400 overflows to infinity, which JSON cannot
    // express.
    QTest::addRow("1e400") << QByteArray("1e400");
    // The value is plain zero, but its exponent is out of range, and a rewritten 0 would not be
    // the same bytes.
    QTest::addRow("0e400") << QByteArray("0e400");
    QTest::addRow("-1.5E+999") << QByteArray("-1.5E+999");
    // Too small rather than too large: the smallest double above zero is about 4.9e-324, so this
    // would collapse to 0.
    QTest::addRow("1e-400") << QByteArray("1e-400");
    QTest::addRow("400 digits") << QByteArray(400, '9');
    // About 1.1e307, within range, but a double keeps some 17 significant digits of the 400.
    QTest::addRow("400 digits of fraction, large exponent") << "0." + QByteArray(400, '1') + "e308";
    // The same numbers nested in a list and an object, where a check of top-level values alone
    // would miss them.
    QTest::addRow("in a list") << QByteArray("[1e400,{\"x\":0e999}]");
}

// Under a key the application does not know, a number no double holds is kept
// byte for byte; the rest of the file still loads.
void TestPreferencesStore::numbersBeyondADoubleAreKept()
{
    QFETCH(QByteArray, number);
    // Key and number as raw bytes, so the search in the saved file notices any reformatting.
    const QByteArray entry = R"("newer":)" + number;
    QVERIFY(TestSupport::writeStoreFile("{" + entry + R"(,"is_dark_mode":true,"quiz_attempts":["a"]})"));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
    QCOMPARE(filesBeside(), QStringList());
    // Changing another key forces the whole file to be written again. Without this save the check
    // below would merely read back what the test wrote.
    QVERIFY(waitFor(store->setStringList("quiz_attempts", {"a", "b"})));
    QFile file(PreferencesStore::defaultFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.contains(entry), saved.constData());
}

void TestPreferencesStore::byteOrderMarkIsReadAndNotWritten()
{
    // The first three bytes are the UTF-8 byte order mark, which is not part of JSON and has to be
    // skipped before parsing.
    QVERIFY(TestSupport::writeStoreFile("\xEF\xBB\xBF" R"({"is_dark_mode":true,"newer":[1,2]})"));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
    QCOMPARE(filesBeside(), QStringList());
    QVERIFY(waitFor(store->setString("current_quiz_state", "s")));
    QFile file(PreferencesStore::defaultFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // A leading brace shows that the mark is gone from the rewritten file, while the unknown entry
    // keeps its bytes.
    QVERIFY2(saved.startsWith('{') && saved.contains(R"("newer":[1,2])"), saved.constData());
}

void TestPreferencesStore::absentFileIsAnEmptyStore()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // An absent key reads as nullopt, so callers can tell "never set" from a stored false or an
    // empty list.
    QCOMPARE(store->getBool("is_dark_mode"), std::nullopt);
    QCOMPARE(store->getStringList("quiz_attempts"), std::nullopt);
    // Loading alone must not create the file; the first write does.
    QVERIFY(!QFileInfo::exists(PreferencesStore::defaultFilePath()));
}

void TestPreferencesStore::writeIsVisibleAtOnceAndCompletesLater()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QFuture<void> write = store->setBool("is_dark_mode", true);
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
    // No event loop turn has passed since the write, so neither the future nor the file can have
    // moved on yet, although the value already reads back.
    QVERIFY(!write.isFinished());
    QVERIFY(!QFileInfo::exists(PreferencesStore::defaultFilePath()));

    QVERIFY(waitFor(write));
    write.waitForFinished(); // rethrows a failed save
    QCOMPARE(TestSupport::readStoreFile().value("is_dark_mode"), QJsonValue(true));
}

void TestPreferencesStore::typedValuesSurviveAReload_data()
{
    QTest::addColumn<PreferencesStore::Value>("value");
    QTest::addRow("true") << PreferencesStore::Value(true);
    QTest::addRow("false") << PreferencesStore::Value(false);
    // JSON held inside a text: its quotes, backslashes and the non-ASCII letter must survive being
    // escaped and read again.
    QTest::addRow("text") << PreferencesStore::Value(QStringLiteral(R"({"subject":"Physics \"1\" \\ ü"})"));
    // Must come back as a text that is present but empty, not as nullopt.
    QTest::addRow("empty text") << PreferencesStore::Value(QString());
    // The type has to survive along with the characters: this is the text "true", not the boolean.
    QTest::addRow("text that reads as a boolean") << PreferencesStore::Value(QStringLiteral("true"));
    // Order, the repeated item, the empty item and the line break all have to be kept.
    QTest::addRow("list") << PreferencesStore::Value(QStringList{"a", "", "a", "ç\n"});
    QTest::addRow("empty list") << PreferencesStore::Value(QStringList{});
}

void TestPreferencesStore::typedValuesSurviveAReload()
{
    QFETCH(PreferencesStore::Value, value);
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QFuture<void> write;
    // get_if gives a pointer for the type the value holds and null otherwise, so each row goes
    // through the setter, and later the getter, of its own type.
    if (const bool *flag = std::get_if<bool>(&value))
        write = store->setBool("key", *flag);
    else if (const QString *text = std::get_if<QString>(&value))
        write = store->setString("key", *text);
    else
        write = store->setStringList("key", std::get<QStringList>(value));
    // The save has to be finished before reload(), which takes its values from the file.
    QVERIFY(waitFor(write));

    store = reload();
    QVERIFY(store);
    if (const bool *flag = std::get_if<bool>(&value))
        QCOMPARE(store->getBool("key"), std::optional(*flag));
    else if (const QString *text = std::get_if<QString>(&value))
        QCOMPARE(store->getString("key"), std::optional(*text));
    else
        QCOMPARE(store->getStringList("key"), std::optional(std::get<QStringList>(value)));
}

void TestPreferencesStore::readOfAnotherTypeThrows_data()
{
    // The rows use the name "key" on purpose of its type being free: an entry such as is_dark_mode
    // with a wrong type is set aside during loading, as entryOfAnotherTypeIsSetAside shows, and
    // could then not be misread.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("askedFor");
    QTest::addRow("text read as boolean") << QByteArray(R"({"key":"true"})") << "bool";
    QTest::addRow("list read as boolean") << QByteArray(R"({"key":[]})") << "bool";
    QTest::addRow("boolean read as text") << QByteArray(R"({"key":true})") << "text";
    QTest::addRow("list read as text") << QByteArray(R"({"key":["a"]})") << "text";
    QTest::addRow("text read as list") << QByteArray(R"({"key":"a"})") << "list";
    QTest::addRow("boolean read as list") << QByteArray(R"({"key":false})") << "list";
}

void TestPreferencesStore::readOfAnotherTypeThrows()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, askedFor);
    QVERIFY(TestSupport::writeStoreFile(file));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    if (askedFor == "bool")
        QVERIFY_THROWS_EXCEPTION(PreferencesTypeError, store->getBool("key"));
    else if (askedFor == "text")
        QVERIFY_THROWS_EXCEPTION(PreferencesTypeError, store->getString("key"));
    else
        QVERIFY_THROWS_EXCEPTION(PreferencesTypeError, store->getStringList("key"));
    // The failed read must not drop the entry; it stays available to a reader of the right type.
    QVERIFY(store->contains("key"));
}

void TestPreferencesStore::listIsTheCallersCopy()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QStringList written{"one"};
    QFuture<void> write = store->setStringList("quiz_attempts", written);
    // Changes the caller's list while the save is still pending, so a store sharing it would show
    // the extra item.
    written.append("changed after writing");

    QStringList read = *store->getStringList("quiz_attempts");
    read.append("changed after reading");
    read[0] = "overwritten";
    // Both the change to the list passed in and the changes to the list handed out must be absent.
    QCOMPARE(store->getStringList("quiz_attempts"), std::optional(QStringList{"one"}));
    // Lets the pending save end before the next test begins.
    QVERIFY(waitFor(write));
}

void TestPreferencesStore::removalIsVisibleAtOnceAndSaved()
{
    QVERIFY(TestSupport::writeStoreFile(R"({"quiz_attempts":["a"],"is_dark_mode":true})"));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QFuture<void> removal = store->remove("quiz_attempts");
    // Checked before the event loop runs, so the removal shows in memory while the file still
    // holds the entry.
    QVERIFY(!store->contains("quiz_attempts"));
    QVERIFY(!removal.isFinished());
    QVERIFY(waitFor(removal));

    store = reload();
    QVERIFY(store);
    // Read from the file again: the removed key is gone for good, and the neighbouring entry was
    // saved with it.
    QCOMPARE(store->getStringList("quiz_attempts"), std::nullopt);
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
}

void TestPreferencesStore::everyWriteFinishesAfterAFileHoldingItIsSaved()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // Some writes in one turn, some in later turns: each future, when it
    // finishes, must find its own value on disk.
    QList<QFuture<void>> checks;
    QStringList missing;
    for (int i = 0; i < 30; ++i) {
        const QString key = QStringLiteral("key%1").arg(i);
        // The continuation runs when the write's future finishes and reads the file at that
        // moment. It collects missing keys in a list, since a QVERIFY inside the lambda would
        // return from the lambda and not from the test. missing is captured by reference, so the
        // checks are awaited before it goes out of scope.
        checks.append(store->setString(key, QString::number(i)).then([key, i, &missing] {
            if (TestSupport::readStoreFile().value(key) != QJsonValue(QString::number(i)))
                missing.append(key);
        }));
        // True for i = 6, 13, 20 and 27. key0 to key6 are thus written in one turn, the next seven
        // after a wait, and key28 and key29 are left for the loop below.
        if (i % 7 == 6)
            QVERIFY(waitFor(checks.last()));
    }
    for (const QFuture<void> &check : checks)
        QVERIFY(waitFor(check));
    QCOMPARE(missing, QStringList());
}

void TestPreferencesStore::manyWritesInQuickSuccessionAreAllKept()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QStringList expected;
    QFuture<void> last;
    for (int i = 0; i < 500; ++i) {
        // Reads back the list written in the previous pass, mostly before it was saved, so a store
        // answering from the file would lose items. The first pass finds no list and starts empty.
        QStringList list = store->getStringList("quiz_attempts").value_or(QStringList());
        list.append(QString::number(i));
        expected.append(QString::number(i));
        last = store->setStringList("quiz_attempts", list);
        // At i = 50, 150, 250, 350 and 450 the event loop gets a turn, so saves can start while
        // more writes follow.
        if (i % 100 == 50)
            QTest::qWait(0);
    }
    // Waiting for the last write is enough, because its list contains all the numbers written
    // before it.
    QVERIFY(waitFor(last));

    store = reload();
    QVERIFY(store);
    QCOMPARE(store->getStringList("quiz_attempts"), std::optional(expected));
}

void TestPreferencesStore::failedSaveFailsTheWriteAndTheNextSaveRecovers()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // Puts a folder where the file belongs, after the store has loaded normally, so the save is
    // what fails and not the load.
    QVERIFY(QDir().mkpath(PreferencesStore::defaultFilePath()));
    QFuture<void> failing = store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(failing));
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, failing.waitForFinished());
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
    QVERIFY(!store->saveProblem().isEmpty());
    QVERIFY(store->hasUnsavedChanges());

    // Removes the obstacle; nothing tells the store about it.
    QVERIFY(QDir(PreferencesStore::defaultFilePath()).removeRecursively());
    // Writes a different key. The save covers the whole store, so it must also bring the earlier
    // is_dark_mode to disk, which the checks below confirm.
    QFuture<void> next = store->setString("current_quiz_state", "state");
    QVERIFY(waitFor(next));
    next.waitForFinished();
    const QJsonObject saved = TestSupport::readStoreFile();
    QCOMPARE(saved.value("is_dark_mode"), QJsonValue(true));
    QCOMPARE(saved.value("current_quiz_state"), QJsonValue("state"));
    QCOMPARE(store->saveProblem(), QString());
    QVERIFY(!store->hasUnsavedChanges());
}

void TestPreferencesStore::unreadableFileIsKeptAsBackup_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addRow("not JSON") << QByteArray("garbage\x01\xff");
    // A file of zero bytes is not a valid JSON document and is handled like a damaged one, not
    // like an absent one.
    QTest::addRow("empty file") << QByteArray();
    QTest::addRow("cut short") << QByteArray(R"({"quiz_attempts":["{\"subject\"")");
    // This row and the next two are valid JSON, but the top level has to be an object.
    QTest::addRow("array at the top") << QByteArray(R"(["is_dark_mode"])");
    QTest::addRow("text at the top") << QByteArray(R"("is_dark_mode")");
    QTest::addRow("boolean at the top") << QByteArray("true");
    QTest::addRow("two objects") << QByteArray(R"({"is_dark_mode":true}{})");
    // 0xC3 opens a two-byte sequence whose second byte must lie between 0x80 and 0xBF; 0x28 does
    // not.
    QTest::addRow("invalid UTF-8") << QByteArray("{\"current_quiz_state\":\"\xc3\x28\"}");
    // The object takes 21 bytes and the NUL is the 22nd. The length is given because the array
    // would otherwise end at the NUL and hold a valid file.
    QTest::addRow("NUL after the object") << QByteArray("{\"is_dark_mode\":true}\0", 22);
    // A parser that called itself for each of the 150000 brackets could run out of stack, so the
    // nesting has to be refused with an ordinary error.
    QTest::addRow("nested beyond any stored value") << QByteArray(R"({"newer":)") + QByteArray(150000, '[');
}

void TestPreferencesStore::unreadableFileIsKeptAsBackup()
{
    QFETCH(QByteArray, contents);
    QVERIFY(TestSupport::writeStoreFile(contents));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // Nothing is rescued from a damaged file, not even in the "two objects" row, where the first
    // object alone would be readable.
    QVERIFY(!store->contains("is_dark_mode"));
    QVERIFY(!store->contains("quiz_attempts"));

    const QStringList backups = filesBeside(QStringLiteral("preferences.json.broken-*"));
    QCOMPARE(backups.size(), 1);
    // The name carries the date and time of the move, as in
    // preferences.json.broken-20250101T120000.
    QVERIFY2(QRegularExpression(R"(^preferences\.json\.broken-\d{8}T\d{6}$)").match(backups[0]).hasMatch(),
             qPrintable(backups[0]));
    QFile backup(storeFolder() + '/' + backups[0]);
    QVERIFY(backup.open(QIODevice::ReadOnly));
    // The backup must hold the original bytes, including the NUL and the invalid UTF-8.
    QCOMPARE(backup.readAll(), contents);

    // With the damaged file out of the way, saving works again and the next load finds a good
    // file.
    QFuture<void> write = store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(write));
    write.waitForFinished();
    store = reload();
    QVERIFY(store);
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
}

void TestPreferencesStore::entryOfAnotherTypeIsSetAside_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value"); // as the file held it
    QTest::addColumn<QString>("kept");     // another entry, which stays
    QTest::addRow("attempts as a text")
        << QByteArray(R"({"is_dark_mode":true,"quiz_attempts":"{\"subject\":\"Physics\"}"})") << "quiz_attempts"
        << QByteArray(R"("{\"subject\":\"Physics\"}")") << "is_dark_mode";
    // A list is not enough: its items must be texts, so one list or number among them sets the
    // whole entry aside.
    QTest::addRow("list of lists") << QByteArray(R"({"quiz_attempts":[["a"]],"is_dark_mode":true})") << "quiz_attempts"
                                   << QByteArray(R"([["a"]])") << "is_dark_mode";
    QTest::addRow("list holding a number") << QByteArray(R"({"quiz_attempts":["a",2],"is_dark_mode":true})")
                                           << "quiz_attempts" << QByteArray(R"(["a",2])") << "is_dark_mode";
    QTest::addRow("number for the theme") << QByteArray(R"({"is_dark_mode":1,"quiz_attempts":["a"]})")
                                          << "is_dark_mode" << QByteArray("1") << "quiz_attempts";
    // A null counts as a value of the wrong type, not as an absent key.
    QTest::addRow("null for the theme") << QByteArray(R"({"is_dark_mode":null,"quiz_attempts":["a"]})")
                                        << "is_dark_mode" << QByteArray("null") << "quiz_attempts";
    QTest::addRow("text for the theme") << QByteArray(R"({"is_dark_mode":"true","quiz_attempts":["a"]})")
                                        << "is_dark_mode" << QByteArray(R"("true")") << "quiz_attempts";
    QTest::addRow("saved run as an object")
        << QByteArray(R"({"current_quiz_state":{"subject":"Physics"},"is_dark_mode":true})") << "current_quiz_state"
        << QByteArray(R"({"subject":"Physics"})") << "is_dark_mode";
    // The backup starts at the value's first character and ends at its last: the blanks and the
    // tab inside the brackets stay, the line break before them does not.
    QTest::addRow("blanks around the value")
        << QByteArray("{ \"current_quiz_state\" :\n [ 1 ,\t2 ] , \"is_dark_mode\":true}") << "current_quiz_state"
        << QByteArray("[ 1 ,\t2 ]") << "is_dark_mode";
}

void TestPreferencesStore::entryOfAnotherTypeIsSetAside()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, kept);
    QVERIFY(TestSupport::writeStoreFile(file));
    PreferencesStore *store = nullptr;
    QStringList lines;
    {
        // The block limits the capture to loading, so lines holds what obtaining the store printed
        // and nothing from the checks.
        CapturedOutput output;
        store = obtainStore();
        lines = output.lines();
    }
    QVERIFY(store);
    QVERIFY(!store->contains(key));
    QVERIFY(store->contains(kept));

    const QStringList backups = filesBeside();
    QCOMPARE(backups.size(), 1);
    // Unlike the backup of a whole file, this name includes the key, as in
    // preferences.json.quiz_attempts.broken-20250101T120000.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^preferences\.json\.%1\.broken-\d{8}T\d{6}$)").arg(key))
                 .match(backups[0])
                 .hasMatch(),
             qPrintable(backups[0]));
    QFile backup(storeFolder() + '/' + backups[0]);
    QVERIFY(backup.open(QIODevice::ReadOnly));
    // The backup is the bare value, without its key, exactly as it was spelled in the file.
    QCOMPARE(backup.readAll(), value);
    QCOMPARE(lines.size(), 1);
    // The single line printed must let a user find the backup, so it names both the entry and the
    // file.
    QVERIFY2(lines[0].contains(key) && lines[0].contains(backups[0]), qPrintable(lines[0]));

    // The store is saved without the entry, so the next start sets nothing aside.
    PreferencesStore::settle();
    // The test wrote nothing through the store, so this change to the file comes from loading
    // alone.
    QVERIFY(!TestSupport::readStoreFile().contains(key));
    QVERIFY(TestSupport::readStoreFile().contains(kept));
    store = reload();
    QVERIFY(store);
    QVERIFY(store->contains(kept));
    // Still one backup: loading the corrected file did not set anything aside again.
    QCOMPARE(filesBeside().size(), 1);
}

void TestPreferencesStore::unknownKeysAreKeptAsTheyWere()
{
    const QByteArray newer = R"("newer":{"a":[1,2.5e3,null],"b":"\u0041"})";
    // Larger than a signed 64-bit integer can hold (9223372036854775807), and a double would round
    // its last digits.
    const QByteArray count = R"("count":12345678901234567890)";
    const QByteArray flags = R"("flags":[true,"x"])";
    QVERIFY(TestSupport::writeStoreFile("{" + newer + "," + count + ", " + flags + R"(,"is_dark_mode":true})"));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QVERIFY(store->contains("newer"));
    // An unknown entry can be seen with contains(), but a typed read throws: "newer" is an object,
    // and "flags" is a list that holds a boolean.
    QVERIFY_THROWS_EXCEPTION(PreferencesTypeError, store->getString("newer"));
    QVERIFY_THROWS_EXCEPTION(PreferencesTypeError, store->getStringList("flags"));

    QFuture<void> write = store->setBool("is_dark_mode", false);
    QVERIFY(waitFor(write));
    write.waitForFinished();
    QFile file(PreferencesStore::defaultFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Looks for the entries one by one, so their order and the blanks between them are left open.
    for (const QByteArray &entry : {newer, count, flags, QByteArray(R"("is_dark_mode":false)")})
        QVERIFY2(saved.contains(entry), saved.constData());
    QCOMPARE(filesBeside(), QStringList());
}

void TestPreferencesStore::loneSurrogateEscapesReadAsReplacementCharacters_data()
{
    // The rows are raw strings, so the file holds the escape as six ASCII characters and decoding
    // it is left to the store.
    QTest::addColumn<QByteArray>("stored"); // a JSON string
    QTest::addColumn<QString>("expected");
    // Half of a surrogate pair is no character by itself, so it reads as U+FFFD while the letters
    // around it stay.
    QTest::addRow("lone low half") << QByteArray(R"("a\udc00b")") << QStringLiteral("a\uFFFDb");
    QTest::addRow("lone high half") << QByteArray(R"("a\uD800b")") << QStringLiteral("a\uFFFDb");
    QTest::addRow("high half at the end") << QByteArray(R"("a\ud800")") << QStringLiteral("a\uFFFD");
    // The first high half is followed by another high half and is replaced. The second one has its
    // low half next to it, and the two together give U+1F600.
    QTest::addRow("two high halves, then a low")
        << QByteArray(R"("\ud800\ud83d\ude00")") << QStringLiteral("\uFFFD\U0001F600");
    QTest::addRow("low half, then a pair") << QByteArray(R"("\udc00\ud83d\ude00")") << QStringLiteral("\uFFFD\U0001F600");
    QTest::addRow("pair") << QByteArray(R"("\ud83d\ude00")") << QStringLiteral("\U0001F600");
    QTest::addRow("escaped backslash, no escape") << QByteArray(R"("\\udc00")") << QStringLiteral("\\udc00");
}

void TestPreferencesStore::loneSurrogateEscapesReadAsReplacementCharacters()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    QVERIFY(TestSupport::writeStoreFile(R"({"current_quiz_state":)" + stored + R"(,"is_dark_mode":true})"));
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QCOMPARE(store->getString("current_quiz_state"), std::optional(expected));
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
    // Such a text is repaired while reading and is not treated as a damaged file or entry.
    QCOMPARE(filesBeside(), QStringList());

    // Saves after a change to another key, so the reload shows that the text reads the same once
    // the file has been rewritten.
    QVERIFY(waitFor(store->setBool("is_dark_mode", false)));
    store = reload();
    QVERIFY(store);
    QCOMPARE(store->getString("current_quiz_state"), std::optional(expected));
}

// Runs the tests with a QCoreApplication, which supplies the event loop the futures need, without
// a display. The moc include below is required because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferences_store.moc"
