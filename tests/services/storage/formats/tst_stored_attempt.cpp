// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempt_fixtures.h"
#include "stored_attempt.h"
#include "stored_timestamp.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <ctime>
#include <limits>

using namespace std::chrono;
using TestSupport::attempt;
using TestSupport::utc;

// An attempt as the record stores it (StoredAttempt) and the timestamps in it
// (StoredTimestamp).
class TestStoredAttempt : public QObject
{
    Q_OBJECT
private slots:
    void encodesTheStoredForm_data();
    void encodesTheStoredForm();
    void decodesWhatItEncodes_data();
    void decodesWhatItEncodes();
    void parsesTimestamps_data();
    void parsesTimestamps();
    void decodeIsStrict_data();
    void decodeIsStrict();
    void decodeIgnoresExtraMembersAndTheirOrder();
    void numbersBeyondADoubleInExtraMembersAreIgnored_data();
    void numbersBeyondADoubleInExtraMembersAreIgnored();
    void loneSurrogateEscapesReadAsReplacementCharacters();
    void localTimesReadBackInEveryZone_data();
    void localTimesReadBackInEveryZone();
    void everyWrittenTimeReadsBack_data();
    void everyWrittenTimeReadsBack();
};

// The expected texts fix the order of the members as well as their form. The instants are given in
// UTC and written as local time, which main() sets to India, five and a half hours ahead.
void TestStoredAttempt::encodesTheStoredForm_data()
{
    QTest::addColumn<QuizAttempt>("attempt");
    QTest::addColumn<QString>("text");
    // 14:05:09 in India is 08:35:09 UTC.
    QTest::addRow("six fraction digits")
        << attempt("Physics", 25, 30, utc(2025, 1, 31, 8, 35, 9, 123456), microseconds(312'700'000))
        << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.123456","timeSpent":312})";
    // Three digits suffice when no microseconds remain below the millisecond: 120000 becomes .120.
    // The 312.7 seconds spent are cut to 312.
    QTest::addRow("three fraction digits")
        << attempt("Physics", 25, 30, utc(2025, 1, 31, 8, 35, 9, 120000), microseconds(312'700'000))
        << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    // 18:30 UTC plus 5:30 is midnight, so day, month and year all move on. A whole second still
    // gets its three zeros.
    QTest::addRow("whole second, after local midnight")
        << attempt("Political Science", 0, 1, utc(2024, 12, 31, 18, 30, 0), seconds(0))
        << R"({"subject":"Political Science","score":0,"totalQuestions":1,"timestamp":"2025-01-01T00:00:00.000","timeSpent":0})";
    // One microsecond would vanish in three digits, so all six are written. 59.9 seconds are cut
    // to 59, not rounded to 60.
    QTest::addRow("one microsecond")
        << attempt("Biology", 3, 4, utc(2025, 6, 1, 0, 0, 0, 1), microseconds(59'900'000))
        << R"({"subject":"Biology","score":3,"totalQuestions":4,"timestamp":"2025-06-01T05:30:00.000001","timeSpent":59})";
    QTest::addRow("half a second is no second")
        << attempt("Biology", 3, 4, utc(2025, 6, 1, 0, 0, 0), microseconds(500'000))
        << R"({"subject":"Biology","score":3,"totalQuestions":4,"timestamp":"2025-06-01T05:30:00.000","timeSpent":0})";
    // In the raw string the backslashes are literal: the expected text holds the JSON escapes, not
    // the characters they stand for.
    QTest::addRow("quote, backslash and control character escaped")
        << attempt("A \"B\" \\ C\n", 1, 2, utc(2025, 6, 1, 0, 0, 0), seconds(5))
        << R"({"subject":"A \"B\" \\ C\n","score":1,"totalQuestions":2,"timestamp":"2025-06-01T05:30:00.000","timeSpent":5})";
}

void TestStoredAttempt::encodesTheStoredForm()
{
    QFETCH(QuizAttempt, attempt);
    QFETCH(QString, text);
    QCOMPARE(StoredAttempt::encode(attempt), text);
}

