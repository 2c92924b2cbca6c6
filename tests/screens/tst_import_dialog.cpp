// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import_dialog.h"
#include "preferences_store.h"
#include "stored_run.h"
#include "test_support.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the import dialog's state from a file to a stored set, with real files and a real
// QuestionSetStore in a temporary folder. A test writes a file, opens it, reads what the dialog
// shows, then lets importSet(), replaceSet(), keepBoth() or cancel() decide what becomes of it.
// Both sides are checked: the dialog's answers and the sets in the store it was given. init()
// replaces folder and store before each test and data row, so no set carries over. The names here
// are the built-in subjects, whose titles an import may not take.
const QStringList builtIn = {QStringLiteral("Physics"), QStringLiteral("Chemistry")};

// Three questions, the second not taken.
const QByteArray planetsGift = "$CATEGORY: Planets\n"
                               "\n"
                               "Which planet is red? {=Mars ~Venus ####Iron oxide.}\n"
                               "\n"
                               "Which planet has rings? {=Saturn =Jupiter ~Mercury}\n"
                               "\n"
                               "Pluto is a dwarf planet. {T}\n";

// Holds a single question, so the size of a set tells it from the two questions taken from
// planetsGift.
QuestionSet oneQuestion(const QString &title)
{
    return {title, {{QStringLiteral("Old?"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a"), {}}}};
}

// Keeps the store's own order, on which the comparisons with a list of several titles depend.
QStringList titlesOf(const QuestionSetStore &store)
{
    QStringList titles;
    for (const QuestionSetStore::Entry &entry : store.sets())
        titles << entry.set.title;
    return titles;
}

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void showsTheFileAndStoresOnlyOnImport();
    void titles_data();
    void titles();
    void replaceOrKeepBoth_data();
    void replaceOrKeepBoth();
    void nothingUsableOffersNoImport_data();
    void nothingUsableOffersNoImport();
    void filesWaitTheirTurn();
    void failedStoreKeepsTheFileShown();
    void cleanupTestCase();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Declared before the store, so on destruction the store goes first and then the folder it
    // points into.
    std::unique_ptr<QTemporaryDir> _folder;
    std::unique_ptr<QuestionSetStore> _store;
};

// The store's path lies in a subfolder of a new, empty folder, so load() starts with nothing
// stored.
void TestImportDialog::init()
{
    TestSupport::useFreshStore();
    _folder = std::make_unique<QTemporaryDir>();
    QVERIFY(_folder->isValid());
    _store = std::make_unique<QuestionSetStore>(_folder->filePath("data/question-sets"), builtIn);
    _store->load();
}

// Gives the full path of the written file, or an empty string if the writing failed.
QString TestImportDialog::write(const QString &name, const QByteArray &bytes)
{
    const QString path = _folder->filePath(name);
    return TestSupport::writeFile(path, bytes) ? path : QString();
}

void TestImportDialog::showsTheFileAndStoresOnlyOnImport()
{
    ImportDialogState dialog;
    dialog.setStore(_store.get());
    QSignalSpy imported(&dialog, &ImportDialogState::imported);
    QVERIFY(!dialog.active());
    dialog.openFiles({write("my planets.gift", planetsGift)});

    QVERIFY(dialog.active());
    QCOMPARE(dialog.fileName(), "my planets.gift");
    QCOMPARE(dialog.formatName(), "GIFT");
    QCOMPARE(dialog.title(), "Planets");
    QCOMPARE(dialog.questionCount(), 2);
    QCOMPARE(dialog.summary(), "2 questions ready");
    QCOMPARE(dialog.problems(), QStringList{"line 5: 2 right answers; exactly one is needed"});
    QVERIFY(dialog.canImport());
    QVERIFY(_store->sets().isEmpty());
    // Opening a file must not even create the store's folder; that is left to the import.
    QVERIFY(!QDir(_folder->filePath("data/question-sets")).exists());

    dialog.setTitle("Our planets");
    QVERIFY(dialog.importSet());
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.constFirst().constFirst().toString(), "Our planets");
    QVERIFY(!dialog.active());
    QCOMPARE(titlesOf(*_store), QStringList{"Our planets"});
    const QuestionSet &stored = _store->sets().constFirst().set;
    QCOMPARE(stored.questions.size(), 2);
    // The text after #### in the GIFT answer block ends up as the explanation.
    QCOMPARE(stored.questions.constFirst().explanation, "Iron oxide.");
}

// The store holds Planets and Stars when these titles are tried. The row with STARS shows that
// neither case nor a trailing blank makes a title different, and a title of blanks counts as
// empty. A clash with a stored set raises titleOfASet; a clash with a built-in subject blocks the
// import without it.
void TestImportDialog::titles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("canImport");
    QTest::addColumn<bool>("titleOfASet");
    QTest::addColumn<QString>("problem"); // a part of it
    QTest::addRow("the file's own") << "Planets" << false << true << "exists already";
    QTest::addRow("another set's in other case") << "STARS " << false << true << "exists already";
    QTest::addRow("a built-in subject's") << "physics" << false << false << "built-in subject";
    QTest::addRow("empty") << "   " << false << false << "needs a title";
    QTest::addRow("a free one") << "Planets, again" << true << false << "";
}

void TestImportDialog::titles()
{
    QFETCH(QString, title);
    QFETCH(bool, canImport);
    QFETCH(bool, titleOfASet);
    QFETCH(QString, problem);
    // add() returns an error text, so an empty string means that the set was stored.
    QCOMPARE(_store->add(oneQuestion("Planets")), QString());
    QCOMPARE(_store->add(oneQuestion("Stars")), QString());
    ImportDialogState dialog;
    dialog.setStore(_store.get());
    dialog.openFiles({write("planets.gift", planetsGift)});
    // Made after openFiles(), so the title taken from the file is not counted.
    QSignalSpy titleChanged(&dialog, &ImportDialogState::titleChanged);
    dialog.setTitle(title);
    // The same title again must stay silent, so a new title gives one signal. The row with Planets
    // gives none, as the file has already set that title.
    dialog.setTitle(title);
    QCOMPARE(titleChanged.count(), title == "Planets" ? 0 : 1);

    QCOMPARE(dialog.canImport(), canImport);
    QCOMPARE(dialog.titleOfASet(), titleOfASet);
    QVERIFY2(problem.isEmpty() ? dialog.titleProblem().isEmpty() : dialog.titleProblem().contains(problem),
             qPrintable(dialog.titleProblem()));
    // canImport() and importSet() have to agree. A refusal leaves the two sets alone, a success
    // adds a third.
    QCOMPARE(dialog.importSet(), canImport);
    QCOMPARE(_store->sets().size(), canImport ? 3 : 2);
}

// The stored set has 1 question and the file gives 2, so the count found under the old id tells
// whether its content was replaced. Keeping both leaves it at 1 and stores the new set as Planets
// (2).
void TestImportDialog::replaceOrKeepBoth_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("questionsOfPlanets");
    QTest::addRow("replace") << true << QStringList{"planets"} << 2;
    QTest::addRow("keep both") << false << QStringList{"planets", "Planets (2)"} << 1;
}

