// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempt_fixtures.h"
#include "preferences_store.h"
#include "progress_service.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <ctime>
#include <limits>

using namespace std::chrono;
using TestSupport::attempt;
using TestSupport::utc;
using TestSupport::waitFor;

// Tests ProgressService against a real PreferencesStore, which init replaces with a fresh one
// before each test. The calls return futures, so a test waits for one before it looks at the
// outcome. Many tests then discard the shared store, which makes the next read come from disk and
// not from memory. Services are mostly short-lived temporaries, so what they share is the store.
// Local time is fixed in main.
class TestProgressService : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void nothingStoredThenOneSave();
    void savedAttemptReadsBackWithWholeSeconds();
    void attemptsComeNewestFirst();
    void savesInQuickSuccessionAreAllKept();
    void oneBadTextFailsTheWholeReadAndStays_data();
    void oneBadTextFailsTheWholeReadAndStays();
    void clearProgressLeavesTheOtherEntries();
    void attemptsOfAnotherTypeAreSetAsideAndSavingGoesOn();

    void overallProgressReadsTheStore();
    void overallProgressPassesTheReadErrorOn();

private:
    static PreferencesStore *obtainStore();
    static QStringList storedTexts();
};

// Gives a null pointer when the wait fails, since QVERIFY can't be used in a function that returns
// a value. Callers check the pointer themselves.
PreferencesStore *TestProgressService::obtainStore()
{
    QFuture<PreferencesStore *> future = PreferencesStore::obtain();
    return waitFor(future) ? future.result() : nullptr;
}

// Reads the raw texts in stored order, without decoding or sorting. An absent store and an absent
// key both give an empty list, so the tests compare with sizes above zero.
QStringList TestProgressService::storedTexts()
{
    PreferencesStore *store = obtainStore();
    return store ? store->getStringList(ProgressService::attemptsKey).value_or(QStringList()) : QStringList();
}

// Qt Test calls this before every test function and every data row, so no attempt leaks from one
// case into the next.
void TestProgressService::init()
{
    TestSupport::useFreshStore();
}

void TestProgressService::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

void TestProgressService::nothingStoredThenOneSave()
{
    ProgressService service;
    QFuture<QList<QuizAttempt>> before = service.getQuizAttempts();
    QVERIFY(waitFor(before));
    QCOMPARE(before.result(), QList<QuizAttempt>());

    QFuture<void> save = service.saveQuizAttempt(attempt("Physics", 25, 30));
    // Saving must not be complete when the call returns; a caller that needs the result has to
    // wait.
    QVERIFY(!save.isFinished());
    QVERIFY(waitFor(save));
    // waitFor succeeds for a future that ended in an error too; waitForFinished throws such an
    // error again, so a failed save would show here.
    save.waitForFinished();
    // A second service sees the attempt, so the record does not live in the object that saved it.
    QFuture<QList<QuizAttempt>> after = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(after));
    QCOMPARE(after.result().size(), 1);
}

