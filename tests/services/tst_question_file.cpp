// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_sets/built_in_subjects.h"
#include "question_sets/question_file.h"
#include "question_sets/question_draft.h"
#include "question_sets/question_file_check.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Format = QuestionFile::Format;
Q_DECLARE_METATYPE(QuestionFile::Format)

namespace {

QStringList problemTexts(const QuestionFile::Result &result)
{
    QStringList texts;
    for (const ImportProblem &problem : result.problems)
        texts.append(problem.text());
    return texts;
}

const QString giftText = QStringLiteral("// Crème brûlée\nQuelle crème ? {\n=brûlée\n~fraîche\n}\n");
const QuestionSet giftSet{"dessert", {{"Quelle crème ?", {"brûlée", "fraîche"}, "brûlée", {}}}};

QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

QString samplePath(const char *name)
{
    return QFINDTESTDATA(QStringLiteral("../data/samples/") + QLatin1String(name));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestQuestionFile : public QObject
{
    Q_OBJECT
private slots:
    void encodingsTaken_data();
    void encodingsTaken();
    void refusedWhole_data();
    void refusedWhole();
    void formatFromNameOrText_data();
    void formatFromNameOrText();
    void samplesReadWhole_data();
    void samplesReadWhole();
    void manyFaultsAndQuestionsStayBounded_data();
    void manyFaultsAndQuestionsStayBounded();
    void writtenSetsReadBack_data();
    void writtenSetsReadBack();
    void aQuestionPlaysAsAQuizQuestion();
    void checkReportsEachFile_data();
    void checkReportsEachFile();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
};

void TestQuestionFile::encodingsTaken_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("UTF-8") << giftText.toUtf8();
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + giftText.toUtf8();
    QTest::newRow("UTF-16 little endian") << utf16(giftText, QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 big endian") << utf16(giftText, QStringConverter::Utf16BE);
    QTest::newRow("UTF-16, CRLF") << utf16(QString(giftText).replace("\n", "\r\n"), QStringConverter::Utf16LE);
}

void TestQuestionFile::encodingsTaken()
{
    QFETCH(QByteArray, bytes);
    const QuestionFile::Result result = QuestionFile::read(bytes, QStringLiteral("/home/me/dessert.gift"));
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.set, giftSet);
}

void TestQuestionFile::refusedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QByteArray latin1 = QStringEncoder(QStringConverter::Latin1).encode(giftText);
    QTest::newRow("Latin-1") << latin1 << "line 1: byte 0xE8 is not UTF-8 (the file is in another encoding); save the "
                                          "file as UTF-8 and import it again";
    QTest::newRow("Latin-1 after UTF-8 lines") << QByteArray("Q {=a ~b}\r\n\r\nR {=\xE9 ~b}")
                                               << "line 3: byte 0xE9 is not UTF-8";
    QTest::newRow("an overlong form") << QByteArray("Q\n{=\xC0\xAF ~b}") << "line 2: byte 0xC0 is not UTF-8";
    QTest::newRow("an encoded surrogate") << QByteArray("Q\r{=\xED\xA0\x80 ~b}") << "line 2: byte 0xED is not UTF-8";
    QTest::newRow("cut off in a character") << QByteArray("Q {=a ~b \xE2\x82") << "line 1: byte 0xE2 is not UTF-8";
    QTest::newRow("UTF-16 without a byte order mark")
        << utf16(giftText, QStringConverter::Utf16LE).mid(2) << "line 1: a NUL character, so this is no text file";
    QTest::newRow("UTF-16 with a lone surrogate")
        << QByteArray("\xFF\xFEQ\0\n\0\x00\xD8{\0", 10) << "line 2: a broken UTF-16 character";
    QTest::newRow("UTF-16 of an odd length") << QByteArray("\xFE\xFF\0Q\0", 5) << "line 1: a broken UTF-16 character";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                            << "line 3: a NUL character, so this is no text file";
    QTest::newRow("a control character") << QByteArray("Q {=a ~b}\n\nR {=\x01 ~b}")
                                         << "line 3: control character U+0001, so this is no text file";
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("blanks only") << QByteArray(" \r\n\t\n") << "the file is empty";
    QTest::newRow("a byte order mark only") << QByteArray("\xEF\xBB\xBF") << "the file is empty";
    QTest::newRow("over the size limit") << QByteArray(QuestionFile::maxBytes + 1, 'x')
                                         << "the file is 16.0 MiB; at most 16 MiB are read";
    QTest::newRow("text of no known format") << QByteArray("Dear students,\nread chapter 3.\n")
                                             << "no questions found: this is neither GIFT";
}

void TestQuestionFile::refusedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QuestionFile::Result result = QuestionFile::read(bytes, QStringLiteral("dessert.txt"));
    QCOMPARE(result.problems.size(), 1);
    QVERIFY2(result.problems.constFirst().text().startsWith(problem), qPrintable(result.problems.constFirst().text()));
    QCOMPARE(result.format, std::nullopt);
    QCOMPARE(result.set, (QuestionSet{"dessert", {}}));
}

