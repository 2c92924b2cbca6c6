// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_store.h"
#include "question_sets.h"
#include "question_sets/built_in_subjects.h"
#include "question_sets/question_file.h"
#include "stored_run.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QuestionSet planets()
{
    return {QStringLiteral("Planets"),
            {{QStringLiteral("Which planet is red?"), {QStringLiteral("Mars"), QStringLiteral("Venus")},
              QStringLiteral("Mars"), QStringLiteral("Iron oxide.")}}};
}

} // namespace

class TestQuestionSets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void storeIsBesideThePreferencesAndKeepsTheSubjectsTitles();
    void aSetPlaysByItsExactTitle();
    void renameAndRemoveTakeTheSavedQuizAlong();
    void filesWaitForTheWindow();
    void exportsSetsAndSubjects_data();
    void exportsSetsAndSubjects();
    void exportFileName_data();
    void exportFileName();
    void renameProblemKeepsTitlesApart();
};

void TestQuestionSets::init()
{
    TestSupport::useFreshStore();
}

void TestQuestionSets::cleanupTestCase()
{
    TestSupport::useFreshStore();
}

void TestQuestionSets::storeIsBesideThePreferencesAndKeepsTheSubjectsTitles()
{
    QuestionSets sets;
    QCOMPARE(sets.store()->folder(), QuestionSetStore::folderBeside(PreferencesStore::defaultFilePath()));
    for (const char *subject : {"Mathematics", "spoken english", "Political Science"})
        QVERIFY2(sets.store()->titleProblem(subject).contains("built-in subject"), subject);
    QCOMPARE(sets.store()->add(planets()), QString());
    QuestionSets again;
    QCOMPARE(again.store()->sets().size(), 1);
}

void TestQuestionSets::aSetPlaysByItsExactTitle()
{
    QuestionSets sets;
    QCOMPARE(sets.store()->add(planets()), QString());
    const QList<QuizQuestion> questions = sets.questionsOf("Planets");
    QCOMPARE(questions, (QList<QuizQuestion>{{"Which planet is red?", {"Mars", "Venus"}, "Mars", "Iron oxide."}}));
    QVERIFY(sets.questionsOf("planets").isEmpty());
    QVERIFY(sets.questionsOf("Physics").isEmpty());
    QVERIFY(sets.hasSet("Planets"));
    QVERIFY(!sets.hasSet("planets"));

    // The review finds the sets' questions under their titles.
    QuestionSet moons{"Moons", {{"Which moon is the largest?", {"Ganymede", "Titan"}, "Ganymede", {}}}};
    QCOMPARE(sets.store()->add(moons), QString());
    const QList<SubjectQuestions> sources = sets.reviewSources();
    QCOMPARE(sources.size(), 2);
    QCOMPARE(sources.at(0).subject, "Moons");
    QCOMPARE(sources.at(0).questions, QList<QuizQuestion>{toQuizQuestion(moons.questions.first())});
    QCOMPARE(sources.at(1).subject, "Planets");
    QCOMPARE(sources.at(1).questions, questions);
}

void TestQuestionSets::renameAndRemoveTakeTheSavedQuizAlong()
{
    QuestionSets sets;
    QString id;
    QCOMPARE(sets.store()->add(planets(), &id), QString());
    QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
    QVERIFY(TestSupport::waitFor(obtained));
    PreferencesStore *store = obtained.result();
    QVERIFY(TestSupport::waitFor(store->setString("current_quiz_state",
                                                  StoredRun::encode({"Planets", 0, 1, std::chrono::seconds(7)}))));

    QCOMPARE(sets.renameSet(id, "Worlds"), QString());
    PreferencesStore::settle();
    QCOMPARE(store->getString("current_quiz_state"), StoredRun::encode({"Worlds", 0, 1, std::chrono::seconds(7)}));
    QVERIFY(!sets.renameSet(id, "Physics").isEmpty());
    QCOMPARE(sets.removeSet(id), QString());
    PreferencesStore::settle();
    QVERIFY(!store->contains("current_quiz_state"));
    QVERIFY(sets.store()->sets().isEmpty());
}