void TestProgressService::savedAttemptReadsBackWithWholeSeconds()
{
    // The instant must come back with its fraction of a second intact, while time spent is cut to
    // whole seconds, not rounded: 59.9 s reads back as 59 and 0.5 s as 0.
    const Timestamp at = utc(2025, 1, 31, 8, 35, 9, 123456);
    QFuture<void> first = ProgressService().saveQuizAttempt(attempt("Physics", 25, 30, at, microseconds(59'900'000)));
    QFuture<void> second = ProgressService().saveQuizAttempt(attempt("Physics", 1, 30, at - hours(1), microseconds(500'000)));
    QVERIFY(waitFor(second));
    PreferencesStore::discardShared(); // read back from disk

    QFuture<QList<QuizAttempt>> read = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(read));
    const QList<QuizAttempt> expected{attempt("Physics", 25, 30, at, seconds(59)),
                                      attempt("Physics", 1, 30, at - hours(1), seconds(0))};
    QCOMPARE(read.result(), expected);
    // Only the second save was waited for, so this checks that the earlier one had finished as
    // well.
    QVERIFY(first.isFinished());
}

// The zone set in main is five and a half hours ahead of UTC, so 04:30 UTC is the 10:00 of the
// comment below.
void TestProgressService::attemptsComeNewestFirst()
{
    // Saved at 10:00, then 09:00 (a clock set back), then 11:00 local time.
    const Timestamp ten = utc(2025, 3, 10, 4, 30, 0);
    ProgressService service;
    service.saveQuizAttempt(attempt("Ten", 1, 1, ten));
    service.saveQuizAttempt(attempt("Nine", 1, 1, ten - hours(1)));
    QFuture<void> last = service.saveQuizAttempt(attempt("Eleven", 1, 1, ten + hours(1)));
    // Equal instants: the later saved comes first.
    last = service.saveQuizAttempt(attempt("Ten again", 1, 1, ten));
    QVERIFY(waitFor(last));

    QFuture<QList<QuizAttempt>> read = service.getQuizAttempts();
    QVERIFY(waitFor(read));
    QStringList order;
    for (const QuizAttempt &a : read.result())
        order.append(a.subject);
    // Sorting is by instant, not by order of saving: "Eleven" was saved third and "Nine" second.
    QCOMPARE(order, (QStringList{"Eleven", "Ten again", "Ten", "Nine"}));
    // The stored list itself stays in the order of saving.
    QCOMPARE(storedTexts().size(), 4);
    // The quotes belong to the search, so "Ten again" would not match.
    QVERIFY(storedTexts().first().contains("\"Ten\""));
}

void TestProgressService::savesInQuickSuccessionAreAllKept()
{
    QList<QFuture<void>> saves;
    // No save waits for the one before it, and each goes through a service of its own. If two of
    // them read the same list before adding to it, one attempt would be lost.
    for (int i = 0; i < 100; ++i)
        saves.append(ProgressService().saveQuizAttempt(attempt(QString::number(i), i, 100)));
    for (const QFuture<void> &save : saves)
        QVERIFY(waitFor(save));
    PreferencesStore::discardShared();

    const QStringList texts = storedTexts();
    QCOMPARE(texts.size(), 100);
    // The position must equal the subject's number, so this checks the order of saving as well as
    // the count.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(StoredAttempt::decode(texts[i]).value.value().subject, QString::number(i));
}

void TestProgressService::oneBadTextFailsTheWholeReadAndStays_data()
{
    QTest::addColumn<QString>("bad");
    QTest::addRow("not an object") << "[]";
    // The score equals a whole number but is written with a decimal point, which is enough for the
    // text to be refused.
    QTest::addRow("score 25.0") << R"({"subject":"Physics","score":25.0,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("missing time spent") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120"})";
    QTest::addRow("unparsable timestamp") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"31/01/2025","timeSpent":312})";
}

void TestProgressService::oneBadTextFailsTheWholeReadAndStays()
{
    QFETCH(QString, bad);
    // The bad text stands between two good ones, so neither the one before it nor the one after it
    // may come through on its own.
    const QStringList stored{StoredAttempt::encode(attempt("Physics", 1, 2)), bad,
                             StoredAttempt::encode(attempt("Biology", 1, 2))};
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QVERIFY(waitFor(store->setStringList(ProgressService::attemptsKey, stored)));

    QFuture<QList<QuizAttempt>> read = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(read));
    QVERIFY_THROWS_EXCEPTION(AttemptDecodeError, read.waitForFinished());
    // The read yields no partial list: the attempt decoded ahead of the bad text is not handed out
    // either.
    QCOMPARE(read.resultCount(), 0);

    // Saving does not decode, so it goes on appending behind the bad text.
    QFuture<void> save = ProgressService().saveQuizAttempt(attempt("Chemistry", 1, 2));
    QVERIFY(waitFor(save));
    PreferencesStore::discardShared();
    // The three texts must stay unchanged and in place, bad one included, with the new attempt as
    // the fourth.
    QCOMPARE(storedTexts().mid(0, 3), stored);
    QCOMPARE(storedTexts().size(), 4);
}