void TestQuestionFile::formatFromNameOrText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Format>("format");

    const QByteArray gift("Q? {=a ~b}");
    const QByteArray aiken("Q?\nA. a\nB. b\nANSWER: A\n");
    const QByteArray csv("question,option 1,option 2,answer\nQ?,a,b,a\n");
    QTest::newRow(".gift") << "q.gift" << gift << Format::Gift;
    QTest::newRow(".GIFT") << "q.GIFT" << gift << Format::Gift;
    QTest::newRow(".aiken") << "q.aiken" << aiken << Format::Aiken;
    QTest::newRow(".csv") << "q.csv" << csv << Format::Csv;
    QTest::newRow(".tsv") << "q.tsv" << QByteArray("question\toption 1\toption 2\tanswer\nQ?\ta\tb\ta") << Format::Csv;
    QTest::newRow("GIFT in .txt") << "q.txt" << gift << Format::Gift;
    QTest::newRow("Aiken in .txt") << "q.txt" << aiken << Format::Aiken;
    QTest::newRow("CSV in .txt") << "q.txt" << csv << Format::Csv;
    QTest::newRow("CSV without a name") << "" << csv << Format::Csv;
    QTest::newRow("the name wins") << "q.gift" << aiken << Format::Gift;
    QTest::newRow("quoted CSV header") << "q.txt" << QByteArray("\"Question\";\"Option 1\";\"Option 2\";\"Answer\"\nQ?;a;b;a")
                                       << Format::Csv;
    QTest::newRow("GIFT whose first comment names questions and answers")
        << "q.txt" << QByteArray("// Questions and answers, part 1\n") + gift << Format::Gift;
}

void TestQuestionFile::formatFromNameOrText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(Format, format);
    QCOMPARE(QuestionFile::read(bytes, name).format, format);
}

void TestQuestionFile::samplesReadWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("explained");

    QTest::newRow("GIFT") << samplePath("solar-system.gift") << "The Solar System" << 36 << 17;
    QTest::newRow("CSV") << samplePath("chemical-elements.csv") << "Chemical Elements" << 32 << 24;
}

void TestQuestionFile::samplesReadWhole()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(int, questions);
    QFETCH(int, explained);

    const QByteArray bytes = readAll(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    const QuestionFile::Result result = QuestionFile::read(bytes, path);
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.set.title, title);
    QCOMPARE(result.set.questions.size(), questions);
    QCOMPARE(std::count_if(result.set.questions.cbegin(), result.set.questions.cend(),
                           [](const SetQuestion &q) { return !q.explanation.isEmpty(); }),
             explained);
}

void TestQuestionFile::manyFaultsAndQuestionsStayBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("lastProblems");

    QTest::newRow("3,000 faulty questions")
        << QByteArray("Q? {=a ~b}\n\n").append(QByteArray("Note.\n\n").repeated(3000)) << "notes.gift" << 1
        << QStringList{"line 2001: no answers in { }", "and 2000 more lines not taken, not listed"};
    QByteArray rows("question,option 1,option 2,answer\n");
    for (int i = 0; i < DraftSet::maxDrafts + 2; ++i)
        rows += "Q" + QByteArray::number(i) + ",a,b,a\n";
    QTest::newRow("two questions more than a file holds")
        << rows << "many.csv" << int(DraftSet::maxDrafts)
        << QStringList{"line 50002: a file holds at most 50000 questions; this one and 1 more are not read"};
    QByteArray columns("question,option 1,option 2,answer");
    for (int i = 0; i < 1500; ++i)
        columns += ",note " + QByteArray::number(i);
    QTest::newRow("1,500 unknown columns")
        << columns + "\nQ?,a,b,a\n" << "notes.csv" << 1
        << QStringList{"line 1: the column \"note 999\" is not read", "and 500 more lines not taken, not listed"};
}

void TestQuestionFile::manyFaultsAndQuestionsStayBounded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, questions);
    QFETCH(QStringList, lastProblems);

    const QuestionFile::Result result = QuestionFile::read(bytes, name);
    QCOMPARE(result.set.questions.size(), questions);
    QVERIFY(result.problems.size() <= DraftSet::maxListedProblems + 1);
    const QStringList found = problemTexts(result).mid(result.problems.size() - lastProblems.size());
    for (qsizetype i = 0; i < lastProblems.size(); ++i)
        QVERIFY2(found.at(i).startsWith(lastProblems.at(i)), qPrintable(found.at(i)));
}

