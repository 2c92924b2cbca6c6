// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_sets/question_file.h"

#include <QTest>

// Checks how QuestionFile reads and writes CSV. Most of the tests feed literal text to the reader
// and compare the title, the questions and the problem texts, which begin with the line they
// concern. One table holds text that must be taken without a problem, one holds rows that are
// refused while their neighbours are kept, and one holds faults of the header or of the file's
// structure. The last two tests start from a QuestionSet instead: one reads the written bytes
// back, the other compares them exactly.
Q_DECLARE_METATYPE(SetQuestion)

using Questions = QList<SetQuestion>;

namespace {

// Comparing texts rather than counts makes a failed check print what the reader had to say.
QStringList problemTexts(const QuestionFile::Result &result)
{
    QStringList texts;
    for (const ImportProblem &problem : result.problems)
        texts.append(problem.text());
    return texts;
}

// The default name matters: rows without a set column expect the title "Planets", which comes from
// the file name.
QuestionFile::Result readCsv(const QString &text, const QString &name = QStringLiteral("Planets.csv"))
{
    return QuestionFile::read(text.toUtf8(), name);
}

// The order of the fields is text, options, right answer, explanation. The answer is kept as the
// option's text, not as its letter.
const SetQuestion mars{"Which planet is red?", {"Mars", "Venus", "Jupiter"}, "Mars", {}};

} // namespace

class TestCsvFormat : public QObject
{
    Q_OBJECT
private slots:
    void constructsAreTaken_data();
    void constructsAreTaken();
    void rejectionsNameTheirLine_data();
    void rejectionsNameTheirLine();
    void headerProblems_data();
    void headerProblems();
    void writtenTextReadsBack();
    void writesTheHeaderAndQuotesOnlyWhereNeeded();
};