// The times spent are whole seconds here, since encoding drops the fraction and an attempt with
// 312.7 seconds would come back as 312.
void TestStoredAttempt::decodesWhatItEncodes_data()
{
    QTest::addColumn<QuizAttempt>("attempt");
    QTest::addRow("microseconds") << attempt("Physics", 25, 30, utc(2025, 1, 31, 8, 35, 9, 123456), seconds(312));
    QTest::addRow("milliseconds") << attempt("Physics", 25, 30, utc(2025, 1, 31, 8, 35, 9, 120000), seconds(312));
    // One microsecond before the epoch, a count of -1. Cutting towards zero where the time is
    // split into seconds and a fraction would go wrong here.
    QTest::addRow("before 1970") << attempt("History", 1, 2, utc(1969, 12, 31, 23, 59, 59, 999999), seconds(1));
    QTest::addRow("escapes and non-ASCII")
        << attempt(QStringLiteral("\"संस्कृतम्\" \\ \U0001F600 \t"), 7, 8, utc(2025, 3, 1, 12, 0, 0), seconds(9));
    // The extremes of 64 bits must pass exactly, which a detour through a double would not allow.
    // The score also exceeds the total, so decoding does not compare the two.
    QTest::addRow("empty subject, large numbers")
        << attempt("", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                   utc(2025, 3, 1, 12, 0, 0), seconds(std::numeric_limits<qint32>::max()));
    // The largest whole number of seconds that still fits in 64 bits as microseconds:
    // 9223372036854 times 1000000 stays below 9223372036854775807, and one second more would not.
    // The next row is its negative counterpart.
    QTest::addRow("longest time spent") << attempt("Physics", 1, 2, utc(2025, 3, 1, 12, 0, 0), seconds(9'223'372'036'854));
    QTest::addRow("shortest time spent") << attempt("Physics", 1, 2, utc(2025, 3, 1, 12, 0, 0), seconds(-9'223'372'036'854));
}

void TestStoredAttempt::decodesWhatItEncodes()
{
    QFETCH(QuizAttempt, attempt);
    QCOMPARE(StoredAttempt::decode(StoredAttempt::encode(attempt)).value, std::optional(attempt));
}

// Accepted is a local date and time with T between them and either no fraction or one of up to six
// digits. Anything else gives an empty optional instead of a best guess.
void TestStoredAttempt::parsesTimestamps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Timestamp>>("expected");
    QTest::addRow("six digits") << "2025-01-31T14:05:09.123456" << std::optional(utc(2025, 1, 31, 8, 35, 9, 123456));
    QTest::addRow("three digits") << "2025-01-31T14:05:09.120" << std::optional(utc(2025, 1, 31, 8, 35, 9, 120000));
    // The digits are a decimal fraction, not a count: .1 means 100000 microseconds.
    QTest::addRow("one digit") << "2025-01-31T14:05:09.1" << std::optional(utc(2025, 1, 31, 8, 35, 9, 100000));
    QTest::addRow("no fraction") << "2025-01-31T14:05:09" << std::optional(utc(2025, 1, 31, 8, 35, 9));
    QTest::addRow("leap day") << "2024-02-29T05:30:00.000" << std::optional(utc(2024, 2, 29, 0, 0, 0));
    QTest::addRow("empty") << "" << std::optional<Timestamp>();
    QTest::addRow("date only") << "2025-01-31" << std::optional<Timestamp>();
    QTest::addRow("space for T") << "2025-01-31 14:05:09.120" << std::optional<Timestamp>();
    // A seventh digit is refused and not rounded away, because a Timestamp row here goes no finer
    // than microseconds.
    QTest::addRow("seven digits") << "2025-01-31T14:05:09.1234567" << std::optional<Timestamp>();
    QTest::addRow("dot without digits") << "2025-01-31T14:05:09." << std::optional<Timestamp>();
    // Stored times are local and carry no zone, so a trailing Z is refused and not ignored.
    QTest::addRow("zone") << "2025-01-31T14:05:09.120Z" << std::optional<Timestamp>();
    QTest::addRow("hour 24") << "2025-01-31T24:05:09.120" << std::optional<Timestamp>();
    // An impossible date must not roll over into March.
    QTest::addRow("30 February") << "2025-02-30T14:05:09.120" << std::optional<Timestamp>();
    QTest::addRow("letter in digits") << "2025-0a-31T14:05:09.120" << std::optional<Timestamp>();
    // A common integer parser would take +20 as 20. This row and the signs in the year and the
    // hour below require that each place holds a digit.
    QTest::addRow("sign in digits") << "2025-01-31T14:05:09.+20" << std::optional<Timestamp>();
    QTest::addRow("letters for the year") << "abcd-01-31T14:05:09.120" << std::optional<Timestamp>();
    // The year is still four characters long, so checking lengths and separators alone would let
    // it through.
    QTest::addRow("sign in the year") << "-001-01-31T14:05:09.120" << std::optional<Timestamp>();
    QTest::addRow("sign in the hour") << "2025-01-31T+1:05:09.120" << std::optional<Timestamp>();
}

