// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "preferences_store.h"
#include "question_sets/built_in_subjects.h"
#include "question_sets/set_export.h"
#include "question_sets/set_runs.h"
#include "question_sets/set_store.h"
#include "stored_run.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList builtIn = {QStringLiteral("Physics"), QStringLiteral("General Knowledge")};

QuestionSet planets(const QString &title = QStringLiteral("Planets"))
{
    return {title,
            {{QStringLiteral("Which planet is red?"), {QStringLiteral("Mars"), QStringLiteral("Venus")}, QStringLiteral("Mars"),
              QStringLiteral("Iron oxide.")},
             {QStringLiteral("Which planet is largest?"),
              {QStringLiteral("Earth"), QStringLiteral("Jupiter"), QStringLiteral("Mercury")},
              QStringLiteral("Jupiter"),
              {}}}};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

QJsonObject objectOf(const QString &path)
{
    return QJsonDocument::fromJson(contentsOf(path)).object();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList titlesOf(const QuestionSetStore &store)
{
    QStringList titles;
    for (const QuestionSetStore::Entry &entry : store.sets())
        titles << entry.set.title;
    return titles;
}

// A set file as a newer version might write it: members this one does not know.
const QByteArray withUnknownMembers = R"({"title":"Planets","colour":"#3F51B5","made":{"by":"a teacher","n":3},
"questions":[{"question":"Which planet is red?","options":["Mars","Venus"],"answer":"Mars","image":"mars.png"},
{"question":"Which planet is largest?","options":["Earth","Jupiter"],"answer":"Jupiter"}]})";

} // namespace

class TestSetStore : public QObject
{
    Q_OBJECT
private slots:
    void addedSetIsOneFileAndLoadsTheSame();
    void unreadableFileIsSetAsideByteForByte_data();
    void unreadableFileIsSetAsideByteForByte();
    void brokenQuestionIsLeftOutAndKeptInTheFile();
    void unknownMembersAreKept();
    void titles_data();
    void titles();
    void twoFilesOfOneTitleBothLoad();
    void renameReplaceRemove();
    void failedWriteChangesNothing();
    void savedRunAfterAChange_data();
    void savedRunAfterAChange();
    void savedRunInTheApplicationsStore();
    void exportedFileImportsTheSame_data();
    void exportedFileImportsTheSame();
    void exportFileName_data();
    void exportFileName();
};

void TestSetStore::addedSetIsOneFileAndLoadsTheSame()
{
    QTemporaryDir data;
    const QString folder = QuestionSetStore::folderBeside(data.filePath("preferences.json"));
    QCOMPARE(folder, data.filePath("question-sets"));
    QuestionSetStore store(folder, builtIn);
    QSignalSpy changed(&store, &QuestionSetStore::setsChanged);
    QString id;
    QCOMPARE(store.add(planets(), &id), QString());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!id.isEmpty());
    // One file, no temporary left, the user's alone.
    QCOMPARE(filesIn(folder), QStringList{id + ".json"});
    QCOMPARE(QFile::permissions(folder + "/" + id + ".json") & 0x0077, QFileDevice::Permissions());

    QuestionSetStore again(folder, builtIn);
    again.load();
    QCOMPARE(again.sets().size(), 1);
    QCOMPARE(again.sets().constFirst().id, id);
    QCOMPARE(again.sets().constFirst().set, planets());
    QVERIFY(again.find("planets"));
    QCOMPARE(again.findById(id)->set.title, "Planets");
}

void TestSetStore::unreadableFileIsSetAsideByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addRow("not JSON") << QByteArray("{\"title\":\"Cut short\",\"questions\":[{") << "no JSON text";
    QTest::addRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "no JSON text";
    QTest::addRow("a list, not an object") << QByteArray("[1,2,3]") << "no JSON object";
    QTest::addRow("no title") << QByteArray(R"({"questions":[]})") << "no title";
    QTest::addRow("a blank title") << QByteArray(R"({"title":"  ","questions":[]})") << "no title";
    QTest::addRow("questions not a list") << QByteArray(R"({"title":"T","questions":{}})") << "no list of questions";
    QTest::addRow("no question playable")
        << QByteArray(R"({"title":"T","questions":[{"question":"Q","options":["a","b"],"answer":"c"}]})")
        << "question 1: no right answer; no question can be played";
    QTest::addRow("nested past the parser's limit") << QByteArray(5000, '[') << "no JSON text";
}