void TestCsvFormat::constructsAreTaken_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Questions>("expected");

    const QString header = QStringLiteral("question,option 1,option 2,option 3,answer\n");
    QTest::newRow("answer as text") << header + "Which planet is red?,Mars,Venus,Jupiter,Mars\n" << "Planets"
                                    << Questions{mars};
    // The lower-case a stands for option 1, Mars. The text also ends without a line break, and its
    // last row must still be read.
    QTest::newRow("answer as a letter, any case") << header + "Which planet is red?,Mars,Venus,Jupiter,a" << "Planets"
                                                  << Questions{mars};
    // Nothing tells the reader which separator to expect; it has to find out from the text. The
    // carriage return must not stay in the last cell, or the answer would be "A\r" and match
    // nothing.
    QTest::newRow("semicolons, CRLF")
        << "question;option 1;option 2;option 3;answer\r\nWhich planet is red?;Mars;Venus;Jupiter;A\r\n" << "Planets"
        << Questions{mars};
    QTest::newRow("tabs") << "question\toption 1\toption 2\toption 3\tanswer\nWhich planet is red?\tMars\tVenus\tJupiter\tA"
                          << "Planets" << Questions{mars};
    // Inside quotes, separators and line breaks belong to the cell and a doubled quote stands for
    // one. The CRLF within the third option comes back as a plain \n. The letter A yields the
    // whole first option, its line break included.
    QTest::newRow("quoted separators, quotes and line breaks")
        << header + "\"Which, of \"\"these\"\", is red?\",\"Mars\nthe red one\",\"Venus; hot\",\"Jupiter\r\nbig\",A"
        << "Planets"
        << Questions{{"Which, of \"these\", is red?", {"Mars\nthe red one", "Venus; hot", "Jupiter\nbig"},
                      "Mars\nthe red one", {}}};
    // Cells are assigned by header name, not by place. B means option 2, which is Mars, although
    // that is the first option cell in the row. "Option_2" and "option3" both match their columns.
    QTest::newRow("header names in any order, case and spacing")
        << "ANSWER, Option_2 ,option3,Question,Option 1\nB,Mars,Jupiter,Which planet is red?,Venus\n" << "Planets"
        << Questions{{"Which planet is red?", {"Venus", "Mars", "Jupiter"}, "Mars", {}}};
    // Option 2 is empty, so three options remain, but C still means the third column, Venus.
    // Counting the remaining options would give Jupiter.
    QTest::newRow("empty option cells skipped, letters still by column")
        << "question,option 1,option 2,option 3,option 4,answer\nWhich planet is red?,Mars,,Venus,Jupiter,C\n"
        << "Planets" << Questions{{"Which planet is red?", {"Mars", "Venus", "Jupiter"}, "Venus", {}}};
    // A set named in the rows takes precedence over the file name as the title. The second row
    // leaves its set cell empty, which does not count as a different set.
    QTest::newRow("explanation and set")
        << "question,option 1,option 2,option 3,answer,explanation,set\n"
           "Which planet is red?,Mars,Venus,Jupiter,Mars,Iron oxide.,Solar System\n"
           "Which is largest?,Mars,Venus,Jupiter,Jupiter,,\n"
        << "Solar System"
        << Questions{{"Which planet is red?", {"Mars", "Venus", "Jupiter"}, "Mars", "Iron oxide."},
                     {"Which is largest?", {"Mars", "Venus", "Jupiter"}, "Jupiter", {}}};
    QTest::newRow("category as the set") << "question,option 1,option 2,answer,category\nQ?,a,b,a,Letters\n"
                                         << "Letters" << Questions{{"Q?", {"a", "b"}, "a", {}}};
    // An empty line, a line of separators and a line with fewer separators than the header are all
    // passed over, with neither a question nor a problem.
    QTest::newRow("blank rows and rows of empty cells") << header + "\n,,,,\n\r\nWhich planet is red?,Mars,Venus,Jupiter,A\n,,\n"
                                                        << "Planets" << Questions{mars};
    // Blanks outside the quotes are dropped, so a cell may have spaces before its opening quote
    // and still be a quoted one. The answer " A " is read as the letter A.
    QTest::newRow("blanks around cells") << header + "  Which planet is red? , Mars ,  \"Venus\" ,Jupiter , A "
                                         << "Planets" << Questions{mars};
    // Four cells under five columns: the missing explanation counts as empty. Too many cells, by
    // contrast, are a problem.
    QTest::newRow("short rows") << "question,option 1,option 2,answer,explanation\nQ?,a,b,b\n" << "Planets"
                                << Questions{{"Q?", {"a", "b"}, "b", {}}};
    QTest::newRow("the README's example")
        << "question,option 1,option 2,option 3,answer,explanation,set\n"
           "\"Which planet, of these, is red?\",Mars,Venus,Jupiter,A,\"Iron oxide, rust.\",Planets\n"
        << "Planets"
        << Questions{{"Which planet, of these, is red?", {"Mars", "Venus", "Jupiter"}, "Mars", "Iron oxide, rust."}};
    // At the start of a file this character is a byte order mark; at the start of a later cell it
    // is content. Option and answer must both keep it, or they would no longer be equal.
    QTest::newRow("a cell starting with U+FEFF keeps it")
        // (QString's conversion from char * drops a leading U+FEFF too.)
        << "question,option 1,option 2,answer,set\nQ?,\uFEFFa,b,\uFEFFa,\uFEFFtop\n" << QStringLiteral("\uFEFFtop")
        << Questions{{"Q?", {QStringLiteral("\uFEFFa"), "b"}, QStringLiteral("\uFEFFa"), {}}};
    // The text of an option goes before the letter: the answer is "A", the second option. Read as
    // a letter it would mean option 1, which is "B".
    QTest::newRow("a letter that is an option's text") << "question,option 1,option 2,answer\nGrade?,B,A,A\n"
                                                       << "Planets" << Questions{{"Grade?", {"B", "A"}, "A", {}}};
}

