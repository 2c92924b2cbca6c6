// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/question_identity.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QuizQuestion sample()
{
    return {u"What is the SI unit of force?"_s, {u"Newton"_s, u"Joule"_s, u"Pascal"_s, u"Watt"_s}, u"Newton"_s};
}

} // namespace

class TestQuestionIdentity : public QObject
{
    Q_OBJECT
private slots:
    void keepsOrChangesIdentity_data();
    void keepsOrChangesIdentity();
    void isStable();
    void readsOnlyItsOwnHex_data();
    void readsOnlyItsOwnHex();
};

void TestQuestionIdentity::keepsOrChangesIdentity_data()
{
    QTest::addColumn<QString>("baseSubject");
    QTest::addColumn<QuizQuestion>("base");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QuizQuestion>("question");
    QTest::addColumn<bool>("same");

    const QString physics = u"Physics"_s;
    QuizQuestion question = sample();
    QTest::addRow("the same question") << physics << sample() << physics << question << true;
    std::reverse(question.options.begin(), question.options.end());
    QTest::addRow("options in another order (a reordered bank)") << physics << sample() << physics << question << true;

    question = sample();
    question.question = u"What is the SI unit of force"_s;
    QTest::addRow("corrected text: a new question") << physics << sample() << physics << question << false;
    question = sample();
    question.correctAnswer = u"Joule"_s;
    QTest::addRow("another right answer: a new question") << physics << sample() << physics << question << false;
    question = sample();
    question.options[3] = u"Ampere"_s;
    QTest::addRow("an option replaced: a new question") << physics << sample() << physics << question << false;
    QTest::addRow("the same question in another subject or set")
        << physics << sample() << u"Science"_s << sample() << false;

    // A set imported again from a file whose editor wrote é as e + U+0301.
    QuizQuestion composed{u"Caf\u00e9?"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, u"a"_s};
    QuizQuestion decomposed{u"Cafe\u0301?"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, u"a"_s};
    QTest::addRow("the same text in another Unicode form")
        << u"French"_s << composed << u"French"_s << decomposed << true;
    // Fields do not run into each other: "Physics" + "What…" is not "Physic" + "sWhat…".
    question = sample();
    question.question = u"s"_s + question.question;
    QTest::addRow("text moved from the subject to the question")
        << physics << sample() << u"Physic"_s << question << false;
}

void TestQuestionIdentity::keepsOrChangesIdentity()
{
    QFETCH(QString, baseSubject);
    QFETCH(QuizQuestion, base);
    QFETCH(QString, subject);
    QFETCH(QuizQuestion, question);
    QFETCH(bool, same);
    QCOMPARE(QuestionIdentity::of(subject, question) == QuestionIdentity::of(baseSubject, base), same);
}

// The identities in every log depend on this derivation: a change to it would
// part every question from its history. The value is SHA-256 over
// "brevia question 1" and each field with its UTF-8 length in 4 bytes, big
// endian: subject, text, right answer, then the options sorted; its first 16 bytes.
void TestQuestionIdentity::isStable()
{
    const QuestionId id = QuestionIdentity::of(u"Physics"_s, sample());
    QCOMPARE(id.toHex(), QByteArray("309c7c3905c16110165ff698b4c5e88d"));
    QCOMPARE(QuestionId::fromHex(id.toHex()), std::optional<QuestionId>(id));
}

void TestQuestionIdentity::readsOnlyItsOwnHex_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("read");
    QTest::addRow("32 lowercase digits") << QByteArray("0123456789abcdef0123456789abcdef") << true;
    QTest::addRow("uppercase") << QByteArray("0123456789ABCDEF0123456789abcdef") << false;
    QTest::addRow("31 digits") << QByteArray("0123456789abcdef0123456789abcde") << false;
    QTest::addRow("33 digits") << QByteArray("0123456789abcdef0123456789abcdef0") << false;
    QTest::addRow("a letter past f") << QByteArray("0123456789abcdef0123456789abcdeg") << false;
}

void TestQuestionIdentity::readsOnlyItsOwnHex()
{
    QFETCH(QByteArray, hex);
    QFETCH(bool, read);
    const std::optional<QuestionId> id = QuestionId::fromHex(hex);
    QCOMPARE(id.has_value(), read);
    if (id)
        QCOMPARE(id->toHex(), hex);
}

QTEST_GUILESS_MAIN(TestQuestionIdentity)
#include "tst_question_identity.moc"
