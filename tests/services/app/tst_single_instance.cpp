// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "console.h"
#include "preferences_store.h"
#include "single_instance.h"
#include "store_lock.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <thread>
#include <sys/stat.h>

namespace {

const QString handOverLine = QStringLiteral("Brevia is already running; bringing its window to the front.");

// What the application does at start-up, run in a child process: claim, then
// write to the store. With "--stay" it keeps running until it is killed; with
// "--store PATH" it names the store's file another way.
int runAsApplication(const QStringList &arguments)
{
    TestSupport::useTestStore();
    const qsizetype store = arguments.indexOf("--store");
    SingleInstance singleInstance(store >= 0 ? arguments.value(store + 1) : PreferencesStore::defaultFilePath());
    const SingleInstance::Claim claim = singleInstance.claim();
    if (claim == SingleInstance::Claim::HandedOver)
        return 0;
    if (claim == SingleInstance::Claim::ReadOnly) {
        Console::writeLine(QStringLiteral("read-only"));
        return 3;
    }
    QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
    if (!TestSupport::waitFor(obtained))
        return 1;
    if (!TestSupport::waitFor(obtained.result()->setBool("is_dark_mode", true)))
        return 1;
    Console::writeLine(QStringLiteral("ready"));
    return arguments.contains("--stay") ? QCoreApplication::exec() : 0;
}

QString storeFolder()
{
    return QFileInfo(PreferencesStore::defaultFilePath()).absolutePath();
}

// Claims with standard output captured, and hands back what was written; a
// failed comparison inside the capture would not be seen.
SingleInstance::Claim claimQuietly(SingleInstance &instance, QStringList &lines)
{
    CapturedOutput output;
    const SingleInstance::Claim claim = instance.claim();
    lines = output.lines();
    return claim;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void laterLaunchHandsOverWithoutTouchingTheStore_data();
    void laterLaunchHandsOverWithoutTouchingTheStore();
    void leftoverLockFilesLockNothing_data();
    void leftoverLockFilesLockNothing();
    void holderThatDoesNotAnswerLeavesAWindowThatDoesNotWrite();
    void holderKilledDuringTheHandOverIsTakenOver();
    void staleSocketOfACrashedInstanceIsReplaced();
    void socketIsInTheUsersPrivateRuntimeFolder();

private:
    static void startChild(QProcess &child, const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    static bool waitForLine(QProcess &child, const QByteArray &line);
};

void TestSingleInstance::init()
{
    TestSupport::useFreshStore();
}

void TestSingleInstance::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

void TestSingleInstance::startChild(QProcess &child, const QStringList &arguments,
                                    const QProcessEnvironment &environment)
{
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(arguments);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
}

bool TestSingleInstance::waitForLine(QProcess &child, const QByteArray &line)
{
    QByteArray output;
    return QTest::qWaitFor([&] {
        output += child.readAllStandardOutput();
        return output.contains(line);
    }, 10000);
}

void TestSingleInstance::laterLaunchHandsOverWithoutTouchingTheStore_data()
{
    QTest::addColumn<QString>("spelling");     // of the store's file, for the later launch
    QTest::addColumn<QString>("otherVariable"); // set to another folder for the later launch
    QTest::addRow("same path") << "same" << "";
    QTest::addRow("folder with a trailing slash") << "trailing slash" << "";
    QTest::addRow("folder with a dot") << "dot" << "";
    QTest::addRow("through a linked folder") << "linked folder" << "";
    QTest::addRow("another temporary folder") << "same" << "TMPDIR";
    QTest::addRow("another runtime folder") << "same" << "XDG_RUNTIME_DIR";
}

void TestSingleInstance::laterLaunchHandsOverWithoutTouchingTheStore()
{
    QFETCH(QString, spelling);
    QFETCH(QString, otherVariable);
    QVERIFY(QDir().mkpath(storeFolder()));
    SingleInstance running;
    QSignalSpy activation(&running, &SingleInstance::activationRequested);
    QCOMPARE(running.claim(), SingleInstance::Claim::First);

    QTemporaryDir other;
    QString store = PreferencesStore::defaultFilePath();
    const QString name = QFileInfo(store).fileName();
    if (spelling == "trailing slash")
        store = storeFolder() + "//" + name;
    else if (spelling == "dot")
        store = storeFolder() + "/./" + name;
    else if (spelling == "linked folder") {
        QVERIFY(QFile::link(storeFolder(), other.filePath("linked")));
        store = other.filePath("linked") + '/' + name;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!otherVariable.isEmpty()) {
        QVERIFY(QDir().mkpath(other.filePath("runtime")));
        QVERIFY(QFile::setPermissions(other.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert(otherVariable, other.filePath("runtime"));
    }

    QProcess child;
    startChild(child, {"--as-application", "--store", store}, environment);
    // The event loop runs meanwhile, so that this instance can answer.
    QVERIFY(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 15000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), handOverLine + '\n');
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(activation.count() == 1 || activation.wait());
    QVERIFY(!QFileInfo::exists(PreferencesStore::defaultFilePath()));
}

void TestSingleInstance::leftoverLockFilesLockNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("garbage") << QByteArray("\x01\xffnot a lock\n");
    QTest::addRow("another machine's") << QByteArray("4242\nother-host\nbrevia\n");
    QTest::addRow("this process's own id") << QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    QTest::addRow("a process id of init") << QByteArray("1\n");
}

// Only a process holding the lock blocks a start, whatever the file says.
void TestSingleInstance::leftoverLockFilesLockNothing()
{
    QFETCH(QByteArray, contents);
    StoreLock probe(PreferencesStore::defaultFilePath());
    QVERIFY(TestSupport::writeFile(probe.lockFilePath(), contents));
    SingleInstance instance;
    QStringList lines;
    const SingleInstance::Claim claim = claimQuietly(instance, lines);
    QCOMPARE(claim, SingleInstance::Claim::First);
    QCOMPARE(instance.mayWrite(), QString());
    QCOMPARE(lines, QStringList());
}

void TestSingleInstance::holderThatDoesNotAnswerLeavesAWindowThatDoesNotWrite()
{
    QProcess child;
    startChild(child, {"--as-application", "--stay"});
    QVERIFY(waitForLine(child, "ready"));
    QCOMPARE(::kill(pid_t(child.processId()), SIGSTOP), 0);

    SingleInstance later;
    QStringList lines;
    const SingleInstance::Claim claim = claimQuietly(later, lines);
    QCOMPARE(claim, SingleInstance::Claim::ReadOnly);
    QVERIFY2(later.mayWrite().contains(QString::number(child.processId())), qPrintable(later.mayWrite()));
    // It was not handed over, so it does not say so.
    QCOMPARE(lines, QStringList());

    ::kill(pid_t(child.processId()), SIGCONT);
    child.kill();
    QVERIFY(child.waitForFinished());
}

void TestSingleInstance::holderKilledDuringTheHandOverIsTakenOver()
{
    QProcess child;
    startChild(child, {"--as-application", "--stay"});
    QVERIFY(waitForLine(child, "ready"));
    QCOMPARE(::kill(pid_t(child.processId()), SIGSTOP), 0);
    // Killed while the later launch waits for its answer.
    const pid_t holder = pid_t(child.processId());
    std::thread killer([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(holder, SIGKILL);
    });

    SingleInstance later;
    const SingleInstance::Claim claim = later.claim();
    killer.join();
    QCOMPARE(claim, SingleInstance::Claim::First);
    QCOMPARE(later.mayWrite(), QString());
    QVERIFY(child.waitForFinished());
}

void TestSingleInstance::staleSocketOfACrashedInstanceIsReplaced()
{
    QProcess child;
    startChild(child, {"--as-application", "--stay"});
    QVERIFY(waitForLine(child, "ready"));

    child.kill(); // SIGKILL: the socket file and the lock file stay behind
    QVERIFY(child.waitForFinished());
    const QString socketFile = SingleInstance::serverNameFor(PreferencesStore::defaultFilePath());
    QVERIFY(QFileInfo::exists(socketFile));

    SingleInstance restarted;
    QSignalSpy activation(&restarted, &SingleInstance::activationRequested);
    QCOMPARE(restarted.claim(), SingleInstance::Claim::First);
    // It listens in place of the dead one.
    QProcess later;
    startChild(later, {"--as-application"});
    QVERIFY(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 15000));
    QCOMPARE(QString::fromUtf8(later.readAllStandardOutput()), handOverLine + '\n');
    QVERIFY(activation.count() == 1 || activation.wait());
}

void TestSingleInstance::socketIsInTheUsersPrivateRuntimeFolder()
{
    const QString socket = SingleInstance::serverNameFor(PreferencesStore::defaultFilePath());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QVERIFY(!runtime.isEmpty());
    QCOMPARE(QFileInfo(socket).absolutePath(), runtime);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(runtime).constData(), &info), 0);
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    QVERIFY(!socket.startsWith(QDir::tempPath() + "/brevia-"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.contains("--as-application"))
        return runAsApplication(arguments);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
