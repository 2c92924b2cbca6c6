// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "console.h"
#include "preferences_store.h"
#include "single_instance.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

namespace {

// Runs one executable in two roles. Without arguments it is the Qt Test runner; with
// "--as-application" it is a child process that claims the single instance and then writes to the
// store. The tests pit claims against each other within one process and across two: a refused
// claim must print exactly this line and make the holder emit activationRequested. The last test
// kills the holder and expects a new claim to succeed.
const QString handOverLine = QStringLiteral("Brevia is already running; bringing its window to the front.");

// What the application does at start-up, run in a child process: claim, then
// write to the store. With "--stay" it keeps running until it is killed.
int runAsApplication(bool stay)
{
    // The child is a process of its own, so it selects the test store itself, before anything
    // reaches for the store.
    TestSupport::useTestStore();
    SingleInstance singleInstance;
    // A refused claim ends with exit code 0 before the store is obtained, so handing over counts
    // as success and leaves no store file.
    if (!singleInstance.claim())
        return 0;
    QFuture<PreferencesStore *> store = PreferencesStore::obtain();
    if (!TestSupport::waitFor(store))
        return 1;
    if (!TestSupport::waitFor(store.result()->setBool("is_dark_mode", true)))
        return 1;
    // Printed only once the claim is held and the write has finished; the parent waits for this
    // word before it competes for the claim.
    Console::writeLine(QStringLiteral("ready"));
    return stay ? QCoreApplication::exec() : 0;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void secondObjectHandsOverToTheFirst();
    void secondLaunchExitsWithoutTouchingTheStore();
    void staleSocketOfACrashedInstanceIsReplaced();

private:
    static void startChild(QProcess &child, const QStringList &arguments);
};

void TestSingleInstance::init()
{
    TestSupport::useFreshStore();
}

void TestSingleInstance::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

void TestSingleInstance::startChild(QProcess &child, const QStringList &arguments)
{
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(arguments);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
}

void TestSingleInstance::secondObjectHandsOverToTheFirst()
{
    // A random name keeps this test apart from the default name that the other tests claim. Id128
    // writes the UUID without braces or hyphens.
    const QString name = "brevia-test-" + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    QSignalSpy activation(&first, &SingleInstance::activationRequested);
    QVERIFY(first.claim());

    SingleInstance second(name);
    CapturedOutput output;
    QVERIFY(!second.claim());
    QCOMPARE(output.lines(), QStringList{handOverLine});
    // wait() counts only signals that arrive while it runs, so the request must come through the
    // event loop and not from inside claim().
    QVERIFY(activation.wait());
    QCOMPARE(activation.count(), 1);

    // Each later launch asks again.
    SingleInstance third(name);
    QVERIFY(!third.claim());
    QVERIFY(activation.wait());
    QCOMPARE(activation.count(), 2);
}

void TestSingleInstance::secondLaunchExitsWithoutTouchingTheStore()
{
    SingleInstance running;
    QSignalSpy activation(&running, &SingleInstance::activationRequested);
    QVERIFY(running.claim());

    QProcess child;
    startChild(child, {"--as-application"});
    // qWaitFor keeps this process's event loop turning, so running can react to the child while
    // the test waits for it to exit.
    QVERIFY(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), handOverLine + '\n');
    // The signal may already have come during the wait above, and a bare wait() would then time
    // out.
    QVERIFY(activation.count() == 1 || activation.wait());
    QVERIFY(!QFileInfo::exists(PreferencesStore::defaultFilePath()));
}

void TestSingleInstance::staleSocketOfACrashedInstanceIsReplaced()
{
    QProcess child;
    startChild(child, {"--as-application", "--stay"});
    QVERIFY(QTest::qWaitFor([&] { return child.readAllStandardOutput().contains("ready"); }, 10000));

    {
        // The inner scope destroys this object before the kill, so the child is the only holder
        // when it dies.
        SingleInstance later;
        CapturedOutput output;
        QVERIFY(!later.claim());
        QCOMPARE(output.lines(), QStringList{handOverLine});
    }

    child.kill(); // SIGKILL: the socket file and the lock file stay behind
    QVERIFY(child.waitForFinished());
    const QString socketFile = QDir::tempPath() + '/' + SingleInstance::defaultServerName();
    // Without a leftover socket the claim below would prove nothing about replacing one.
    QVERIFY(QFileInfo::exists(socketFile));

    SingleInstance restarted;
    QSignalSpy activation(&restarted, &SingleInstance::activationRequested);
    QVERIFY(restarted.claim());
    // It listens in place of the dead one.
    SingleInstance another;
    QVERIFY(!another.claim());
    QVERIFY(activation.wait());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Checked before qExec, which parses the command line itself and does not know these options.
    if (arguments.contains("--as-application"))
        return runAsApplication(arguments.contains("--stay"));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