void TestImportDialog::replaceOrKeepBoth()
{
    QFETCH(bool, replace);
    QFETCH(QStringList, titles);
    QFETCH(int, questionsOfPlanets);
    QString id;
    QCOMPARE(_store->add(oneQuestion("planets"), &id), QString());
    QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
    QVERIFY(TestSupport::waitFor(obtained));
    // An unfinished quiz on the stored set, so the end of the test can tell whether it was dropped
    // or kept.
    const QString run = StoredRun::encode({"planets", 0, 0, std::chrono::seconds(5)});
    QVERIFY(TestSupport::waitFor(obtained.result()->setString("current_quiz_state", run)));
    ImportDialogState dialog;
    dialog.setStore(_store.get());
    QSignalSpy replaced(&dialog, &ImportDialogState::replaced);
    dialog.openFiles({write("planets.gift", planetsGift)});
    QVERIFY(dialog.titleOfASet());
    // With a clash importSet() refuses, so a stored set is replaced only by the explicit call to
    // replaceSet().
    QVERIFY(!dialog.importSet());

    QVERIFY(replace ? dialog.replaceSet() : dialog.keepBoth());
    QVERIFY(!dialog.active());
    // A replaced set keeps its id and its title as it was written.
    QCOMPARE(titlesOf(*_store), titles);
    QCOMPARE(_store->findById(id)->set.questions.size(), questionsOfPlanets);
    // The signal carries the title of the stored set, planets, and not the file's Planets.
    QCOMPARE(replaced.count(), replace ? 1 : 0);
    if (replace)
        QCOMPARE(replaced.constFirst().constFirst().toString(), "planets");
    // The unfinished quiz of the old questions is dropped with them.
    PreferencesStore::settle();
    // When both are kept the old questions are still there, so their unfinished quiz has to stay.
    QCOMPARE(obtained.result()->contains("current_quiz_state"), !replace);
}

