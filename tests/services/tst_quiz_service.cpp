// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "quiz_service.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(QuizQuestion)

class TestQuizService : public QObject
{
    Q_OBJECT
private slots:
    void everySubjectIsWellFormed_data();
    void everySubjectIsWellFormed();
    void sampleRowsAreStoredVerbatim_data();
    void sampleRowsAreStoredVerbatim();
    void spokenEnglishVariesTheRightAnswersPlace();
    void textsUseOnlyTheBanksCharacters_data() { everySubjectIsWellFormed_data(); }
    void textsUseOnlyTheBanksCharacters();
    void unknownNamesGiveAnEmptyList_data();
    void unknownNamesGiveAnEmptyList();
    void knownSubjectWritesItsConsoleLines();
    void everyCallBuildsANewList();
};

void TestQuizService::everySubjectIsWellFormed_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rightAnswerFirst");
    const std::pair<const char *, int> subjects[] = {
        {"Mathematics", 30}, {"Science", 31}, {"Physics", 31}, {"Chemistry", 30}, {"Biology", 30},
        {"History", 31}, {"Geography", 30}, {"Computer", 30}, {"Sanskrit", 30}, {"Economics", 34},
        {"Political Science", 29}, {"General Knowledge", 30}, {"Spoken English", 30},
    };
    for (const auto &[name, count] : subjects)
        QTest::newRow(name) << QString::fromLatin1(name) << count << (QLatin1String(name) != "Spoken English");
}

void TestQuizService::everySubjectIsWellFormed()
{
    QFETCH(QString, subject);
    QFETCH(int, count);
    QFETCH(bool, rightAnswerFirst);

    const QList<QuizQuestion> questions = QuizService::getQuestionsForSubject(subject);
    QCOMPARE(questions.size(), count);

    QSet<QString> texts;
    for (const QuizQuestion &q : questions) {
        QVERIFY2(!q.question.trimmed().isEmpty() && q.question == q.question.trimmed(), qPrintable(q.question));
        QVERIFY2(!texts.contains(q.question), qPrintable("repeated: " + q.question));
        texts.insert(q.question);

        QCOMPARE(q.options.size(), 4);
        QCOMPARE(QSet<QString>(q.options.begin(), q.options.end()).size(), 4);
        QCOMPARE(q.options.count(q.correctAnswer), 1);
        for (const QString &option : q.options)
            QVERIFY2(!option.isEmpty() && option == option.trimmed(), qPrintable(q.question));
        if (rightAnswerFirst)
            QVERIFY2(q.options.first() == q.correctAnswer, qPrintable(q.question));
    }
}

void TestQuizService::sampleRowsAreStoredVerbatim_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QuizQuestion>("sample");
    const auto row = [](const char *subject, QuizQuestion question) {
        QTest::addRow("%s: %s", subject, question.question.toUtf8().constData())
            << QString::fromUtf8(subject) << question;
    };
    row("Mathematics", {"What is 12 × 8?", {"96", "88", "108", "100"}, "96"});
    row("Mathematics", {"What is the square root of 81?", {"9", "8", "7", "6"}, "9"});
    row("Science", {"What planet is known as the Red Planet?", {"Mars", "Venus", "Jupiter", "Saturn"}, "Mars"});
    row("Science", {"What is the boiling point of water?", {"100°C", "0°C", "50°C", "90°C"}, "100°C"});
    row("Physics", {"What is the SI unit of force?", {"Newton", "Joule", "Watt", "Pascal"}, "Newton"});
    row("Physics", {"What is the SI unit of power?", {"Watt", "Joule", "Newton", "Pascal"}, "Watt"});
    row("Chemistry", {"What is the chemical formula for water?", {"H2O", "CO2", "O2", "NaCl"}, "H2O"});
    row("Chemistry", {"What is the pH value of pure water?", {"7", "1", "14", "0"}, "7"});
    row("Biology", {"What is the basic unit of life?", {"Cell", "Atom", "Molecule", "Organ"}, "Cell"});
    row("Biology", {"What is the powerhouse of the cell?", {"Mitochondria", "Nucleus", "Ribosome", "Chloroplast"}, "Mitochondria"});
    row("Geography", {"What is the largest continent?", {"Asia", "Africa", "Europe", "Australia"}, "Asia"});
    row("Geography", {"What is the largest ocean?", {"Pacific", "Atlantic", "Indian", "Arctic"}, "Pacific"});
    row("Computer", {"What does CPU stand for?", {"Central Processing Unit", "Computer Personal Unit", "Central Programming Unit", "Control Processing Unit"}, "Central Processing Unit"});
    row("Computer", {"Which device is used to input data into a computer?", {"Keyboard", "Monitor", "Printer", "Speaker"}, "Keyboard"});
    row("Sanskrit", {"Which is the oldest Veda?", {"Rigveda", "Samaveda", "Yajurveda", "Atharvaveda"}, "Rigveda"});
    row("Sanskrit", {"What is the meaning of “Vidya”?", {"Knowledge", "Wealth", "Power", "Peace"}, "Knowledge"});
    row("Economics", {"What is inflation?", {"Rise in prices", "Fall in prices", "Stable prices", "No change in prices"}, "Rise in prices"});
    row("Economics", {"What is monopoly?", {"Single seller", "Many sellers", "Many buyers", "No seller"}, "Single seller"});
    row("Political Science", {"What is the supreme law of India?", {"Constitution", "Parliament", "Supreme Court", "President"}, "Constitution"});
    row("Political Science", {"Who is the head of the Lok Sabha?", {"Speaker", "President", "Prime Minister", "Chief Justice"}, "Speaker"});
    row("General Knowledge", {"What is the currency of Japan?", {"Yen", "Won", "Yuan", "Ringgit"}, "Yen"});
    row("General Knowledge", {"What is the most abundant element in the universe?", {"Hydrogen", "Oxygen", "Carbon", "Helium"}, "Hydrogen"});
    row("Spoken English", {"What is the correct intonation for yes/no questions?", {"Rising", "Falling", "Flat", "None of these"}, "Rising"});
    row("Spoken English", {"Which is the most formal greeting?", {"Hey", "Hi", "Hello", "Good morning"}, "Good morning"});
}

