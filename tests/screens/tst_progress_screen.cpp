// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_store.h"
#include "progress_screen.h"
#include "progress_service.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono;
using namespace Qt::Literals::StringLiterals;

namespace {

// Tests the progress screen's state, whose summary and attempt rows come from two separate loads
// that may end in either order. Some tests put attempts into a fresh PreferencesStore and complete
// the state as a view does; others hand it a ManualSource and finish each load themselves, to fix
// the order or make one fail. Results arrive through the event loop, so a test waits before
// reading them, then compares plain texts from rowTexts() and summaryTexts(). Timestamps are built
// from local time, so the expected dates do not depend on the machine's zone.
Timestamp localTime(int year, int month, int day, int hour, int minute)
{
    const QDateTime local(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
    return Timestamp(milliseconds(local.toMSecsSinceEpoch()));
}

// Score and total have the same type, so swapping them at a call would still compile.
QuizAttempt attempt(const QString &subject, qint64 score, qint64 total, Timestamp when, seconds spent)
{
    return QuizAttempt{subject, score, total, when, spent};
}

// Writes raw texts under the service's key, so a test can also store one that does not decode.
// Callers put the result in QVERIFY, because a failure in this helper cannot end the test by
// itself.
[[nodiscard]] bool storeTexts(const QStringList &texts)
{
    auto store = PreferencesStore::obtain();
    // Cancellation is ruled out before result() is called, since a cancelled future may hold no
    // result to take.
    if (!TestSupport::waitFor(store) || store.isCanceled())
        return false;
    auto written = store.result()->setStringList(ProgressService::attemptsKey, texts);
    return TestSupport::waitFor(written);
}

[[nodiscard]] bool storeAttempts(const QList<QuizAttempt> &attempts)
{
    QStringList texts;
    for (const QuizAttempt &each : attempts)
        texts.append(StoredAttempt::encode(each));
    return storeTexts(texts);
}

// A state built as the view builds it: completing it starts both loads.
std::unique_ptr<ProgressScreenState> openedState()
{
    auto state = std::make_unique<ProgressScreenState>();
    // The QML engine makes these two calls in this order, and sets the properties between them.
    state->classBegin();
    state->componentComplete();
    return state;
}

// Runs the event loop until neither load is under way, for at most five seconds. A failed load
// counts as ended too, so the caller still has to check the content.
[[nodiscard]] bool waitUntilLoaded(const ProgressScreenState &state)
{
    return QTest::qWaitFor([&] { return !state.summaryLoading() && !state.attemptsLoading(); }, 5000);
}

// One row as "percent | subject | subtitle | score".
QString rowText(const ProgressAttemptModel &model, int row)
{
    const QModelIndex index = model.index(row);
    return QStringList{
        index.data(ProgressAttemptModel::PercentTextRole).toString(),
        index.data(ProgressAttemptModel::SubjectRole).toString(),
        index.data(ProgressAttemptModel::SubtitleRole).toString(),
        index.data(ProgressAttemptModel::ScoreTextRole).toString(),
    }.join(u" | ");
}

// Goes from the top row down, so a comparison with the whole list checks the sorting as well.
QStringList rowTexts(const ProgressAttemptModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(rowText(model, row));
    return rows;
}

// The order is fixed: overall percent, courses, hours, subjects. The expected lists in the tests
// rely on it.
QStringList summaryTexts(const ProgressScreenState &state)
{
    return {state.overallPercentText(), state.coursesText(), state.hoursText(), state.subjectsText()};
}

// Loads the test finishes by hand, in any order.
struct ManualSource
{
    // Each load appends one promise, so index 0 belongs to the first build and index 1 to the
    // second. Held by pointer, a promise keeps its address while the vector grows.
    std::vector<std::unique_ptr<QPromise<OverallProgress>>> summaries;
    std::vector<std::unique_ptr<QPromise<QList<QuizAttempt>>>> attemptLists;
    int clears = 0;

    // The callables capture this, so a ManualSource has to outlive the state that uses them. The
    // tests declare it before the state, which is therefore destroyed first.
    ProgressScreenState::Source source()
    {
        return {
            [this] { return started(summaries); },
            [this] { return started(attemptLists); },
            [this] {
                ++clears;
                // Clearing is not steered by hand: its future is already finished when returned,
                // and it stays valid after the local promise is gone.
                QPromise<void> done;
                done.start();
                done.finish();
                return done.future();
            },
        };
    }

    // start() makes the future count as running, so the state sees a load under way until the test
    // calls finish() or fail() on its promise.
    template<typename T>
    static QFuture<T> started(std::vector<std::unique_ptr<QPromise<T>>> &promises)
    {
        promises.push_back(std::make_unique<QPromise<T>>());
        promises.back()->start();
        return promises.back()->future();
    }

    // The result goes in before finish(), because a finished promise takes no more. With a braced
    // list as the value, T is deduced from the promise alone, so a test can pass the rows in
    // braces.
    template<typename T>
    static void finish(QPromise<T> &promise, const T &value)
    {
        promise.addResult(value);
        promise.finish();
    }

    // The exception reaches whoever takes the result, and finish() is still needed to end the
    // load.
    template<typename T>
    static void fail(QPromise<T> &promise)
    {
        promise.setException(std::make_exception_ptr(AttemptDecodeError("unreadable attempt")));
        promise.finish();
    }
};

// Stands for three cases alike: nothing loaded yet, no attempts stored, and a load that failed.
const QStringList zeroSummary{"0.0%", "0", "0.0", "0"};

} // namespace

class TestProgressScreen : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well, so what one row has stored cannot show up in the next.
    void init() { TestSupport::useFreshStore(); }