void TestStoredAttempt::parsesTimestamps()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Timestamp>, expected);
    QCOMPARE(StoredTimestamp::parse(text), expected);
}

// Each text differs from a valid attempt in one respect or is no JSON object at all. They must all
// be refused; none may be repaired or filled with defaults.
void TestStoredAttempt::decodeIsStrict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("not JSON") << "garbage";
    QTest::addRow("array") << R"(["Physics",25,30,"2025-01-31T14:05:09.120",312])";
    QTest::addRow("text") << R"("Physics")";
    QTest::addRow("trailing value") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312} 1)";
    // The NUL is a real character inside the string. A parser that stops at it would see a
    // complete attempt and miss what follows.
    QTest::addRow("trailing NUL and more") << QStringLiteral(R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})")
                                                  + QChar(u'\0') + "x";
    QTest::addRow("no subject") << R"({"score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("no score") << R"({"subject":"Physics","totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("no total") << R"({"subject":"Physics","score":25,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("no timestamp") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timeSpent":312})";
    QTest::addRow("no time spent") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120"})";
    // Whole in value but not written as an integer, which is enough to refuse it; the same goes
    // for 2.5e1 below.
    QTest::addRow("score 25.0") << R"({"subject":"Physics","score":25.0,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("score 2.5e1") << R"({"subject":"Physics","score":2.5e1,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("score as text") << R"({"subject":"Physics","score":"25","totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    // 2 to the power of 63, one more than a signed 64-bit integer can hold. It must not wrap round
    // or be clamped.
    QTest::addRow("score beyond 64 bits") << R"({"subject":"Physics","score":9223372036854775808,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    // Refused because it stands in a member that is used; the same number in an extra member is
    // ignored, as a later test shows.
    QTest::addRow("score 1e400") << R"({"subject":"Physics","score":1e400,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("score of 400 digits") << R"({"subject":"Physics","score":)" + QString(400, u'9')
                                                + R"(,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("total null") << R"({"subject":"Physics","score":25,"totalQuestions":null,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("time spent 312.7") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312.7})";
    QTest::addRow("subject a number") << R"({"subject":7,"score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QTest::addRow("timestamp a number") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":1738312509120,"timeSpent":312})";
    QTest::addRow("timestamp unparsable") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"yesterday","timeSpent":312})";
    QTest::addRow("letters for the year") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"abcd-01-31T14:05:09.120","timeSpent":312})";
    // One second past the longest time that decodes: as microseconds it would be
    // 9223372036855000000, above the 64-bit limit of 9223372036854775807.
    QTest::addRow("time spent beyond microseconds") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":9223372036855})";
    QTest::addRow("time spent far beyond microseconds") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":9300000000000})";
    QTest::addRow("time spent below microseconds") << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":-9223372036855})";
    // A parser that recurses for each bracket without a limit could run out of stack here. The
    // text must be refused in the ordinary way.
    QTest::addRow("nested 150000 deep") << QString(150000, u'[');
    // The brackets are balanced and sit in a member nobody reads, yet the depth alone refuses the
    // attempt.
    QTest::addRow("nested deep in an ignored member")
        << R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312,"x":)"
               + QString(150000, u'[') + QString(150000, u']') + u'}';
    QTest::addRow("lone surrogate unescaped") << QStringLiteral(R"({"subject":"Phy)") + QChar(0xDC00)
                                                       + R"(","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
}

// Runs each text through both ways of decoding: decode() returns a reason with no value, and
// decodeAll() throws.
void TestStoredAttempt::decodeIsStrict()
{
    QFETCH(QString, text);
    const Decoded<QuizAttempt> decoded = StoredAttempt::decode(text);
    QVERIFY(!decoded);
    QVERIFY2(!decoded.problem.isEmpty(), "a refused attempt says why");
    // The list holds just this one text, so the exception can come from nothing else.
    QVERIFY_THROWS_EXCEPTION(AttemptDecodeError, StoredAttempt::decodeAll({text}));
}