void TestQuizService::sampleRowsAreStoredVerbatim()
{
    QFETCH(QString, subject);
    QFETCH(QuizQuestion, sample);
    QVERIFY(QuizService::getQuestionsForSubject(subject).contains(sample));
}

void TestQuizService::spokenEnglishVariesTheRightAnswersPlace()
{
    int atPosition[4] = {};
    for (const QuizQuestion &q : QuizService::getQuestionsForSubject(QStringLiteral("Spoken English")))
        ++atPosition[q.options.indexOf(q.correctAnswer)];
    QCOMPARE(atPosition[0], 25);
    QCOMPARE(atPosition[1], 0);
    QCOMPARE(atPosition[2], 3);
    QCOMPARE(atPosition[3], 2);
}

// Besides ASCII the banks use a few signs of mathematics and science; only the
// Sanskrit bank quotes words in typographic quotation marks.
void TestQuizService::textsUseOnlyTheBanksCharacters()
{
    QFETCH(QString, subject);
    QString allowed = QStringLiteral("×÷²³°π");
    if (subject == "Sanskrit")
        allowed += QStringLiteral("“”");
    for (const QuizQuestion &q : QuizService::getQuestionsForSubject(subject)) {
        const QStringList texts = QStringList(q.options) << q.question << q.correctAnswer;
        for (const QString &text : texts) {
            for (const QChar c : text) {
                const bool printableAscii = c.unicode() >= 0x20 && c.unicode() < 0x7F;
                QVERIFY2(printableAscii || allowed.contains(c), qPrintable(QStringLiteral("%1 in: %2").arg(c, text)));
            }
            if (subject == "Sanskrit")
                QVERIFY2(!text.contains(QLatin1Char('"')), qPrintable(text));
        }
    }
}

void TestQuizService::unknownNamesGiveAnEmptyList_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << QStringLiteral("mathematics");
    QTest::newRow("trailing blank") << QStringLiteral("Mathematics ");
    QTest::newRow("two blanks") << QStringLiteral("Political  Science");
    QTest::newRow("empty") << QString();
}

void TestQuizService::unknownNamesGiveAnEmptyList()
{
    QFETCH(QString, name);
    CapturedOutput output;
    QVERIFY(QuizService::getQuestionsForSubject(name).isEmpty());
    QCOMPARE(output.lines(), QStringList({
                                 "Getting questions for subject: " + name,
                                 "Warning: No questions found for subject: " + name,
                                 "Found 0 questions for " + name,
                             }));
}

void TestQuizService::knownSubjectWritesItsConsoleLines()
{
    CapturedOutput output;
    QuizService::getQuestionsForSubject(QStringLiteral("Physics"));
    QCOMPARE(output.lines(), QStringList({"Getting questions for subject: Physics", "Found 31 questions for Physics"}));
}

void TestQuizService::everyCallBuildsANewList()
{
    QList<QuizQuestion> first = QuizService::getQuestionsForSubject(QStringLiteral("Chemistry"));
    const QList<QuizQuestion> second = QuizService::getQuestionsForSubject(QStringLiteral("Chemistry"));
    QCOMPARE(first, second);
    std::reverse(first.begin(), first.end());
    first.first().options.clear();
    QCOMPARE(second, QuizService::getQuestionsForSubject(QStringLiteral("Chemistry")));
}

QTEST_GUILESS_MAIN(TestQuizService)
#include "tst_quiz_service.moc"
