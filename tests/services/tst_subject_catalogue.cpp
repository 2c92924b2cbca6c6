// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_service.h"
#include "subject_catalogue.h"

#include <QTest>

// Pins the built-in subject catalogue to a fixed table of names, icons and colours in a fixed
// order. The other tests build on that order: the shared colour is checked by index, and the
// lookup test compares with entries at given positions. The catalogue is also checked against the
// quiz service, which must have questions for each entry. Adding, moving or recolouring a subject
// means updating the table and the indexes together.
class TestSubjectCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void catalogueIsTheFixedTable();
    void onlyScienceAndGeographyShareAColour();
    void everySubjectHasQuestions_data();
    void everySubjectHasQuestions();
    void findComparesNamesExactly_data();
    void findComparesNamesExactly();
};

void TestSubjectCatalogue::catalogueIsTheFixedTable()
{
    struct Row { const char *name; const char *icon; QRgb color; };
    // Rows are matched by position, so a reordered catalogue fails even if its contents are the
    // same.
    const Row expected[] = {
        {"Mathematics", "calculate", 0xFF2196F3},
        {"Science", "science", 0xFF4CAF50},
        {"Physics", "precision_manufacturing", 0xFFFF9800},
        {"Chemistry", "biotech", 0xFF9C27B0},
        {"Biology", "medication", 0xFF009688},
        {"Computer", "computer", 0xFF3F51B5},
        {"History", "history_edu", 0xFF795548},
        {"Geography", "public", 0xFF4CAF50},
        {"Sanskrit", "menu_book", 0xFFFF5722},
        {"Economics", "attach_money", 0xFFFFC107},
        {"Political Science", "account_balance", 0xFFF44336},
        {"General Knowledge", "lightbulb", 0xFFE91E63},
        {"Spoken English", "school", 0xFF673AB7},
    };
    const QList<CatalogueEntry> &catalogue = SubjectCatalogue::builtIn();
    // A failed QCOMPARE leaves the function, so the loop below never reads past the end of
    // expected.
    QCOMPARE(catalogue.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const CatalogueEntry &entry = catalogue.at(i);
        QCOMPARE(entry.name, QString::fromLatin1(expected[i].name));
        QCOMPARE(entry.icon, QString::fromLatin1(expected[i].icon));
        QCOMPARE(entry.color.rgba(), expected[i].color);
    }
}

void TestSubjectCatalogue::onlyScienceAndGeographyShareAColour()
{
    const QList<CatalogueEntry> &catalogue = SubjectCatalogue::builtIn();
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares an entry with itself; 13
        // entries give 78 pairs.
        for (qsizetype j = i + 1; j < catalogue.size(); ++j) {
            const bool same = catalogue.at(i).color == catalogue.at(j).color;
            // Works both ways: entries 1 and 7 must share their colour (0xFF4CAF50), and any other
            // pair must differ.
            QVERIFY2(same == (i == 1 && j == 7), qPrintable(QStringLiteral("entries %1 and %2").arg(i).arg(j)));
        }
    }
}

void TestSubjectCatalogue::everySubjectHasQuestions_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueEntry &entry : SubjectCatalogue::builtIn())
        QTest::addRow("%s", qPrintable(entry.name)) << entry.name;
}

void TestSubjectCatalogue::everySubjectHasQuestions()
{
    QFETCH(QString, name);
    QVERIFY(!QuizService::getQuestionsForSubject(name).isEmpty());
}

void TestSubjectCatalogue::findComparesNamesExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // The index is the position in builtIn(), and -1 stands for a name that must not be found.
    QTest::newRow("first") << QStringLiteral("Mathematics") << 0;
    QTest::newRow("two words") << QStringLiteral("Political Science") << 10;
    QTest::newRow("last") << QStringLiteral("Spoken English") << 12;
    QTest::newRow("lower case") << QStringLiteral("mathematics") << -1;
    QTest::newRow("trailing blank") << QStringLiteral("Mathematics ") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestSubjectCatalogue::findComparesNamesExactly()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const CatalogueEntry *entry = SubjectCatalogue::find(name);
    if (index < 0)
        QCOMPARE(entry, nullptr);
    else
        QCOMPARE(entry, &SubjectCatalogue::builtIn().at(index));
}

QTEST_GUILESS_MAIN(TestSubjectCatalogue)
#include "tst_subject_catalogue.moc"