void TestStoredAttempt::decodeIgnoresExtraMembersAndTheirOrder()
{
    // The members stand in the reverse of the written order, with a nested object and a null among
    // them, so decoding has to go by name and not by position.
    const QString text =
        R"({"timeSpent":312,"extra":{"nested":[1,2.5,"x"]},"timestamp":"2025-01-31T14:05:09.120","totalQuestions":30,"score":25,"subject":"Physics","more":null})";
    QCOMPARE(StoredAttempt::decode(text).value,
             std::optional(attempt("Physics", 25, 30, utc(2025, 1, 31, 8, 35, 9, 120000), seconds(312))));
}

// An extra member is syntax to be stepped over, so its number need not fit in any type.
void TestStoredAttempt::numbersBeyondADoubleInExtraMembersAreIgnored_data()
{
    QTest::addColumn<QString>("number");
    QTest::addRow("1e400") << "1e400";
    // Zero in value, but its exponent alone may make a number parser report a range error.
    QTest::addRow("0e400") << "0e400";
    QTest::addRow("-1.5E+999") << "-1.5E+999";
    QTest::addRow("400 digits") << QString(400, u'9');
    QTest::addRow("in a list") << "[1e400,{\"x\":0e999}]";
}

void TestStoredAttempt::numbersBeyondADoubleInExtraMembersAreIgnored()
{
    QFETCH(QString, number);
    // The odd number stands between subject and score, so the members after it must still be found
    // once it has been skipped.
    const QString text =
        R"({"subject":"Physics","newer":)" + number
        + R"(,"score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QCOMPARE(StoredAttempt::decode(text).value,
             std::optional(attempt("Physics", 25, 30, utc(2025, 1, 31, 8, 35, 9, 120000), seconds(312))));
}

void TestStoredAttempt::loneSurrogateEscapesReadAsReplacementCharacters()
{
    const QString text =
        R"({"subject":"\ud800Phy\udc00sics\ud83d\ude00","score":25,"totalQuestions":30,"timestamp":"2025-01-31T14:05:09.120","timeSpent":312})";
    QCOMPARE(StoredAttempt::decode(text).value.value().subject, QStringLiteral("\uFFFDPhy\uFFFDsics\U0001F600"));
}

void TestStoredAttempt::localTimesReadBackInEveryZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Timestamp>("expected");
    // A time the clocks skip is taken at the offset before the change; a time
    // they show twice is the first occurrence.
    QTest::addRow("Berlin, skipped") << QByteArray("Europe/Berlin") << "2025-03-30T02:30:00.000" << utc(2025, 3, 30, 1, 30, 0);
    // The last microsecond before the jump, still one hour ahead of UTC: 01:59:59.999999 is
    // 00:59:59.999999.
    QTest::addRow("Berlin, before the gap") << QByteArray("Europe/Berlin") << "2025-03-30T01:59:59.999999"
                                            << utc(2025, 3, 30, 0, 59, 59, 999999);
    // Already two hours ahead, so 03:00 is 01:00 UTC, directly after the row above. The skipped
    // 02:30 therefore lands half an hour later than 03:00.
    QTest::addRow("Berlin, after the gap") << QByteArray("Europe/Berlin") << "2025-03-30T03:00:00.000" << utc(2025, 3, 30, 1, 0, 0);
    // First shown at two hours ahead, 00:30 UTC; the second showing, at one hour ahead, would be
    // 01:30 UTC.
    QTest::addRow("Berlin, repeated") << QByteArray("Europe/Berlin") << "2025-10-26T02:30:00.000" << utc(2025, 10, 26, 0, 30, 0);
    QTest::addRow("Berlin, after the repeat") << QByteArray("Europe/Berlin") << "2025-10-26T03:00:00.000" << utc(2025, 10, 26, 2, 0, 0);
    // The offset before the change is five hours behind, so 02:30 becomes 07:30 UTC.
    QTest::addRow("New York, skipped") << QByteArray("America/New_York") << "2025-03-09T02:30:00.000" << utc(2025, 3, 9, 7, 30, 0);
    QTest::addRow("New York, repeated") << QByteArray("America/New_York") << "2025-11-02T01:30:00.000" << utc(2025, 11, 2, 5, 30, 0);
    // The clocks here move by half an hour, so a fixed step of one hour would fail. At 10:30
    // ahead, 02:15 is 15:45 UTC on the day before.
    QTest::addRow("Lord Howe, skipped half hour") << QByteArray("Australia/Lord_Howe") << "2025-10-05T02:15:00.000"
                                                  << utc(2025, 10, 4, 15, 45, 0);
    // The first occurrence is at 11 hours ahead, giving 14:45 UTC on the day before.
    QTest::addRow("Lord Howe, repeated half hour") << QByteArray("Australia/Lord_Howe") << "2025-04-06T01:45:00.000"
                                                   << utc(2025, 4, 5, 14, 45, 0);
    QTest::addRow("Kolkata, no change") << QByteArray("Asia/Kolkata") << "2025-03-30T02:30:00.000" << utc(2025, 3, 29, 21, 0, 0);
}