void TestProgressService::clearProgressLeavesTheOtherEntries()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    store->setString("current_quiz_state", R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})");
    store->setBool("is_dark_mode", true);
    QVERIFY(waitFor(ProgressService().saveQuizAttempt(attempt("Physics", 1, 2))));

    QFuture<void> clear = ProgressService().clearProgress();
    QVERIFY(waitFor(clear));
    clear.waitForFinished();
    // Drops the shared store, so the checks below see what reached the disk. The store pointer is
    // fetched again for the same reason.
    PreferencesStore::discardShared();

    QFuture<QList<QuizAttempt>> read = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(read));
    QCOMPARE(read.result(), QList<QuizAttempt>());
    store = obtainStore();
    QVERIFY(store);
    // Clearing removes the key itself; an empty list left under it would fail here.
    QVERIFY(!store->contains(ProgressService::attemptsKey));
    QCOMPARE(store->getString("current_quiz_state"),
             std::optional<QString>(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})"));
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
}

void TestProgressService::attemptsOfAnotherTypeAreSetAsideAndSavingGoesOn()
{
    // A text where the list belongs: the store sets it aside as it loads, the
    // record reads as empty, and the next finished quiz starts a new list.
    QVERIFY(TestSupport::writeStoreFile(R"({"quiz_attempts":"not a list","is_dark_mode":true})"));
    QFuture<QList<QuizAttempt>> before = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(before));
    QCOMPARE(before.result(), QList<QuizAttempt>());

    QVERIFY(waitFor(ProgressService().saveQuizAttempt(attempt("Physics", 25, 30))));
    PreferencesStore::discardShared();
    QFuture<QList<QuizAttempt>> after = ProgressService().getQuizAttempts();
    QVERIFY(waitFor(after));
    QCOMPARE(after.result(), QList<QuizAttempt>{attempt("Physics", 25, 30)});
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    // A wrong type under one key must not cost the other entries of the same file.
    QCOMPARE(store->getBool("is_dark_mode"), std::optional(true));
}

void TestProgressService::overallProgressReadsTheStore()
{
    QFuture<OverallProgress> empty = ProgressService().getOverallProgress();
    QVERIFY(waitFor(empty));
    // With no attempts the averages are plain zeros, not the result of dividing by a count of
    // zero.
    QCOMPARE(empty.result(), (OverallProgress{0.0, 0, 0.0, 0}));

    ProgressService().saveQuizAttempt(attempt("Physics", 8, 10, utc(2025, 1, 1, 0, 0, 0), seconds(1800)));
    QVERIFY(waitFor(ProgressService().saveQuizAttempt(attempt("Physics", 6, 12, utc(2025, 1, 2, 0, 0, 0), seconds(1799)))));
    QFuture<OverallProgress> summary = ProgressService().getOverallProgress();
    QVERIFY(waitFor(summary));
    // The score is the mean of the percentages: 8 of 10 is 80 and 6 of 12 is 50, giving 65,
    // whereas pooling the answers as 14 of 22 would give about 63.6. Time is in hours and not
    // rounded: 1800 s and 1799 s make 3599 of 3600.
    QCOMPARE(summary.result(), (OverallProgress{65.0, 2, 3599.0 / 3600.0, 1}));
}

void TestProgressService::overallProgressPassesTheReadErrorOn()
{
    PreferencesStore *store = obtainStore();
    QVERIFY(store);
    QVERIFY(waitFor(store->setStringList(ProgressService::attemptsKey, {"not json"})));
    QFuture<OverallProgress> summary = ProgressService().getOverallProgress();
    QVERIFY(waitFor(summary));
    // The summary's future carries the same exception type as the read it is built on, rather than
    // reporting zeros for a record it could not decode.
    QVERIFY_THROWS_EXCEPTION(AttemptDecodeError, summary.waitForFinished());
}

// Written out instead of using a Qt Test macro so that the time zone is set before the application
// object or any test asks for local time. The fixed zone makes results independent of the machine,
// and its half-hour offset shows up mistakes that whole hours could hide.
int main(int argc, char *argv[])
{
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library take up the changed variable.
    tzset();
    QCoreApplication app(argc, argv);
    TestProgressService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progress_service.moc"