void TestQuestionFile::writtenSetsReadBack_data()
{
    QTest::addColumn<QuestionSet>("set");
    QTest::addColumn<Format>("format");

    for (const auto &[name, path] : {std::pair("GIFT sample", samplePath("solar-system.gift")),
                                     std::pair("CSV sample", samplePath("chemical-elements.csv"))}) {
        const QuestionSet sample = QuestionFile::read(readAll(path), path).set;
        QTest::addRow("%s as GIFT", name) << sample << Format::Gift;
        QTest::addRow("%s as CSV", name) << sample << Format::Csv;
    }
    for (const char *subject : {"Mathematics", "Science", "Physics", "Chemistry", "Biology", "History", "Geography",
                                "Computer", "Sanskrit", "Economics", "Political Science", "General Knowledge",
                                "Spoken English"}) {
        const QuestionSet set = BuiltInSubjects::asSet(QString::fromLatin1(subject));
        QTest::addRow("%s as GIFT", subject) << set << Format::Gift;
        QTest::addRow("%s as CSV", subject) << set << Format::Csv;
    }
}

void TestQuestionFile::writtenSetsReadBack()
{
    QFETCH(QuestionSet, set);
    QFETCH(Format, format);
    QVERIFY(set.questions.size() >= 29);

    const QuestionFile::Result result = QuestionFile::read(QuestionFile::write(set, format), QStringLiteral("export"));
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.format, format);
    QCOMPARE(result.set, set);
}

void TestQuestionFile::aQuestionPlaysAsAQuizQuestion()
{
    const SetQuestion question{"Q?", {"a", "b", "c"}, "b", "Because."};
    QCOMPARE(toQuizQuestion(question), (QuizQuestion{"Q?", {"a", "b", "c"}, "b", "Because."}));
    QCOMPARE(BuiltInSubjects::asSet(QStringLiteral("Astrology")), QuestionSet());
}

void TestQuestionFile::checkReportsEachFile_data()
{
    QTest::addColumn<QStringList>("files");  // name, then contents; a name alone is absent
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("status");

    QTest::newRow("all taken") << QStringList{"good.gift", "Q? {=a ~b}\n\nR? {T}"}
                               << "good.gift: 2 questions ready\n" << 0;
    QTest::newRow("one not taken")
        << QStringList{"some.gift", "Q? {=a ~b}\n\nR? {=a =b ~c}"}
        << "some.gift: line 3: 2 right answers; exactly one is needed\nsome.gift: 1 question ready\n" << 1;
    QTest::newRow("two files, one bad")
        << QStringList{"a.csv", "question,option 1,option 2,answer\nQ?,a,b,c\n", "b.aiken", "Q?\nA. a\nB. b\nANSWER: B"}
        << "a.csv: line 2: the answer \"c\" is none of the options\na.csv: 0 questions ready\nb.aiken: 1 question ready\n"
        << 1;
    QTest::newRow("an empty file") << QStringList{"empty.gift", ""}
                                   << "empty.gift: the file is empty\nempty.gift: 0 questions ready\n" << 1;
    // A file that cannot be read at all outweighs one with faults.
    QTest::newRow("a bad file and a missing one")
        << QStringList{"some.gift", "Q? {=a =b ~c}", "missing.csv"}
        << "some.gift: line 1: 2 right answers; exactly one is needed\nsome.gift: 0 questions ready\n"
           "missing.csv: cannot be read: No such file or directory\n"
        << 2;
}

void TestQuestionFile::checkReportsEachFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, report);
    QFETCH(int, status);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir::setCurrent(dir.path()));
    QStringList paths;
    for (qsizetype i = 0; i < files.size(); i += 2) {
        paths.append(files.at(i));
        if (i + 1 == files.size())
            break;
        QFile file(files.at(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(files.at(i + 1).toUtf8()) == files.at(i + 1).toUtf8().size());
    }
    QString out;
    QTextStream stream(&out);
    QCOMPARE(QuestionFileCheck::check(paths, stream), status);
    QCOMPARE(out, report);

    out.clear();
    QCOMPARE(QuestionFileCheck::check({QStringLiteral("missing.gift")}, stream), 2);
    QVERIFY2(out.startsWith("missing.gift: cannot be read: ") && out.count('\n') == 1, qPrintable(out));
}

void TestQuestionFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << QStringLiteral("fifo");
    QTest::newRow("a link to a named pipe") << QStringLiteral("link to fifo");
    QTest::newRow("a device") << QStringLiteral("device");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

// Refused at once, not read until something writes or the device ends; --check
// says so and exits with 2.
void TestQuestionFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.gift"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = fifo;
    if (kind == QStringLiteral("link to fifo")) {
        path = dir.filePath(QStringLiteral("link.gift"));
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == QStringLiteral("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QStringLiteral("folder")) {
        path = dir.path();
    }
    const QuestionFile::Result result = QuestionFile::readFile(path);
    QVERIFY(result.unread);
    QCOMPARE(result.problems.size(), 1);
    QCOMPARE(result.problems.first().text(), QStringLiteral("cannot be read: not a regular file"));

    QString out;
    QTextStream stream(&out);
    QCOMPARE(QuestionFileCheck::check({path}, stream), 2);
    QCOMPARE(out, path + QStringLiteral(": cannot be read: not a regular file\n"));
}

QTEST_GUILESS_MAIN(TestQuestionFile)
#include "tst_question_file.moc"