    void showsStoredRecord_data();
    void showsStoredRecord();
    void loadingFlagsFollowEachLoad();
    void summaryWaitsForTheRowsOnScreen_data();
    void summaryWaitsForTheRowsOnScreen();
    void clearEmptiesTheRecordAndSignals_data();
    void clearEmptiesTheRecordAndSignals();
    void clearAfterTheStateIsGoneDoesNothing();
    void newestBuildWins_data();
    void newestBuildWins();
    void eachSectionFailsOnItsOwn();
};

// The overall figure is the mean of the attempts' percentages, not points over points: 8/10, 6/12
// and 1/8 give (80 + 50 + 12.5) / 3 = 47.5, where 15 of 30 would give 50. Their 1800 + 1799 + 59 =
// 3658 seconds are about 1.016 hours, shown as 1.0. A row rounds its percentage, 12.5 to 13, but
// cuts its minutes, so 1799 seconds show as 29min.
void TestProgressScreen::showsStoredRecord_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("summary");
    QTest::addColumn<QStringList>("rows");

    const auto jan5 = localTime(2025, 1, 5, 14, 5);
    QTest::addRow("nothing stored") << QStringList() << zeroSummary << QStringList();

    // 2/3 shows as 66.7% in the summary and as 67% in the row. The 300 seconds are about 0.083
    // hours, shown as 0.1.
    QTest::addRow("one attempt of 2 of 3")
        << QStringList{StoredAttempt::encode(attempt("Physics", 2, 3, jan5, 300s))}
        << QStringList{"66.7%", "1", "0.1", "1"} << QStringList{u"67% | Physics | Jan 5, 2025 \u2022 5min | 2/3"_s};

    // Saved oldest first, shown newest first; a clock set back still sorts by instant.
    QTest::addRow("a few, newest first")
        << QStringList{
               StoredAttempt::encode(attempt("Physics", 8, 10, localTime(2025, 3, 1, 10, 0), 1800s)),
               StoredAttempt::encode(attempt("Chemistry", 6, 12, localTime(2025, 3, 1, 9, 0), 1799s)),
               StoredAttempt::encode(attempt("Physics", 1, 8, localTime(2025, 9, 12, 11, 0), 59s)),
           }
        << QStringList{"47.5%", "3", "1.0", "2"}
        << QStringList{
               u"13% | Physics | Sep 12, 2025 \u2022 0min | 1/8"_s,
               u"80% | Physics | Mar 1, 2025 \u2022 30min | 8/10"_s,
               u"50% | Chemistry | Mar 1, 2025 \u2022 29min | 6/12"_s,
           };

    QTest::addRow("an hour shows as 60min")
        << QStringList{StoredAttempt::encode(attempt("History", 30, 30, jan5, 3600s))}
        << QStringList{"100.0%", "1", "1.0", "1"}
        << QStringList{u"100% | History | Jan 5, 2025 \u2022 60min | 30/30"_s};

    // One undecodable text fails the whole read: no rows and the zero summary.
    QTest::addRow("one bad stored text")
        << QStringList{
               StoredAttempt::encode(attempt("Physics", 8, 10, jan5, 60s)),
               R"({"subject":"Physics","score":25.0,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.123","timeSpent":312})",
           }
        << zeroSummary << QStringList();
}