void TestSetStore::unreadableFileIsSetAsideByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    {
        QuestionSetStore writer(folder, builtIn);
        QCOMPARE(writer.add(planets()), QString());
    }
    QVERIFY(TestSupport::writeFile(folder + "/set-broken.json", bytes));

    QuestionSetStore store(folder, builtIn);
    CapturedOutput output;
    store.load();
    QCOMPARE(titlesOf(store), QStringList{"Planets"});
    const QStringList broken = QDir(folder).entryList({"set-broken.json.broken-*"}, QDir::Files);
    QCOMPARE(broken.size(), 1);
    QCOMPARE(contentsOf(folder + "/" + broken.constFirst()), bytes);
    QVERIFY(!QFile::exists(folder + "/set-broken.json"));
    QCOMPARE(output.lines().size(), 1);
    QVERIFY2(output.lines().constFirst().contains(reason), qPrintable(output.lines().constFirst()));
    QVERIFY(output.lines().constFirst().contains(broken.constFirst()));

    // The next start reads the same sets and sets nothing more aside.
    QuestionSetStore next(folder, builtIn);
    next.load();
    QCOMPARE(titlesOf(next), QStringList{"Planets"});
    QCOMPARE(QDir(folder).entryList({"*.broken-*"}, QDir::Files).size(), 1);
}

void TestSetStore::brokenQuestionIsLeftOutAndKeptInTheFile()
{
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    const QByteArray bytes = R"({"title":"Planets","questions":[
{"question":"Which planet is red?","options":["Mars","Venus"],"answer":"Mars"},
{"question":"Two right?","options":["Mars","Mars"],"answer":"Mars"},
{"question":"Which planet is largest?","options":["Earth","Jupiter"],"answer":"Jupiter"}]})";
    QVERIFY(TestSupport::writeFile(folder + "/set-a.json", bytes));
    QuestionSetStore store(folder, builtIn);
    CapturedOutput output;
    store.load();
    QCOMPARE(store.sets().size(), 1);
    QCOMPARE(store.sets().constFirst().set.questions.size(), 2);
    QCOMPARE(output.lines().size(), 1);
    QVERIFY2(output.lines().constFirst().contains("question 2: the option \"Mars\" is there twice"),
             qPrintable(output.lines().constFirst()));
    // A rename rewrites the file as it was, the question left out included.
    QCOMPARE(store.rename("set-a", "Planets and moons"), QString());
    const QJsonObject object = objectOf(folder + "/set-a.json");
    QCOMPARE(object.value("title").toString(), "Planets and moons");
    QCOMPARE(object.value("questions").toArray().size(), 3);
}

void TestSetStore::unknownMembersAreKept()
{
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    const QString path = folder + "/set-a.json";
    QVERIFY(TestSupport::writeFile(path, withUnknownMembers));
    QuestionSetStore store(folder, builtIn);
    store.load();
    QCOMPARE(store.sets().size(), 1);

    QCOMPARE(store.rename("set-a", "Red planets"), QString());
    QJsonObject expected = QJsonDocument::fromJson(withUnknownMembers).object();
    expected.insert("title", "Red planets");
    QCOMPARE(objectOf(path), expected);

    // A replacement brings its own questions; what stood beside them stays.
    QCOMPARE(store.replace("set-a", planets("Red planets")), QString());
    const QJsonObject replaced = objectOf(path);
    QCOMPARE(replaced.value("colour"), expected.value("colour"));
    QCOMPARE(replaced.value("made"), expected.value("made"));
    QCOMPARE(replaced.value("questions").toArray().size(), 2);
    QuestionSetStore again(folder, builtIn);
    again.load();
    QCOMPARE(again.sets().constFirst().set, planets("Red planets"));
}

void TestSetStore::titles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("except");  // the id of the set being renamed
    QTest::addColumn<QString>("problem"); // a part of the answer; empty when the title may be taken
    QTest::addRow("a new title") << "Moons" << "" << "";
    QTest::addRow("a built-in subject") << "Physics" << "" << "\"Physics\" is a built-in subject";
    QTest::addRow("a built-in subject in other case and blanks") << "  general   KNOWLEDGE " << ""
                                                                 << "\"General Knowledge\" is a built-in subject";
    QTest::addRow("another set's") << "planets" << "" << "a set titled \"Planets\" exists already";
    QTest::addRow("another set's, while renaming a third") << "Planets" << "set-b" << "exists already";
    QTest::addRow("its own, in other case") << "PLANETS" << "set-a" << "";
    QTest::addRow("empty") << " \n " << "" << "a set needs a title";
}