void TestQuestionSets::filesWaitForTheWindow()
{
    QuestionSets sets;
    QSignalSpy opened(&sets, &QuestionSets::filesOpened);
    sets.openFiles({});
    QCOMPARE(opened.count(), 0);
    sets.openFiles({"/tmp/a.gift"});
    sets.openFiles({"/tmp/b.csv", "/tmp/c.aiken"});
    QCOMPARE(opened.count(), 2);
    QCOMPARE(sets.takeFiles(), (QStringList{"/tmp/a.gift", "/tmp/b.csv", "/tmp/c.aiken"}));
    QCOMPARE(sets.takeFiles(), QStringList());

    // A drop or a file dialog gives addresses: only local files are taken.
    const QList<QUrl> dropped{QUrl("https://example.org/quiz.gift"), QUrl::fromLocalFile("/tmp/d e.gift"),
                              QUrl("file:///tmp/f.csv")};
    QVERIFY(QuestionSets::bringsFiles(dropped));
    QVERIFY(!QuestionSets::bringsFiles({QUrl("https://example.org/quiz.gift"), QUrl("data:text/plain,x")}));
    QVERIFY(!QuestionSets::bringsFiles({}));
    sets.openUrls(dropped);
    QCOMPARE(opened.count(), 3);
    QCOMPARE(sets.takeFiles(), (QStringList{"/tmp/d e.gift", "/tmp/f.csv"}));
    sets.openUrls({QUrl("https://example.org/quiz.gift")});
    QCOMPARE(opened.count(), 3);
}

void TestQuestionSets::exportsSetsAndSubjects_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("questions");
    QTest::addRow("a set as GIFT") << "Planets" << "planets.gift" << 1;
    QTest::addRow("a set as CSV") << "Planets" << "planets.CSV" << 1;
    QTest::addRow("a subject as CSV") << "Physics" << "physics.csv"
                                      << int(BuiltInSubjects::asSet("Physics").questions.size());
    QTest::addRow("nothing of that title") << "Astrology" << "astrology.gift" << 0;
}

void TestQuestionSets::exportsSetsAndSubjects()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(int, questions);
    QuestionSets sets;
    QCOMPARE(sets.store()->add(planets()), QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    const QString error = sets.exportSet(title, QUrl::fromLocalFile(path));
    QCOMPARE(error.isEmpty(), questions > 0);
    if (questions == 0) {
        QVERIFY(!QFile::exists(path));
        return;
    }
    const QuestionFile::Result result = QuestionFile::readFile(path);
    QCOMPARE(result.set.title, title);
    QCOMPARE(result.set.questions.size(), questions);
    QCOMPARE(result.format, fileName.endsWith("csv", Qt::CaseInsensitive) ? QuestionFile::Format::Csv
                                                                           : QuestionFile::Format::Gift);
}

void TestQuestionSets::exportFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::addRow("plain") << "The Solar System" << "gift" << "The Solar System.gift";
    QTest::addRow("a subject") << "Political Science" << "csv" << "Political Science.csv";
    QTest::addRow("slash and colon") << "Physics: Waves/Optics" << "csv" << "Physics- Waves-Optics.csv";
    QTest::addRow("Windows' refused") << "a*b?c\"d<e>f|g\\h" << "gift" << "a-b-c-d-e-f-g-h.gift";
    QTest::addRow("leading dots") << "..hidden" << "gift" << "hidden.gift";
    QTest::addRow("blank") << "  " << "csv" << "questions.csv";
    QTest::addRow("a control character") << QString("tab\there") << "gift" << "tab-here.gift";
}

void TestQuestionSets::exportFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QCOMPARE(QuestionSets::exportFileName(title, suffix), name);
}

void TestQuestionSets::renameProblemKeepsTitlesApart()
{
    QuestionSets sets;
    QString id;
    QCOMPARE(sets.store()->add(planets(), &id), QString());
    QuestionSet other = planets();
    other.title = "Moons";
    QCOMPARE(sets.store()->add(other), QString());
    QCOMPARE(sets.renameProblem(id, "Worlds"), QString());
    QCOMPARE(sets.renameProblem(id, "PLANETS"), QString()); // its own title in other case
    QVERIFY(sets.renameProblem(id, "moons").contains("Moons"));
    QVERIFY(sets.renameProblem(id, "Physics").contains("built-in subject"));
    QVERIFY(!sets.renameProblem(id, "   ").isEmpty());
}

QTEST_GUILESS_MAIN(TestQuestionSets)
#include "tst_question_sets.moc"
