// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_sets/question_file.h"

#include <QTest>

// Checks that QuestionFile::read turns Aiken text into questions and names the line of whatever it
// rejects. Both tests are data-driven: the _data function fills the rows and the test runs once
// for each. Rows of good text are read on their own, while each faulty row is placed between two
// good questions, which fixes its line numbers and shows that reading goes on after a fault. The
// metatype declaration lets a SetQuestion travel through these rows.
Q_DECLARE_METATYPE(SetQuestion)

using Questions = QList<SetQuestion>;

namespace {

// As plain texts, a failed comparison can print the messages themselves.
QStringList problemTexts(const QuestionFile::Result &result)
{
    QStringList texts;
    for (const ImportProblem &problem : result.problems)
        texts.append(problem.text());
    return texts;
}

// The right answer is held as the option's text, not as its letter.
const SetQuestion force{"What is the SI unit of force?", {"Newton", "Joule", "Watt"}, "Newton", {}};
// Exactly five lines with a closing newline; the line numbers expected further down count on that.
const QString forceText = QStringLiteral("What is the SI unit of force?\nA. Newton\nB. Joule\nC. Watt\nANSWER: A\n");

} // namespace

class TestAikenFormat : public QObject
{
    Q_OBJECT
private slots:
    void constructsAreTaken_data();
    void constructsAreTaken();
    void rejectionsNameTheirLine_data();
    void rejectionsNameTheirLine();
};

void TestAikenFormat::constructsAreTaken_data()
{
    QTest::addColumn<QString>("aiken");
    QTest::addColumn<Questions>("expected");

    QTest::newRow("dots") << forceText << Questions{force};
    // The ANSWER line alone ends a question, no carriage return may stay in the texts, and the
    // last line needs no newline.
    QTest::newRow("brackets, CRLF, no blank line between")
        << "What is the SI unit of force?\r\nA) Newton\r\nB) Joule\r\nC) Watt\r\nANSWER: A\r\n"
           "Which is a prime?\r\nA) 4\r\nB) 7\r\nANSWER: B"
        << Questions{force, {"Which is a prime?", {"4", "7"}, "7", {}}};
    QTest::newRow("blank lines and indents anywhere")
        << "\n\n  What is the SI unit of force?\n\nA.  Newton\n  B. Joule\n\nC. Watt\n\nANSWER:A\n\n" << Questions{force};
    // The two lines are joined by one space, giving the same text as the single line.
    QTest::newRow("question over two lines") << "What is the SI unit\nof force?\nA. Newton\nB. Joule\nC. Watt\nANSWER: A"
                                             << Questions{force};
    QTest::newRow("six options")
        << "Pick\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: F"
        << Questions{{"Pick", {"a", "b", "c", "d", "e", "f"}, "f", {}}};
    QTest::newRow("braces and markup are text") << "Is {x} = ~y?\nA. {yes}\nB. #no\nANSWER: A"
                                                << Questions{{"Is {x} = ~y?", {"{yes}", "#no"}, "{yes}", {}}};
    // The first line looks like option A, but no question text has come yet, so it has to be taken
    // as the question.
    QTest::newRow("a question that starts like an option")
        << "A. Lincoln was the president in which war?\nA. The Civil War\nB. The War of 1812\nANSWER: A"
        << Questions{{"A. Lincoln was the president in which war?", {"The Civil War", "The War of 1812"},
                      "The Civil War", {}}};
}

void TestAikenFormat::constructsAreTaken()
{
    QFETCH(QString, aiken);
    QFETCH(Questions, expected);
    const QuestionFile::Result result = QuestionFile::read(aiken.toUtf8(), QStringLiteral("Units.txt"));
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.format, QuestionFile::Format::Aiken);
    // The title is the file name without its suffix.
    QCOMPARE(result.set.title, "Units");
    QCOMPARE(result.set.questions, expected);
}

void TestAikenFormat::rejectionsNameTheirLine_data()
{
    QTest::addColumn<QString>("aiken");
    QTest::addColumn<QStringList>("problems");

    // Each comes after a good question of 5 lines and a blank one, and before another.
    QTest::newRow("no ANSWER line") << "Pick\nA. a\nB. b\n" << QStringList{"line 7: no ANSWER: line after the options"};
    QTest::newRow("ANSWER past the options") << "Pick\nA. a\nB. b\nANSWER: C"
                                             << QStringList{"line 10: ANSWER: C, but the options end at B"};
    QTest::newRow("ANSWER without options") << "Pick\nANSWER: A"
                                            << QStringList{"line 8: ANSWER: A, but the question has no options"};
    QTest::newRow("ANSWER of two letters") << "Pick\nA. a\nB. b\nANSWER: A, B"
                                           << QStringList{"line 10: ANSWER: must name one option"};
    QTest::newRow("ANSWER without a question") << "ANSWER: A" << QStringList{"line 7: an ANSWER: line without a question"};
    QTest::newRow("letters out of order") << "Pick\nA. a\nC. c\nANSWER: A"
                                          << QStringList{"line 9: option C where B was due"};
    QTest::newRow("only one option") << "Pick\nA. a\nANSWER: A" << QStringList{"line 7: only one option"};
    QTest::newRow("seven options") << "Pick\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nG. g\nANSWER: A"
                                   << QStringList{"line 7: 7 options; at most 6 are taken"};
    QTest::newRow("the same option twice") << "Pick\nA. a\nB. a\nANSWER: A"
                                           << QStringList{"line 7: the option \"a\" is there twice"};
    // The first copy stays and the second is dropped, so the count of two questions holds here
    // too.
    QTest::newRow("the same question twice") << forceText << QStringList{"line 7: the same question as line 1"};
}

void TestAikenFormat::rejectionsNameTheirLine()
{
    QFETCH(QString, aiken);
    QFETCH(QStringList, problems);
    // The first newline ends the row's last line and the second leaves a blank one, whether or not
    // the row closes with a newline itself.
    const QString last = QStringLiteral("\n\nLast?\nA. yes\nB. no\nANSWER: B\n");
    const QuestionFile::Result result = QuestionFile::read((forceText + '\n' + aiken + last).toUtf8(),
                                                           QStringLiteral("Units.aiken"));
    const QStringList found = problemTexts(result);
    // Checked before the loop, so at(i) stays in range, and one fault may not set off a second
    // message.
    QCOMPARE(found.size(), problems.size());
    for (qsizetype i = 0; i < problems.size(); ++i)
        QVERIFY2(found.at(i).startsWith(problems.at(i)), qPrintable(found.at(i)));
    // Only the faulty question is lost; the ones before and after it are kept.
    QCOMPARE(result.set.questions.size(), 2);
    QCOMPARE(result.set.questions.constFirst(), force);
    QCOMPARE(result.set.questions.constLast().text, "Last?");
}

QTEST_GUILESS_MAIN(TestAikenFormat)
#include "tst_aiken_format.moc"
