// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_sets/question_file.h"

#include <QTest>

// Table-driven tests of how QuestionFile reads and writes GIFT text. Reading tests pass text
// through readGift and compare the questions, title and format of the result, with problemTexts
// turning the reported problems into plain strings. The rejection test embeds each bad question
// between two good ones, so it checks the reported line as well as recovery. The last two tests go
// the other way: one writes a set and reads it back, the other pins the exact text written.
// SetQuestion is declared as a metatype because it travels through the data columns.
Q_DECLARE_METATYPE(SetQuestion)

using Questions = QList<SetQuestion>;

namespace {

// The file name is part of the input: when the text gives no usable category, the title expected
// from it is "Waves", the name without its extension.
QuestionFile::Result readGift(const QString &text)
{
    return QuestionFile::read(text.toUtf8(), QStringLiteral("Waves.gift"));
}

// Keeps the order in which the problems were reported, which rejectionsNameTheirLine relies on
// when it compares by index. An empty list means the text was taken without complaint.
QStringList problemTexts(const QuestionFile::Result &result)
{
    QStringList texts;
    for (const ImportProblem &problem : result.problems)
        texts.append(problem.text());
    return texts;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so a new case needs only a new row.
class TestGiftFormat : public QObject
{
    Q_OBJECT
private slots:
    void constructsAreTaken_data();
    void constructsAreTaken();
    void rejectionsNameTheirLine_data();
    void rejectionsNameTheirLine();
    void titleComesFromTheFirstCategory_data();
    void titleComesFromTheFirstCategory();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void writesOptionsInOrderWithTheRightOneMarked();
};

void TestGiftFormat::constructsAreTaken_data()
{
    // Column names and types must match the QFETCH lines of the test; a mismatch shows only when
    // the test runs.
    QTest::addColumn<QString>("gift");
    QTest::addColumn<SetQuestion>("expected");

    const QStringList steelWaterAir{"steel", "water", "air"};
    QTest::newRow("one line") << "Sound travels fastest in {=steel ~water ~air}"
                              << SetQuestion{"Sound travels fastest in", steelWaterAir, "steel", {}};
    // Options keep the order of the source, so the right answer stays third here instead of moving
    // to the front.
    QTest::newRow("right answer last") << "Sound travels fastest in {~water ~air =steel}"
                                       << SetQuestion{"Sound travels fastest in", {"water", "air", "steel"}, "steel", {}};
    // The ::Q1:: name and both comment lines disappear, even the one inside the braces, and the
    // line break with its indentation shrinks to one blank.
    QTest::newRow("name, comments, answers over several lines")
        << "// about sound\n::Q1::Sound travels\n  fastest in {\n// the right one\n=steel\n~water\n~air\n}"
        << SetQuestion{"Sound travels fastest in", steelWaterAir, "steel", {}};
    // The folded text must appear both in the options and as the answer, because the answer is
    // held as the option's text and not as an index.
    QTest::newRow("an answer over two lines")
        << "Which is longest? {\n=a very long\n  answer\n~short\n}"
        << SetQuestion{"Which is longest?", {"a very long answer", "short"}, "a very long answer", {}};
    // Six options is the largest number accepted; the rejection rows hold the case with seven.
    QTest::newRow("six options") << "Pick one {=a ~b ~c ~d ~e ~f}"
                                 << SetQuestion{"Pick one", {"a", "b", "c", "d", "e", "f"}, "a", {}};
    // A true/false question gets the options True and False in this order, whichever of them is
    // right.
    QTest::newRow("true as T") << "The Moon orbits the Earth. {T}"
                               << SetQuestion{"The Moon orbits the Earth.", {"True", "False"}, "True", {}};
    QTest::newRow("false as FALSE, any case") << "The Sun orbits the Earth. {false}"
                                              << SetQuestion{"The Sun orbits the Earth.", {"True", "False"}, "False", {}};
    // Three feedback texts compete here. The general one after #### becomes the explanation, and
    // "Wrong." and "Right." are dropped.
    QTest::newRow("true/false with feedback") << "Water boils at 100 °C at sea level. {TRUE#Wrong.#Right.####At 1 atm.}"
                                              << SetQuestion{"Water boils at 100 °C at sea level.", {"True", "False"},
                                                             "True", "At 1 atm."};
    // Answers in the middle of a sentence leave a blank of five underscores in their place, and
    // the text after the braces still belongs to the question.
    QTest::newRow("missing word") << "The {=Sun ~Moon ~Mars} is a star."
                                  << SetQuestion{"The _____ is a star.", {"Sun", "Moon", "Mars"}, "Sun", {}};
    QTest::newRow("missing first word") << "{=Two ~Three} is the smallest prime."
                                        << SetQuestion{"_____ is the smallest prime.", {"Two", "Three"}, "Two", {}};
    QTest::newRow("general feedback") << "2 + 2? {=4 ~5 ####Count on your fingers.}"
                                      << SetQuestion{"2 + 2?", {"4", "5"}, "4", "Count on your fingers."};
    // Without general feedback, the right answer's own feedback becomes the explanation; the wrong
    // answer's "No." is not kept.
    QTest::newRow("right answer's feedback") << "2 + 2? {=4#Yes, four. ~5#No.}"
                                             << SetQuestion{"2 + 2?", {"4", "5"}, "4", "Yes, four."};
    QTest::newRow("general feedback before the answer's") << "2 + 2? {=4#Yes. ~5 ####Both hands.}"
                                                           << SetQuestion{"2 + 2?", {"4", "5"}, "4", "Both hands."};
    // An escaped markup character loses its backslash and its meaning: e\#f is one option, not an
    // option "e" with feedback "f". The sequence \n becomes a real line break.
    QTest::newRow("escapes") << R"(Is 1 \= 1\: \{yes\} \#1 \~ ok? {=a \= b ~c \{d\} ~e\#f ~g\\h ~one\ntwo ~50\%})"
                             << SetQuestion{"Is 1 = 1: {yes} #1 ~ ok?", {"a = b", "c {d}", "e#f", "g\\h", "one\ntwo", "50%"},
                                            "a = b", {}};
    // A backslash before a character that needs no escape is ordinary text, so \p, \q, \d and \x
    // all keep theirs.
    QTest::newRow("other backslashes stay") << R"(C:\path\q? {=\d ~\x})"
                                            << SetQuestion{R"(C:\path\q?)", {R"(\d)", R"(\x)"}, R"(\d)", {}};
    // The source holds 1000 backslashes, which must pair off from the left into 500. Pairing them
    // wrongly would change the count or escape the question mark.
    QTest::newRow("a run of escaped backslashes") << QString(R"(\\)").repeated(500) + "? {=a ~b}"
                                                  << SetQuestion{QString(500, '\\') + '?', {"a", "b"}, "a", {}};
    QTest::newRow("[plain] dropped") << "[plain]Is <b> a tag? {=yes ~no}"
                                     << SetQuestion{"Is <b> a tag?", {"yes", "no"}, "yes", {}};
    QTest::newRow("[markdown] kept as written") << "::M::[markdown]Is *this* bold? {=yes ~no}"
                                                << SetQuestion{"Is *this* bold?", {"yes", "no"}, "yes", {}};
    // The tag at the start of the question also governs the options and the feedback. Paragraphs
    // become line breaks, other tags vanish, entities are decoded, and the non-breaking space ends
    // up as a plain blank.
    QTest::newRow("[html] made plain")
        << "[html]<p>Is 2 &lt; 3?</p><p>Think&nbsp;&#x2013; twice.</p> {=<b>Yes</b> ~No &amp; never ####<i>Two</i> is less.}"
        << SetQuestion{"Is 2 < 3?\nThink \u2013 twice.", {"Yes", "No & never"}, "Yes", "Two is less."};
    QTest::newRow("html entities without [html] stay") << "Is &lt; a sign? {=yes ~no}"
                                                       << SetQuestion{"Is &lt; a sign?", {"yes", "no"}, "yes", {}};
    QTest::newRow("CRLF line ends") << "Sound travels\r\nfastest in {\r\n=steel\r\n~water\r\n~air\r\n}\r\n"
                                    << SetQuestion{"Sound travels fastest in", steelWaterAir, "steel", {}};
    QTest::newRow("the README's example")
        << "$CATEGORY: The Solar System\n\n::Q1:: Which planet is closest to the Sun? {\n  =Mercury\n  ~Venus\n"
           "  ~Mars\n  ####It orbits at about 0.39 times the Earth's distance.\n}\n"
        << SetQuestion{"Which planet is closest to the Sun?", {"Mercury", "Venus", "Mars"}, "Mercury",
                       "It orbits at about 0.39 times the Earth's distance."};
    // An arrow alone does not make a matching question: the ~ answer shows that this is multiple
    // choice. Compare the "matching" row below, where both answers start with = and hold an arrow.
    QTest::newRow("arrows among wrong answers are text") << "Which arrow? {=-> ~<-}"
                                                         << SetQuestion{"Which arrow?", {"->", "<-"}, "->", {}};
}

void TestGiftFormat::constructsAreTaken()
{
    QFETCH(QString, gift);
    QFETCH(SetQuestion, expected);

    const QuestionFile::Result result = readGift(gift);
    // Checked first, because QCOMPARE leaves the function on failure: a rejected question then
    // fails here rather than as a puzzling difference in the questions.
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.format, QuestionFile::Format::Gift);
    QCOMPARE(result.set.questions, Questions{expected});
}

void TestGiftFormat::rejectionsNameTheirLine_data()
{
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QStringList>("problems");

    // Each is put between two good questions, which must both be taken.
    QTest::newRow("short answer") << "Who? {=Tom =Thomas}" << QStringList{"line 3: a short-answer question"};
    // A single = answer with no ~ beside it counts as a short-answer question, not as a choice
    // with too few options.
    QTest::newRow("short answer, one answer") << "Who? {=Tom}" << QStringList{"line 3: a short-answer question"};
    QTest::newRow("numeric") << "Pi? {#3.14:0.01}" << QStringList{"line 3: a numeric question"};
    QTest::newRow("matching") << "Match {\n=cat -> meow\n=dog -> woof\n}" << QStringList{"line 3: a matching question"};
    QTest::newRow("essay") << "Write about waves. {}" << QStringList{"line 3: an essay question"};
    QTest::newRow("partial credit") << "Primes? {~%50%2 ~%50%3 ~%-100%4}"
                                    << QStringList{"line 3: partial-credit weights"};
    QTest::newRow("description") << "::Intro:: The next questions are on waves."
                                 << QStringList{"line 3: no answers in { }: a description"};
    QTest::newRow("answers without = or ~") << "Bad {a ~b}" << QStringList{"line 3: answers must each start"};
    QTest::newRow("no right answer") << "Pick {~a ~b}" << QStringList{"line 3: no right answer"};
    QTest::newRow("two right answers") << "Pick {=a =b ~c}" << QStringList{"line 3: 2 right answers"};
    QTest::newRow("the same option twice") << "Pick {=a ~b ~b}" << QStringList{"line 3: the option \"b\" is there twice"};
    QTest::newRow("an empty option") << "Pick {=a ~ ~c}" << QStringList{"line 3: option 2 is empty"};
    QTest::newRow("only one option") << "Pick {=a ~}" << QStringList{"line 3: option 2 is empty"};
    QTest::newRow("seven options") << "Pick {=a ~b ~c ~d ~e ~f ~g}" << QStringList{"line 3: 7 options; at most 6"};
    QTest::newRow("no question text") << "::Name:: {=a ~b}" << QStringList{"line 3: no question text"};
    QTest::newRow("brace not closed") << "Pick\n{=a\n~b" << QStringList{"line 4: the { is not closed"};
    QTest::newRow("a brace inside the answers") << "Pick {=a\n~{b}}" << QStringList{"line 4: a { inside the answers"};
    QTest::newRow("a } alone") << "Pick } {=a ~b}" << QStringList{"line 3: a } without a {"};
    QTest::newRow("a blank line inside the answers")
        << "Pick {\n=a\n\n~b\n}" << QStringList{"line 3: the { is not closed", "line 7: a } without a {"};
    QTest::newRow("an escaped closing brace") << "Pick {=a ~b\\}" << QStringList{"line 3: the { is not closed"};
    QTest::newRow("two answer blocks") << "Pick {=a ~b} and {=c ~d}" << QStringList{"line 3: a second answer block"};
    QTest::newRow("name not closed") << "::Name: Pick {=a ~b}" << QStringList{"line 3: the question's name"};
    QTest::newRow("the same question twice") << "Sound travels fastest in {=steel ~air}"
                                             << QStringList{"line 3: the same question as line 1"};
    QTest::newRow("a very long question") << QString(5000, 'x') + " {=a ~b}"
                                          << QStringList{"line 3: the question is 5000 characters long"};
    QTest::newRow("a very long option") << "Pick {=" + QString(1001, 'x') + " ~b}"
                                        << QStringList{"line 3: the option is 1001 characters long"};
    // Ten thousand braces must give one problem, at the first inner brace, and not one for each
    // level.
    QTest::newRow("deeply nested braces") << QString(5000, '{') + QString(5000, '}')
                                          << QStringList{"line 3: a { inside the answers"};
}

void TestGiftFormat::rejectionsNameTheirLine()
{
    QFETCH(QString, gift);
    QFETCH(QStringList, problems);

    const QuestionFile::Result result =
        readGift("Sound travels fastest in {=steel ~water ~air}\n\n" + gift + "\n\nLast? {=yes ~no}\n");
    const QStringList found = problemTexts(result);
    // The sizes are compared first so that found.at(i) stays in range in the loop.
    QCOMPARE(found.size(), problems.size());
    for (qsizetype i = 0; i < problems.size(); ++i)
        QVERIFY2(found.at(i).startsWith(problems.at(i)), qPrintable(found.at(i)));
    // Exactly the two good neighbours remain: the bad text adds no question and must not swallow
    // the one before or after it.
    QCOMPARE(result.set.questions.size(), 2);
    QCOMPARE(result.set.questions.constFirst().text, "Sound travels fastest in");
    QCOMPARE(result.set.questions.constLast().text, "Last?");
}

void TestGiftFormat::titleComesFromTheFirstCategory_data()
{
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QString>("title");

    QTest::newRow("none: the file's name") << "Q {=a ~b}" << "Waves";
    QTest::newRow("plain") << "$CATEGORY: Sound and light\n\nQ {=a ~b}" << "Sound and light";
    // The leading $course$/top/ is cut off, while slashes further on stay in the title.
    QTest::newRow("the platform's path") << "$CATEGORY: $course$/top/Physics/Waves\n\nQ {=a ~b}" << "Physics/Waves";
    // Nothing is left once the prefix is cut off, so the title falls back to the file's name.
    QTest::newRow("the platform's top alone") << "$CATEGORY: $course$/top\n\nQ {=a ~b}" << "Waves";
    QTest::newRow("first of two") << "$CATEGORY: One\n\nQ {=a ~b}\n\n$CATEGORY: Two\n\nR {=a ~b}" << "One";
    QTest::newRow("blanks run together") << "$category:   Sound   and\tlight  \n\nQ {=a ~b}" << "Sound and light";
}

void TestGiftFormat::titleComesFromTheFirstCategory()
{
    QFETCH(QString, gift);
    QFETCH(QString, title);
    const QuestionFile::Result result = readGift(gift);
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.set.title, title);
}

