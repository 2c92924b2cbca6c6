// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stored_run.h"

#include <QTest>

using namespace std::chrono;

namespace {

// How the quiz of "Physics" takes a saved text.
enum class Reading { Usable, OtherSubject, Unusable };

} // namespace

// Makes Reading storable in QTest's data table, which addColumn and QFETCH use through the
// meta-type system. It stands outside the unnamed namespace because the macro specialises a Qt
// template.
Q_DECLARE_METATYPE(Reading)

// The unfinished quiz as it is kept under "current_quiz_state" (StoredRun),
// read for the subject "Physics". What the quiz makes of a run (its position
// checked against the questions) is tst_quiz_screen's.
class TestStoredRun : public QObject
{
    Q_OBJECT
private slots:
    void encodesTheStoredForm();
    void decodesForASubject_data();
    void decodesForASubject();
};

void TestStoredRun::encodesTheStoredForm()
{
    // Compared as exact text, so member names, their order, the absence of spaces and the time as
    // a bare count of seconds (312) are all pinned.
    QCOMPARE(StoredRun::encode({QStringLiteral("Physics"), 7, 5, seconds(312)}),
             QStringLiteral(R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})"));
    // Quote, backslash and control character escaped.
    QCOMPARE(StoredRun::encode({QStringLiteral("A \"B\" \\ C\n"), 0, 0, seconds(0)}),
             QStringLiteral("{\"subject\":\"A \\\"B\\\" \\\\ C\\n\",\"currentQuestionIndex\":0,\"score\":0,\"timeSpent\":0}"));
}

void TestStoredRun::decodesForASubject_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("index"); // of the run read, when usable
    const QString physics = R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":312})";
    QTest::newRow("written form") << physics << Reading::Usable << 7;
    QTest::newRow("members in another order, one more")
        << R"({"x":[1,{}],"timeSpent":312,"score":5,"currentQuestionIndex":7,"subject":"Physics"})" << Reading::Usable << 7;
    // decode only asks that the index is an int: -1 comes back unchanged as a usable run.
    QTest::newRow("index outside the questions is the quiz's to check")
        << R"({"subject":"Physics","currentQuestionIndex":-1,"score":5,"timeSpent":312})" << Reading::Usable << -1;
    QTest::newRow("another subject") << R"({"subject":"Chemistry","currentQuestionIndex":7,"score":5,"timeSpent":312})"
                                     << Reading::OtherSubject << 0;
    QTest::newRow("subject differs in case")
        << R"({"subject":"physics","currentQuestionIndex":7,"score":5,"timeSpent":312})" << Reading::OtherSubject << 0;
    // A subject that is no string, here 1, still counts as another subject's, not as unusable.
    QTest::newRow("subject not a string")
        << R"({"subject":1,"currentQuestionIndex":7,"score":5,"timeSpent":312})" << Reading::OtherSubject << 0;
    // Whose run it is gets decided first: the missing members and the 5.0 would make a Physics run
    // unusable, but here they don't matter.
    QTest::newRow("another subject's broken run")
        << R"({"subject":"Chemistry","score":5.0})" << Reading::OtherSubject << 0;
    QTest::newRow("not JSON") << "{subject:Physics" << Reading::Unusable << 0;
    QTest::newRow("not an object") << R"(["Physics",7,5,312])" << Reading::Unusable << 0;
    // A whole value is not enough: 5.0 is refused where 5 is taken.
    QTest::newRow("score 5.0") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5.0,"timeSpent":312})"
                               << Reading::Unusable << 0;
    QTest::newRow("time missing") << R"({"subject":"Physics","currentQuestionIndex":7,"score":5})" << Reading::Unusable << 0;
    QTest::newRow("negative score") << R"({"subject":"Physics","currentQuestionIndex":7,"score":-5,"timeSpent":312})"
                                    << Reading::Unusable << 0;
    // 2147483648 is one more than the largest 32-bit int, 2147483647, so it must be refused rather
    // than wrap to a negative index.
    QTest::newRow("index beyond an int")
        << R"({"subject":"Physics","currentQuestionIndex":2147483648,"score":5,"timeSpent":312})" << Reading::Unusable << 0;
    // The limit is what 64-bit microseconds hold, 9223372036854775807. 9223372036854 s gives
    // 9223372036854000000 and fits; one second more, in the next row, gives 9223372036855000000
    // and does not.
    QTest::newRow("time at the limit")
        << R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":9223372036854})" << Reading::Usable << 7;
    QTest::newRow("time beyond microseconds")
        << R"({"subject":"Physics","currentQuestionIndex":7,"score":5,"timeSpent":9223372036855})" << Reading::Unusable << 0;
    // Only opening brackets, so it is malformed as well as deep. Both decode and isAnotherSubjects
    // get this text and must return instead of running out of stack.
    QTest::newRow("nested 150000 deep") << QString(150000, u'[') << Reading::Unusable << 0;
}

void TestStoredRun::decodesForASubject()
{
    QFETCH(QString, text);
    QFETCH(Reading, reading);
    QFETCH(int, index);
    const QString physics = QStringLiteral("Physics");
    // Runs for each row, before ownership is known, so decode must also cope with other subjects'
    // and broken texts.
    const Decoded<SavedRun> run = StoredRun::decode(text);
    if (StoredRun::isAnotherSubjects(text, physics)) {
        QCOMPARE(Reading::OtherSubject, reading);
        return;
    }
    // An OtherSubject row that isAnotherSubjects failed to recognise ends up here and fails, since
    // neither outcome equals it.
    QCOMPARE(run ? Reading::Usable : Reading::Unusable, reading);
    if (run) {
        QCOMPARE(run->subject, physics);
        // Reached for usable runs only; the 0 in the other rows is a filler that is not compared.
        QCOMPARE(run->currentQuestionIndex, index);
        QVERIFY(run.problem.isEmpty());
    } else {
        QVERIFY2(!run.problem.isEmpty(), "a refused run says why");
    }
}

QTEST_GUILESS_MAIN(TestStoredRun)
#include "tst_stored_run.moc"