void TestProgressScreen::showsStoredRecord()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, summary);
    QFETCH(QStringList, rows);

    // With no texts the key is not written at all, so the state meets a store that lacks it.
    if (!stored.isEmpty())
        QVERIFY(storeTexts(stored));
    auto state = openedState();
    // Attached before the rows arrive, so it watches the model being filled and fails the test if
    // the model breaks the rules for item models.
    QAbstractItemModelTester tester(state->attempts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(waitUntilLoaded(*state));

    QCOMPARE(summaryTexts(*state), summary);
    QCOMPARE(rowTexts(*state->attempts()), rows);
    QCOMPARE(state->attempts()->count(), rows.size());
}

void TestProgressScreen::loadingFlagsFollowEachLoad()
{
    QVERIFY(storeAttempts({attempt("Physics", 1, 2, localTime(2025, 1, 5, 9, 0), 60s)}));
    auto state = openedState();
    // The spies are attached when both flags are already up, so the single change each of them
    // counts is the flag going down.
    QSignalSpy summaryLoading(state.get(), &ProgressScreenState::summaryLoadingChanged);
    QSignalSpy attemptsLoading(state.get(), &ProgressScreenState::attemptsLoadingChanged);
    QSignalSpy summaryChanged(state.get(), &ProgressScreenState::summaryChanged);

    // Both loads are running once the state is complete; nothing is shown yet.
    QVERIFY(state->summaryLoading());
    QVERIFY(state->attemptsLoading());
    QCOMPARE(state->attempts()->count(), 0);

    QVERIFY(waitUntilLoaded(*state));
    QCOMPARE(summaryLoading.size(), 1);
    QCOMPARE(attemptsLoading.size(), 1);
    QCOMPARE(summaryChanged.size(), 1);
    QCOMPARE(state->attempts()->count(), 1);

    // A reload discards what is shown and loads again.
    state->reload();
    // Checked without running the event loop, so reload() itself has to clear the old content and
    // not leave it until the new results come.
    QVERIFY(state->summaryLoading());
    QVERIFY(state->attemptsLoading());
    QCOMPARE(summaryTexts(*state), zeroSummary);
    QCOMPARE(state->attempts()->count(), 0);
    QVERIFY(waitUntilLoaded(*state));
    QCOMPARE(state->overallPercentText(), u"50.0%"_s);
    QCOMPARE(state->attempts()->count(), 1);
}

void TestProgressScreen::summaryWaitsForTheRowsOnScreen_data()
{
    QTest::addColumn<bool>("viewDraws");
    QTest::addRow("the view says the rows are on screen") << true;
    // A window that stops drawing does not hold the summary back for good.
    QTest::addRow("the view never draws") << false;
}