void TestImportDialog::nothingUsableOffersNoImport_data()
{
    QTest::addColumn<QString>("name"); // empty: a file that is not there
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::addRow("no file") << "" << QByteArray() << "cannot be read: ";
    QTest::addRow("an empty file") << "empty.gift" << QByteArray("\n\n") << "the file is empty";
    // The length is given because the bytes contain zeros: without it QByteArray would stop at the
    // first one and keep 8 of the 16. The first byte, 0x89, cannot begin a character in UTF-8.
    QTest::addRow("a picture") << "photo.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "UTF-8";
    QTest::addRow("only faults") << "faults.aiken" << QByteArray("Q?\nA. a\nB. a\nANSWER: A\n")
                                 << "line 1: the option \"a\" is there twice";
}

void TestImportDialog::nothingUsableOffersNoImport()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    ImportDialogState dialog;
    dialog.setStore(_store.get());
    dialog.openFiles({name.isEmpty() ? _folder->filePath("absent.gift") : write(name, bytes)});
    QVERIFY(dialog.active());
    QCOMPARE(dialog.questionCount(), 0);
    QCOMPARE(dialog.summary(), "No question in this file can be imported.");
    QVERIFY(!dialog.problems().isEmpty());
    QVERIFY2(dialog.problems().constFirst().contains(problem), qPrintable(dialog.problems().join('\n')));
    QVERIFY(!dialog.canImport());
    QVERIFY(!dialog.importSet());
    // A free title rules out the title as the reason, so the refusals that follow come from the
    // lack of questions alone.
    dialog.setTitle("A free title");
    QVERIFY(!dialog.canImport());
    QVERIFY(!dialog.importSet() && !dialog.keepBoth() && !dialog.replaceSet());
    QVERIFY(_store->sets().isEmpty());
}

void TestImportDialog::filesWaitTheirTurn()
{
    ImportDialogState dialog;
    dialog.setStore(_store.get());
    const QString first = write("first.gift", planetsGift);
    const QString second = write("second.aiken", "Which is a noble gas?\nA) Neon\nB) Iron\nANSWER: A\n");
    QSignalSpy fileChanged(&dialog, &ImportDialogState::fileChanged);
    dialog.openUrls({QUrl::fromLocalFile(first)});
    // openFiles() also takes a file URL written as text, and the name shown later is still the
    // plain file name.
    dialog.openFiles({QUrl::fromLocalFile(second).toString()});
    QCOMPARE(dialog.fileName(), "first.gift");
    QCOMPARE(dialog.waiting(), 1);

    // Drops just the file shown and brings up the one that waits behind it.
    dialog.cancel();
    QCOMPARE(dialog.fileName(), "second.aiken");
    QCOMPARE(dialog.formatName(), "Aiken");
    // The Aiken text names no title, so the file name without its ending stands in.
    QCOMPARE(dialog.title(), "second");
    QCOMPARE(dialog.waiting(), 0);
    QVERIFY(dialog.importSet());
    QVERIFY(!dialog.active());
    QCOMPARE(titlesOf(*_store), QStringList{"second"});
    // The total over the two opens, the cancel and the import.
    QCOMPARE(fileChanged.count(), 4);
}

void TestImportDialog::failedStoreKeepsTheFileShown()
{
    // A file where the store's folder belongs: nothing can be written.
    const QString folder = write("data/question-sets", "not a folder");
    // Used instead of the store from init(). It is declared before the dialog that gets its
    // address, so it is destroyed after the dialog.
    QuestionSetStore store(folder, builtIn);
    ImportDialogState dialog;
    dialog.setStore(&store);
    QSignalSpy errorChanged(&dialog, &ImportDialogState::errorChanged);
    dialog.openFiles({write("planets.gift", planetsGift)});
    // A failed write reports an error but keeps the file open, so the import can be tried again or
    // cancelled. Cancelling clears the error as well.
    QVERIFY(!dialog.importSet());
    QVERIFY(!dialog.error().isEmpty());
    QCOMPARE(errorChanged.count(), 1);
    QVERIFY(dialog.active());
    QVERIFY(store.sets().isEmpty());
    dialog.cancel();
    QCOMPARE(dialog.error(), QString());
    QVERIFY(!dialog.active());
}

// Called once after the last test, where no further init() follows to replace the preferences that
// test used.
void TestImportDialog::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

QTEST_GUILESS_MAIN(TestImportDialog)
#include "tst_import_dialog.moc"