void TestGiftFormat::writtenTextReadsBack_data()
{
    QTest::addColumn<SetQuestion>("question");

    QTest::newRow("plain") << SetQuestion{"What is 2 + 2?", {"4", "5", "22"}, "4", "Add them."};
    // The explanation "####" is itself a feedback marker, and the options are single markup
    // characters, so each field has to be escaped when written.
    QTest::newRow("every markup character")
        << SetQuestion{"V = IR: {x} ~y #z \\ a::b?", {"=", "~", "#", "{", "}:", "\\"}, "=", "####"};
    // A raw line break would come back as a blank, as the folded rows of constructsAreTaken show,
    // so the writer has to use a form that survives reading.
    QTest::newRow("line breaks") << SetQuestion{"One\ntwo", {"a\nb", "c"}, "c", "x\ny"};
    QTest::newRow("looks like a tag, a comment, a weight")
        << SetQuestion{"[html]<b>?</b>", {"%50%a", "// b", "[plain]"}, "// b", "[markdown]x"};
    QTest::newRow("looks like a category") << SetQuestion{"$CATEGORY: x", {"T", "F"}, "T", {}};
    QTest::newRow("true and false as options") << SetQuestion{"Really?", {"True", "False"}, "False", {}};
    QTest::newRow("a blank in the text") << SetQuestion{"The _____ is a star.", {"Sun", "Moon"}, "Sun", {}};
    QTest::newRow("arrows") << SetQuestion{"a -> b?", {"c -> d", "e"}, "c -> d", {}};
    // A backslash left bare at the end of a text could take the next markup character with it, for
    // example the brace that opens the answers.
    QTest::newRow("backslash last") << SetQuestion{"Why\\", {"a\\", "b"}, "a\\", "c\\"};
}