// A view that draws the rows holds the summary's load back until it says they
// are on screen; its word before the rows are loaded changes nothing.
void TestProgressScreen::summaryWaitsForTheRowsOnScreen()
{
    QFETCH(bool, viewDraws);
    QVERIFY(storeAttempts({attempt("Physics", 1, 2, localTime(2025, 1, 5, 9, 0), 60s)}));
    // Not built through openedState(), because setWaitsForRows() has to be called before
    // componentComplete() starts the loads.
    auto state = std::make_unique<ProgressScreenState>();
    QSignalSpy waits(state.get(), &ProgressScreenState::waitsForRowsChanged);
    state->classBegin();
    state->setWaitsForRows(true);
    // Setting the same value again must not signal a second time.
    state->setWaitsForRows(true);
    QCOMPARE(waits.size(), 1);
    state->componentComplete();
    state->rowsShown();

    QVERIFY(QTest::qWaitFor([&] { return !state->attemptsLoading(); }, 5000));
    QCOMPARE(state->attempts()->count(), 1);
    // The rows are loaded and the summary is still held, which shows that the early rowsShown()
    // was not remembered.
    QVERIFY(state->summaryLoading());
    if (viewDraws)
        state->rowsShown();
    // If the view never draws, the state has to let the summary go by itself within the five
    // seconds allowed here.
    QVERIFY(waitUntilLoaded(*state));
    QCOMPARE(state->overallPercentText(), u"50.0%"_s);
}

void TestProgressScreen::clearEmptiesTheRecordAndSignals_data()
{
    QTest::addColumn<int>("stored");
    QTest::addRow("a record") << 2;
    QTest::addRow("an empty record") << 0;
}

void TestProgressScreen::clearEmptiesTheRecordAndSignals()
{
    QFETCH(int, stored);
    QList<QuizAttempt> attempts;
    // One attempt a day from January 1 on. With 0 the loop is skipped and an empty list is stored.
    for (int day = 1; day <= stored; ++day)
        attempts.append(attempt("Physics", 2, 3, localTime(2025, 1, day, 9, 0), 90s));
    QVERIFY(storeAttempts(attempts));
    auto store = PreferencesStore::obtain();
    QVERIFY(TestSupport::waitFor(store));
    // The unfinished quiz lies under a key of its own, and clearing the record must leave it as it
    // was.
    const QString unfinished = uR"({"subject":"Physics"})"_s;
    QVERIFY(TestSupport::waitFor(store.result()->setString(u"current_quiz_state"_s, unfinished)));

    auto state = openedState();
    QVERIFY(waitUntilLoaded(*state));
    QCOMPARE(state->attempts()->count(), stored);

    QSignalSpy cleared(state.get(), &ProgressScreenState::cleared);
    state->clear();
    // wait() needs a signal that comes while it runs, so clear() has to report its end later and
    // not from inside the call.
    QVERIFY(cleared.wait());
    QCOMPARE(cleared.size(), 1);
    // The screen has been built again: loading anew, then the empty record.
    QVERIFY(waitUntilLoaded(*state));
    QCOMPARE(summaryTexts(*state), zeroSummary);
    QCOMPARE(state->attempts()->count(), 0);

    // The key itself has to be gone, not merely hold an empty list.
    QVERIFY(!store.result()->contains(ProgressService::attemptsKey));
    QCOMPARE(store.result()->getString(u"current_quiz_state"_s), std::optional<QString>(unfinished));
}

void TestProgressScreen::clearAfterTheStateIsGoneDoesNothing()
{
    QVERIFY(storeAttempts({attempt("Physics", 2, 3, localTime(2025, 1, 5, 9, 0), 90s)}));
    auto state = openedState();
    QVERIFY(waitUntilLoaded(*state));
    state->clear();
    // The state is destroyed right after the clearing was asked for, so whatever follows the
    // clearing must not reach back into it.
    state.reset();

    // The clearing still completes; nothing is left to reload or to signal.
    QVERIFY(QTest::qWaitFor([] {
        // The store is polled because the state, whose signal other tests wait for, no longer
        // exists.
        auto store = PreferencesStore::obtain();
        return TestSupport::waitFor(store) && !store.result()->contains(ProgressService::attemptsKey);
    }));
}

// Each order has its own risk: an older result that comes late could overwrite the newer one, and
// one that comes early could be shown or end the loading too soon.
void TestProgressScreen::newestBuildWins_data()
{
    QTest::addColumn<bool>("olderFinishesFirst");
    QTest::addRow("older finishes last") << false;
    QTest::addRow("older finishes first") << true;
}