void TestSetStore::titles()
{
    QFETCH(QString, title);
    QFETCH(QString, except);
    QFETCH(QString, problem);
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    QVERIFY(TestSupport::writeFile(folder + "/set-a.json", SetFile::write(planets())));
    QVERIFY(TestSupport::writeFile(folder + "/set-b.json", SetFile::write(planets("Stars"))));
    QuestionSetStore store(folder, builtIn);
    store.load();
    QCOMPARE(store.sets().size(), 2);

    const QString answer = store.titleProblem(title, except);
    if (problem.isEmpty())
        QCOMPARE(answer, QString());
    else
        QVERIFY2(answer.contains(problem), qPrintable(answer));
    // Adding and renaming ask the same.
    QuestionSet set = planets(title);
    const QString added = store.add(set);
    QCOMPARE(added.isEmpty(), problem.isEmpty() && except.isEmpty());
    if (!except.isEmpty()) {
        const QString renamed = store.rename(except, title);
        QCOMPARE(renamed, answer);
    }
}

void TestSetStore::twoFilesOfOneTitleBothLoad()
{
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    QVERIFY(TestSupport::writeFile(folder + "/set-a.json", SetFile::write(planets())));
    QVERIFY(TestSupport::writeFile(folder + "/set-b.json", SetFile::write(planets())));
    QVERIFY(TestSupport::writeFile(folder + "/set-c.json", SetFile::write(planets("physics"))));
    QuestionSetStore store(folder, builtIn);
    CapturedOutput output;
    store.load();
    QCOMPARE(titlesOf(store), (QStringList{"physics (2)", "Planets", "Planets (2)"}));
    QCOMPARE(output.lines().size(), 2);
    // Told apart on screen only: the files are as they were.
    QCOMPARE(contentsOf(folder + "/set-b.json"), SetFile::write(planets()));
}

void TestSetStore::renameReplaceRemove()
{
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    QuestionSetStore store(folder, builtIn);
    QString planetsId;
    QString starsId;
    QCOMPARE(store.add(planets(), &planetsId), QString());
    QCOMPARE(store.add(planets("Stars"), &starsId), QString());
    QCOMPARE(titlesOf(store), (QStringList{"Planets", "Stars"}));

    QSignalSpy changed(&store, &QuestionSetStore::setsChanged);
    QCOMPARE(store.rename(planetsId, "Worlds"), QString());
    QCOMPARE(titlesOf(store), (QStringList{"Stars", "Worlds"}));
    QCOMPARE(store.rename(planetsId, "Worlds"), QString());
    QCOMPARE(changed.count(), 1);

    QuestionSet newer = planets("Worlds");
    newer.questions.removeLast();
    QCOMPARE(store.replace(planetsId, newer), QString());
    QCOMPARE(store.findById(planetsId)->set, newer);

    QCOMPARE(store.remove(starsId), QString());
    QCOMPARE(filesIn(folder), QStringList{planetsId + ".json"});
    QCOMPARE(store.remove(starsId), "no such set");

    QuestionSetStore again(folder, builtIn);
    again.load();
    QCOMPARE(again.sets().size(), 1);
    QCOMPARE(again.sets().constFirst().set, newer);
}