void TestGiftFormat::writtenTextReadsBack()
{
    QFETCH(SetQuestion, question);
    const QuestionSet set{"Escapes & co: {1}", {question}};
    // Each with a question before and after, so nothing runs into its neighbours.
    QuestionSet three = set;
    three.questions.prepend({"First?", {"a", "b"}, "a", {}});
    three.questions.append({"Last?", {"a", "b"}, "b", {}});
    const QByteArray written = QuestionFile::write(three, QuestionFile::Format::Gift);
    // The name differs from the set's title, so a title lost in writing cannot be hidden by the
    // fallback to the file's name.
    const QuestionFile::Result result = QuestionFile::read(written, QStringLiteral("other.gift"));
    QCOMPARE(problemTexts(result), QStringList());
    QCOMPARE(result.set, three);
}

void TestGiftFormat::writesOptionsInOrderWithTheRightOneMarked()
{
    // The right answer stands in the middle, so a writer that put it first would fail.
    const QuestionSet set{"Sound", {{"Fastest in?", {"water", "steel", "air"}, "steel", "Stiff media."}}};
    QCOMPARE(QString::fromUtf8(QuestionFile::write(set, QuestionFile::Format::Gift)),
             "// Sound, exported by Brevia\n"
             "$CATEGORY: $course$/top/Sound\n"
             "\n"
             "Fastest in? {\n"
             "  ~water\n"
             "  =steel\n"
             "  ~air\n"
             "  ####Stiff media.\n"
             "}\n"
             "\n");
}

QTEST_GUILESS_MAIN(TestGiftFormat)
#include "tst_gift_format.moc"