void TestProgressScreen::newestBuildWins()
{
    QFETCH(bool, olderFinishesFirst);
    ManualSource loads;
    ProgressScreenState state;
    state.setSource(loads.source());
    // The state is never completed here, so these two calls start the only loads. The second does
    // not wait for the first, which leaves two builds open at once.
    state.reload();
    state.reload();
    QCOMPARE(loads.summaries.size(), 2u);
    QCOMPARE(loads.attemptLists.size(), 2u);

    const OverallProgress older{10.0, 1, 0.5, 1};
    const OverallProgress newer{75.0, 2, 2.0, 2};
    const QList<QuizAttempt> olderRows{attempt("Physics", 1, 10, localTime(2025, 1, 5, 9, 0), 60s)};
    const QList<QuizAttempt> newerRows{attempt("History", 3, 4, localTime(2025, 2, 5, 9, 0), 60s),
                                       attempt("Biology", 3, 3, localTime(2025, 2, 4, 9, 0), 60s)};

    // Completes both loads of the first build. Its figures and rows all differ from the newer
    // ones, so a mix of the two would be noticed.
    const auto finishOlder = [&] {
        ManualSource::finish(*loads.summaries[0], older);
        ManualSource::finish(*loads.attemptLists[0], olderRows);
    };
    const auto finishNewer = [&] {
        ManualSource::finish(*loads.summaries[1], newer);
        ManualSource::finish(*loads.attemptLists[1], newerRows);
    };

    if (olderFinishesFirst) {
        finishOlder();
        // Gives the event loop time to deliver the older results, so the checks below show that
        // they were ignored and not just late.
        QTest::qWait(20);
        // The older results neither show nor end the newer build's spinners.
        QVERIFY(state.summaryLoading());
        QVERIFY(state.attemptsLoading());
        QCOMPARE(state.attempts()->count(), 0);
        QCOMPARE(summaryTexts(state), zeroSummary);
        finishNewer();
    } else {
        finishNewer();
        // The newer build has to be on show before the older one ends, or the older results would
        // not be the last to arrive.
        QVERIFY(waitUntilLoaded(state));
        finishOlder();
        QTest::qWait(20);
    }

    QVERIFY(waitUntilLoaded(state));
    QCOMPARE(summaryTexts(state), (QStringList{"75.0%", "2", "2.0", "2"}));
    // The fraction is the percentage divided by 100.
    QCOMPARE(state.overallFraction(), 0.75);
    QCOMPARE(rowTexts(*state.attempts()).size(), 2);
    QCOMPARE(state.attempts()->index(0).data(ProgressAttemptModel::SubjectRole).toString(), u"History"_s);
}

void TestProgressScreen::eachSectionFailsOnItsOwn()
{
    ManualSource loads;
    ProgressScreenState state;
    state.setSource(loads.source());
    state.reload();

    // The summary fails and shows zeros; the attempts still arrive, and the
    // other way round on the next build.
    ManualSource::fail(*loads.summaries[0]);
    ManualSource::finish(*loads.attemptLists[0], {attempt("Physics", 2, 3, localTime(2025, 1, 5, 9, 0), 60s)});
    QVERIFY(waitUntilLoaded(state));
    QCOMPARE(summaryTexts(state), zeroSummary);
    QCOMPARE(state.overallFraction(), 0.0);
    QCOMPARE(state.attempts()->count(), 1);

    // The row from the first build has to go here, since the second attempts load fails and brings
    // nothing to replace it.
    state.reload();
    // 66.66666 is rounded to 66.7, and 1/60 of an hour, about 0.017, to 0.0.
    ManualSource::finish(*loads.summaries[1], OverallProgress{66.66666, 1, 1.0 / 60, 1});
    ManualSource::fail(*loads.attemptLists[1]);
    QVERIFY(waitUntilLoaded(state));
    QCOMPARE(summaryTexts(state), (QStringList{"66.7%", "1", "0.0", "1"}));
    QCOMPARE(state.attempts()->count(), 0);
}

// A QCoreApplication is enough: the state and its model need an event loop but no window.
QTEST_GUILESS_MAIN(TestProgressScreen)

#include "tst_progress_screen.moc"