void TestCsvFormat::constructsAreTaken()
{
    QFETCH(QString, csv);
    QFETCH(QString, title);
    QFETCH(Questions, expected);
    const QuestionFile::Result result = readCsv(csv);
    // Compared first because QCOMPARE leaves the test at a failure: an unexpected problem is then
    // shown itself, not just the questions missing because of it.
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.format, QuestionFile::Format::Csv);
    QCOMPARE(result.set.title, title);
    QCOMPARE(result.set.questions, expected);
}

void TestCsvFormat::rejectionsNameTheirLine_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("problems");

    // Each row starts on line 4, after a header and a row of two lines.
    QTest::newRow("answer none of the options") << "Q?,a,b,c,d,set" << QStringList{"line 4: the answer \"d\" is none"};
    // C still means column 3 here, so the message can name the empty option instead of calling C
    // an unknown answer.
    QTest::newRow("answer the letter of an empty option") << "Q?,a,b,,C,set"
                                                          << QStringList{"line 4: the answer is C, but option 3 is empty"};
    QTest::newRow("no answer") << "Q?,a,b,c,,set" << QStringList{"line 4: no right answer"};
    QTest::newRow("no question") << ",a,b,c,a,set" << QStringList{"line 4: no question text"};
    QTest::newRow("one option") << "Q?,a,,,a,set" << QStringList{"line 4: only one option"};
    QTest::newRow("the same option twice") << "Q?,a,b,a,a,set" << QStringList{"line 4: the option \"a\" is there twice"};
    QTest::newRow("a stray quote") << "Q?,a\"b,c,d,c,set" << QStringList{"line 4: a stray quote"};
    QTest::newRow("text after a closing quote") << "Q?,\"a\"b,c,d,c,set" << QStringList{"line 4: a stray quote"};
    QTest::newRow("a stray quote in a row of two lines")
        << "\"Q\n?\",a\"b,c,d,c,set" << QStringList{"line 5: a stray quote"};
    QTest::newRow("more fields than columns") << "Q?,a,b,c,a,set,extra"
                                              << QStringList{"line 4: 7 fields, but the header row names 6 columns"};
    // The first row has already settled that the file holds the set "set".
    QTest::newRow("another set") << "Q?,a,b,c,a,Other" << QStringList{"line 4: belongs to the set \"Other\""};
    QTest::newRow("the same question twice") << "\"Which\nfirst?\",a,b,c,a,set"
                                             << QStringList{"line 4: the same question as line 2"};
}

void TestCsvFormat::rejectionsNameTheirLine()
{
    QFETCH(QString, row);
    QFETCH(QStringList, problems);
    const QuestionFile::Result result = readCsv("question,option 1,option 2,option 3,answer,set\n"
                                                "\"Which\nfirst?\",a,b,c,a,set\n"
                                                + row + "\nLast?,a,b,c,c,set\n");
    const QStringList found = problemTexts(result);
    // Must come before the loop, which indexes found by the size of problems.
    QCOMPARE(found.size(), problems.size());
    // The expected texts are beginnings, so the table can leave out the rest of a long message.
    for (qsizetype i = 0; i < problems.size(); ++i)
        QVERIFY2(found.at(i).startsWith(problems.at(i)), qPrintable(found.at(i)));
    // The good rows before and after are kept, and the refused one adds no question.
    QCOMPARE(result.set.questions.size(), 2);
    QCOMPARE(result.set.questions.constFirst().text, "Which\nfirst?");
    QCOMPARE(result.set.questions.constLast().text, "Last?");
}