void TestStoredAttempt::localTimesReadBackInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, text);
    QFETCH(Timestamp, expected);
    const QTimeZone timeZone(zone);
    // A zone missing from the system's time zone data would be invalid; stopping here keeps that
    // apart from a parsing failure.
    QVERIFY(timeZone.isValid());
    // The zone is passed in, so the result does not depend on the one main() sets.
    QCOMPARE(StoredTimestamp::parse(text, timeZone), std::optional(expected));
    // One such attempt does not make the record unreadable.
    const QString stored = R"({"subject":"Physics","score":25,"totalQuestions":30,"timestamp":")" + text + R"(","timeSpent":312})";
    QCOMPARE(StoredAttempt::decode(stored, timeZone).value.value().timestamp, expected);
}

// Each start lies less than a day before the change it is named after, so the 48 hours walked from
// it cover both sides. Kolkata has no change and serves as the plain case.
void TestStoredAttempt::everyWrittenTimeReadsBack_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<Timestamp>("from");
    QTest::addRow("Berlin, spring") << QByteArray("Europe/Berlin") << utc(2025, 3, 29, 12, 0, 0);
    QTest::addRow("Berlin, autumn") << QByteArray("Europe/Berlin") << utc(2025, 10, 25, 12, 0, 0);
    QTest::addRow("New York, spring") << QByteArray("America/New_York") << utc(2025, 3, 8, 12, 0, 0);
    QTest::addRow("New York, autumn") << QByteArray("America/New_York") << utc(2025, 11, 1, 12, 0, 0);
    QTest::addRow("Lord Howe, autumn") << QByteArray("Australia/Lord_Howe") << utc(2025, 4, 5, 0, 0, 0);
    QTest::addRow("Lord Howe, spring") << QByteArray("Australia/Lord_Howe") << utc(2025, 10, 4, 0, 0, 0);
    QTest::addRow("Kolkata") << QByteArray("Asia/Kolkata") << utc(2025, 3, 29, 12, 0, 0);
}

void TestStoredAttempt::everyWrittenTimeReadsBack()
{
    QFETCH(QByteArray, zone);
    QFETCH(Timestamp, from);
    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    // Two days around a change, every 7 minutes and some microseconds: each
    // written text reads back, to the same instant except in a repeated hour,
    // where it reads as the first occurrence, which is written the same way.
    for (Timestamp at = from; at < from + hours(48); at += minutes(7) + microseconds(1001)) {
        const QString text = StoredTimestamp::format(at, timeZone);
        const std::optional<Timestamp> read = StoredTimestamp::parse(text, timeZone);
        QVERIFY2(read.has_value(), qPrintable(text));
        // Holds in the repeated hour too: the instant read may differ from the one written, but
        // both show the same local time.
        QCOMPARE(StoredTimestamp::format(*read, timeZone), text);
        // Only an earlier instant is allowed, and by one hour at most. In Berlin the second 02:30
        // is 01:30 UTC and reads as 00:30 UTC, exactly one hour back; on Lord Howe the distance is
        // half an hour.
        QVERIFY2(*read == at || (*read < at && at - *read <= hours(1)), qPrintable(text));
    }
}

int main(int argc, char *argv[])
{
    // The tests that pass no zone rely on local time being India's. It is set before the
    // application object and the tests, and tzset() makes the C library read it, so nothing picks
    // up the machine's own zone first.
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    QCoreApplication app(argc, argv);
    TestStoredAttempt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stored_attempt.moc"
