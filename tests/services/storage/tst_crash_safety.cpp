// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"
#include "console.h"
#include "preferences_store.h"
#include "progress_service.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace std::chrono;

namespace {

// The child: saves attempts until it is killed, in bursts of one to three saves
// made in one turn, and prints "saved <subject>" once each save has completed.
int saveAttemptsUntilKilled(const QString &round)
{
    TestSupport::useTestStore();
    ProgressService service;
    int count = 0;
    for (int burstSize = 1;; burstSize = burstSize % 3 + 1) {
        QList<QPair<QString, QFuture<void>>> burst;
        for (int k = 0; k < burstSize; ++k, ++count) {
            const QString subject = QStringLiteral("round %1 attempt %2").arg(round).arg(count);
            burst.append({subject, service.saveQuizAttempt({subject, count, 10, SystemClock::now(), seconds(count)})});
        }
        for (auto &[subject, save] : burst) {
            if (!TestSupport::waitFor(save, 10000))
                return 1;
            try {
                save.waitForFinished();
            } catch (const std::exception &) {
                return 2;
            }
            Console::writeLine(QStringLiteral("saved ") + subject);
        }
    }
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::useFreshStore(); }
    void cleanupTestCase() { TestSupport::useFreshStore(); }
    void completedSavesSurviveSigkill();
};

void TestCrashSafety::completedSavesSurviveSigkill()
{
    const quint32 seed = QRandomGenerator::system()->generate();
    qInfo("Kill moments drawn with seed %u", seed);
    QRandomGenerator random(seed);
    const QString folder = QFileInfo(PreferencesStore::defaultFilePath()).absolutePath();

    QSet<QString> completed;
    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--save-attempts", QString::number(round)});
        QVERIFY(child.waitForStarted());
        // Most kills come while saves follow one another; the others may come
        // before the first save, during start-up. How long start-up takes
        // (several times longer in a sanitizer build) does not decide which.
        if (random.bounded(4) != 0) {
            QVERIFY2(QTest::qWaitFor([&] { return child.canReadLine() || child.state() == QProcess::NotRunning; },
                                     120000),
                     "the child completed no save");
            QCOMPARE(child.state(), QProcess::Running);
        }
        QTest::qWait(random.bounded(0, 300));
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        lines.removeLast(); // empty, or a line cut short by the kill
        for (const QByteArray &line : std::as_const(lines)) {
            QVERIFY2(line.startsWith("saved "), line.constData());
            completed.insert(QString::fromUtf8(line.mid(6)));
        }

        // The store loads as it is, with every completed save in it.
        PreferencesStore::discardShared();
        QFuture<QList<QuizAttempt>> read = ProgressService().getQuizAttempts();
        QVERIFY(TestSupport::waitFor(read));
        QSet<QString> stored;
        for (const QuizAttempt &attempt : read.result()) // rethrows a failed load or decode
            stored.insert(attempt.subject);
        const QSet<QString> lost = completed - stored;
        QVERIFY2(lost.isEmpty(), qPrintable(QStringList(lost.values()).join(", ")));
        QCOMPARE(QDir(folder).entryList({"*.broken-*"}), QStringList());
    }
    qInfo("%d kills, %lld completed saves checked", rounds, qint64(completed.size()));
    QVERIFY(!completed.isEmpty());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == "--save-attempts")
        return saveAttemptsUntilKilled(arguments[2]);
    TestCrashSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_safety.moc"