void TestCsvFormat::headerProblems_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("problems");
    // How many questions are read in spite of the problem: 0 where the header cannot be used, 1
    // where a sound row could still be taken.
    QTest::addColumn<int>("taken");

    QTest::newRow("no answer column") << "question,option 1,option 2\nQ?,a,b"
                                      << QStringList{"line 1: the header row needs the columns question, answer"} << 0;
    // Question and answer are there, but a single option column is not enough.
    QTest::newRow("one option column") << "question,option 1,answer\nQ?,a,a"
                                       << QStringList{"line 1: the header row needs"} << 0;
    QTest::newRow("a column twice") << "question,option 1,option 2,answer,answer\nQ?,a,b,a,a"
                                    << QStringList{"line 1: the column \"answer\" is there twice"} << 0;
    // Options 1 and 2 suffice for the row, so the question is taken without the cell under "option
    // 7".
    QTest::newRow("option 7") << "question,option 1,option 2,option 7,answer\nQ?,a,b,c,a"
                              << QStringList{"line 1: the column \"option 7\" is not read"} << 1;
    QTest::newRow("an unknown column, rows still taken") << "question,option 1,option 2,answer,notes\nQ?,a,b,a,x"
                                                         << QStringList{"line 1: the column \"notes\" is not read"} << 1;
    QTest::newRow("header after blank lines") << "\n\n\"question\",option 1,option 2\nQ?,a,b"
                                              << QStringList{"line 3: the header row needs"} << 0;
    QTest::newRow("a quote never closed") << "question,option 1,option 2,answer\nQ?,a,b,a\n\"R?,a,b,a\nS?,a,b,a\n"
                                          << QStringList{"line 3: a quoted field that starts here is not closed"} << 1;
}

void TestCsvFormat::headerProblems()
{
    QFETCH(QString, csv);
    QFETCH(QStringList, problems);
    QFETCH(int, taken);
    const QuestionFile::Result result = readCsv(csv);
    const QStringList found = problemTexts(result);
    QCOMPARE(found.size(), problems.size());
    for (qsizetype i = 0; i < problems.size(); ++i)
        QVERIFY2(found.at(i).startsWith(problems.at(i)), qPrintable(found.at(i)));
    QCOMPARE(result.set.questions.size(), taken);
}

void TestCsvFormat::writtenTextReadsBack()
{
    // Separators, quotes, a tab and a line break all have to survive. The questions have three,
    // two and six options, so the shorter ones leave option cells empty, and "=SUM(A1)" must come
    // back unchanged.
    const QuestionSet set{"Quotes, \"commas\"; and tabs",
                          {{"Who wrote \"Hamlet\", a play?", {"Shakespeare", "Marlowe; Kyd", "Jonson\tBen"}, "Shakespeare",
                            "Line one\nline two"},
                           {"Two options", {"A", "B"}, "B", {}},
                           {"Six options?", {"1", "2", "3", "4", "5", "6"}, "6", "=SUM(A1)"}}};
    const QByteArray written = QuestionFile::write(set, QuestionFile::Format::Csv);
    // The UTF-8 byte order mark. The reader has to drop it again, or it would cling to the first
    // column name.
    QVERIFY(written.startsWith("\xEF\xBB\xBF"));
    // The different file name shows that the title comes from the set column.
    const QuestionFile::Result result = QuestionFile::read(written, QStringLiteral("other.csv"));
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.set, set);
}

void TestCsvFormat::writesTheHeaderAndQuotesOnlyWhereNeeded()
{
    // Two options give two option columns. Just the cells holding a comma or a quote are quoted,
    // the missing explanation leaves an empty cell, and lines end in CRLF.
    const QuestionSet set{"Planets", {{"Red, or not?", {"Mars", "Say \"Venus\""}, "Mars", {}}}};
    QCOMPARE(QuestionFile::write(set, QuestionFile::Format::Csv),
             "\xEF\xBB\xBFquestion,option 1,option 2,answer,explanation,set\r\n"
             "\"Red, or not?\",Mars,\"Say \"\"Venus\"\"\",Mars,,Planets\r\n");
}

QTEST_GUILESS_MAIN(TestCsvFormat)
#include "tst_csv_format.moc"