void TestSetStore::failedWriteChangesNothing()
{
    // A file where the folder belongs: nothing can be written, even by root.
    QTemporaryDir data;
    const QString folder = data.filePath("question-sets");
    QVERIFY(TestSupport::writeFile(folder, "not a folder"));
    QuestionSetStore store(folder, builtIn);
    store.load();
    QSignalSpy changed(&store, &QuestionSetStore::setsChanged);
    QVERIFY(!store.add(planets()).isEmpty());
    QVERIFY(store.sets().isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(contentsOf(folder), "not a folder");
}

void TestSetStore::savedRunAfterAChange_data()
{
    using SetRuns::Change;
    QTest::addColumn<std::optional<QString>>("saved");
    QTest::addColumn<Change>("afterRemoval");
    QTest::addColumn<Change>("afterRename");
    const SavedRun run{"Planets", 1, 1, std::chrono::seconds(42)};
    const QString text = StoredRun::encode(run);
    const QString renamed = StoredRun::encode({"Worlds", 1, 1, std::chrono::seconds(42)});
    QTest::addRow("a run of the set") << std::optional(text) << Change{Change::Drop, {}}
                                      << Change{Change::Rewrite, renamed};
    QTest::addRow("a run of another subject")
        << std::optional(StoredRun::encode({"Physics", 3, 2, std::chrono::seconds(9)})) << Change{} << Change{};
    QTest::addRow("a run of the set in other case")
        << std::optional(StoredRun::encode({"planets", 3, 2, std::chrono::seconds(9)})) << Change{} << Change{};
    QTest::addRow("no saved run") << std::optional<QString>() << Change{} << Change{};
    QTest::addRow("an unreadable text") << std::optional<QString>("{\"subject\":\"Planets\"") << Change{} << Change{};
}

void TestSetStore::savedRunAfterAChange()
{
    using SetRuns::Change;
    QFETCH(std::optional<QString>, saved);
    QFETCH(Change, afterRemoval);
    QFETCH(Change, afterRename);
    QCOMPARE(SetRuns::afterRemoval(saved, "Planets"), afterRemoval);
    QCOMPARE(SetRuns::afterRename(saved, "Planets", "Worlds"), afterRename);
    QCOMPARE(SetRuns::afterRename(saved, "Planets", "Planets"), Change{});
}

void TestSetStore::savedRunInTheApplicationsStore()
{
    TestSupport::useFreshStore();
    const QString run = StoredRun::encode({"Planets", 2, 1, std::chrono::seconds(30)});
    QFuture<PreferencesStore *> obtained = PreferencesStore::obtain();
    QVERIFY(TestSupport::waitFor(obtained));
    PreferencesStore *store = obtained.result();
    QVERIFY(TestSupport::waitFor(store->setString("current_quiz_state", run)));

    QVERIFY(TestSupport::waitFor(SetRuns::moveRun("Planets", "Worlds")));
    QCOMPARE(store->getString("current_quiz_state"),
             StoredRun::encode({"Worlds", 2, 1, std::chrono::seconds(30)}));
    QVERIFY(TestSupport::waitFor(SetRuns::dropRunOf("Planets")));
    QVERIFY(store->contains("current_quiz_state"));
    QVERIFY(TestSupport::waitFor(SetRuns::dropRunOf("Worlds")));
    QVERIFY(!store->contains("current_quiz_state"));
    // On disk too.
    QVERIFY(!TestSupport::readStoreFile().contains("current_quiz_state"));
    TestSupport::useFreshStore();
}

void TestSetStore::exportedFileImportsTheSame_data()
{
    QTest::addColumn<QuestionSet>("set");
    QTest::addColumn<QuestionFile::Format>("format");
    QuestionSet tricky = planets("Planets: {escaped} #1");
    tricky.questions.append({"A ~tilde, an =equals and a \\backslash\nover two lines?",
                             {"a; b", "\"quoted\"", "{c}"}, "{c}", "Because = and ~ count."});
    QTest::addRow("an imported set as GIFT") << tricky << QuestionFile::Format::Gift;
    QTest::addRow("an imported set as CSV") << tricky << QuestionFile::Format::Csv;
    QTest::addRow("a built-in subject as GIFT") << BuiltInSubjects::asSet("Physics") << QuestionFile::Format::Gift;
    QTest::addRow("a built-in subject as CSV") << BuiltInSubjects::asSet("Sanskrit") << QuestionFile::Format::Csv;
}

void TestSetStore::exportedFileImportsTheSame()
{
    QFETCH(QuestionSet, set);
    QFETCH(QuestionFile::Format, format);
    QVERIFY(!set.questions.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(SetExport::fileName(set.title, format));
    QVERIFY(TestSupport::writeFile(path, "an older export"));
    QCOMPARE(SetExport::writeTo(path, set, format), QString());
    const QuestionFile::Result result = QuestionFile::readFile(path);
    QCOMPARE(result.problems, ImportProblems());
    QCOMPARE(result.format, format);
    QCOMPARE(result.set, set);
}

void TestSetStore::exportFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addRow("plain") << "The Solar System" << "The Solar System.gift";
    QTest::addRow("a slash") << "Acids/Bases" << "Acids-Bases.gift";
    QTest::addRow("a leading dot") << "..hidden" << "hidden.gift";
    QTest::addRow("nothing left") << "..." << "questions.gift";
}

void TestSetStore::exportFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(SetExport::fileName(title, QuestionFile::Format::Gift), fileName);
}

QTEST_GUILESS_MAIN(TestSetStore)
#include "tst_set_store.moc"
