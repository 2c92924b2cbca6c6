// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captured_output.h"
#include "review/answer_log.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using TestSupport::waitFor;

// Checks the answer log from the bytes of one record up to whole folders of device files. Records
// are encoded one per line and decoded strictly; AnswerLog appends them to the file of its own
// device and reads all device files in the folder together. Tests either write a damaged file by
// hand and read it, or let a log write and then read the folder back. append(), load() and clear()
// return futures that are handled in the order of the calls, while appendNow() gives its result
// directly. Fixed ids and a clock that stands still make file names and times predictable.
Q_DECLARE_METATYPE(LoggedAnswer)

namespace {

Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0)
{
    return Timestamp(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms));
}

// The first byte alone tells two questions apart: id(0x5f) is written as 5f followed by ones only.
QuestionId id(unsigned char first)
{
    QuestionId id;
    id.bytes.fill(0x11);
    id.bytes[0] = first;
    return id;
}

// Without a duration, took is zero.
LoggedAnswer answer(unsigned char question, AnswerOutcome outcome, Timestamp at, const QString &subject = u"Physics"_s,
                    milliseconds took = {})
{
    return {at, id(question), subject, outcome, took};
}

// The encoded form carries its own newline, so records can simply be strung together into the
// contents of a file.
QByteArray record(unsigned char question, AnswerOutcome outcome = AnswerOutcome::Right)
{
    return AnswerRecord::encode(answer(question, outcome, utc(2026, 12, 16, 9, 0, 0)));
}

// A clock that stands still at a time the test sets.
struct StillClock
{
    // Shared with the clocks made from it: a test can move the time while a log is running, and a
    // clock goes on working after its StillClock is gone, as in the last test.
    std::shared_ptr<Timestamp> time = std::make_shared<Timestamp>(utc(2026, 12, 16, 14, 5, 9, 120));
    Clock clock() const
    {
        return Clock{[t = time] { return *t; }, [] { return Clock::Monotonic(0); }};
    }
};

// Gives the permission bits without the file type; -1, which equals no mode, when the file cannot
// be examined.
int modeOf(const QString &path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Ids fixed beforehand let a test name the device file before any log has written it. The order of
// the two matters where files are read together.
const QByteArray deviceA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const QByteArray deviceB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

QString deviceFileName(const QByteArray &device)
{
    return u"answers-"_s + QString::fromLatin1(device) + u".jsonl"_s;
}

// The id file lies beside the answers folder, not in it. Another idFile on the same root acts as a
// second device sharing the folder.
AnswerLog::Location location(const QTemporaryDir &root, const QString &idFile = u"device-id"_s)
{
    return {root.filePath(u"answers"_s), root.filePath(idFile)};
}

// An installation whose id was made before.
[[nodiscard]] bool keepDeviceId(const QTemporaryDir &root, const QString &idFile, const QByteArray &device)
{
    return TestSupport::writeFile(root.filePath(idFile), device + '\n');
}

QList<qint64> problemLines(const AnswerLog::Contents &contents)
{
    QList<qint64> lines;
    for (const AnswerLog::Problem &problem : contents.problems)
        lines.append(problem.line);
    return lines;
}

} // namespace

class TestAnswerLog : public QObject
{
    Q_OBJECT
private slots:
    void encodesTheStoredForm();
    void decodesWhatItEncodes_data();
    void decodesWhatItEncodes();
    void decodeIsStrict_data();
    void decodeIsStrict();
    void appendsAndReadsBack();
    void keepsOneDeviceIdPerInstallation();
    void readsPastDamage_data();
    void readsPastDamage();
    void reportsEachProblemOnce();
    void loadsAfterTheAnswersHandedIn();
    void endsATornRecordBeforeAppending();
    void readsDeviceFilesTogether();
    void clearRemovesEveryDeviceFileAndAppendsAfresh();
    void restrictsFilesWhateverTheUmask_data();
    void restrictsFilesWhateverTheUmask();
    void readsOnlyTheTailOfAnOversizedFile();
    void reportsAnAppendThatCannotBeWritten();
};

void TestAnswerLog::encodesTheStoredForm()
{
    LoggedAnswer logged = answer(0x5f, AnswerOutcome::Wrong, utc(2026, 12, 16, 14, 5, 9, 120), u"Physics"_s,
                                 milliseconds(5400));
    // Compared byte for byte: another member order or time format fails here even if decode()
    // could still read it.
    QCOMPARE(AnswerRecord::encode(logged),
             R"({"at":"2026-12-16T14:05:09.120Z","question":"5f111111111111111111111111111111",)"
             R"("subject":"Physics","answer":"wrong","ms":5400})"
             "\n");
}

void TestAnswerLog::decodesWhatItEncodes_data()
{
    QTest::addColumn<LoggedAnswer>("logged");
    const Timestamp at = utc(2026, 12, 16, 14, 5, 9, 120);
    QTest::addRow("right") << answer(1, AnswerOutcome::Right, at);
    QTest::addRow("wrong, with a duration") << answer(2, AnswerOutcome::Wrong, at, u"Physics"_s, milliseconds(1));
    QTest::addRow("revealed") << answer(3, AnswerOutcome::Revealed, at);
    QTest::addRow("skipped, at the first instant of a leap day")
        << answer(4, AnswerOutcome::Skipped, utc(2028, 2, 29, 0, 0, 0));
    // The newline must be escaped, because a raw one would split the record in two.
    QTest::addRow("a set name with quotes, backslash, newline, tab and non-Latin letters")
        << answer(5, AnswerOutcome::Right, at, u"Set \"A\" \\ 1\n\t\u0938\u0902\u0938\u094d\u0915\u0943\u0924"_s);
}

void TestAnswerLog::decodesWhatItEncodes()
{
    QFETCH(LoggedAnswer, logged);
    const QByteArray line = AnswerRecord::encode(logged);
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    // decode() takes a line without its newline.
    const AnswerRecord::Decoded decoded = AnswerRecord::decode(line.chopped(1));
    QVERIFY2(decoded.answer, qPrintable(decoded.problem));
    QCOMPARE(*decoded.answer, logged);
}

void TestAnswerLog::decodeIsStrict_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");

    const QByteArray id = R"("question":"5f111111111111111111111111111111")";
    // Builds a record that is sound apart from the part under test, so a refusal has only one
    // possible cause.
    const auto with = [&](const QByteArray &at, const QByteArray &rest) {
        return "{\"at\":\"" + at + "\"," + id + ",\"subject\":\"Physics\"," + rest + "}";
    };
    const QByteArray at = "2026-12-16T14:05:09.120Z";
    QTest::addRow("a member it does not know is ignored") << with(at, R"("answer":"right","device":7)") << true;
    QTest::addRow("ms 0 is read") << with(at, R"("answer":"right","ms":0)") << true;
    QTest::addRow("not JSON") << QByteArray("{\"at\":") << false;
    QTest::addRow("a list") << QByteArray("[1,2]") << false;
    // A sound object first is not enough; nothing may follow it on the line.
    QTest::addRow("two objects on one line") << with(at, R"("answer":"right")") + "{}" << false;
    QTest::addRow("no time") << QByteArray("{" + id + R"(,"subject":"Physics","answer":"right"})") << false;
    QTest::addRow("local time without Z") << with("2026-12-16T14:05:09.120", R"("answer":"right")") << false;
    // Well formed digit by digit, so only a check against the calendar can refuse it.
    QTest::addRow("February 30th") << with("2026-02-30T14:05:09.120Z", R"("answer":"right")") << false;
    QTest::addRow("hour 24") << with("2026-12-16T24:05:09.120Z", R"("answer":"right")") << false;
    QTest::addRow("uppercase identity")
        << QByteArray(R"({"at":"2026-12-16T14:05:09.120Z","question":"5F111111111111111111111111111111",)"
                      R"("subject":"P","answer":"right"})")
        << false;
    QTest::addRow("identity of 31 digits")
        << QByteArray(R"({"at":"2026-12-16T14:05:09.120Z","question":"5f11111111111111111111111111111",)"
                      R"("subject":"P","answer":"right"})")
        << false;
    QTest::addRow("empty subject")
        << QByteArray(R"({"at":"2026-12-16T14:05:09.120Z",)" + id + R"(,"subject":"","answer":"right"})") << false;
    QTest::addRow("unknown answer") << with(at, R"("answer":"maybe")") << false;
    // The JSON escape decodes to a real NUL; a comparison that stops there would see just "right"
    // and accept it.
    QTest::addRow("a known answer and more after a NUL") << with(at, R"("answer":"right\u0000ly")") << false;
    QTest::addRow("ms negative") << with(at, R"("answer":"right","ms":-1)") << false;
    QTest::addRow("ms not whole") << with(at, R"("answer":"right","ms":1.5)") << false;
    // A day has 24 * 60 * 60 * 1000 = 86400000 ms; this is one more.
    QTest::addRow("ms over a day") << with(at, R"("answer":"right","ms":86400001)") << false;
    // The byte 0xff occurs nowhere in valid UTF-8; it must be refused rather than replaced by a
    // substitute character.
    QTest::addRow("invalid UTF-8 in the subject")
        << QByteArray("{\"at\":\"2026-12-16T14:05:09.120Z\"," + id + ",\"subject\":\"\xff\",\"answer\":\"right\"}")
        << false;
}

void TestAnswerLog::decodeIsStrict()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    const AnswerRecord::Decoded decoded = AnswerRecord::decode(line);
    QCOMPARE(decoded.answer.has_value(), accepted);
    // Exactly one of the two is there: an answer, or a text that says why there is none.
    QCOMPARE(decoded.problem.isEmpty(), accepted);
}

void TestAnswerLog::appendsAndReadsBack()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    StillClock clock;
    {
        AnswerLog log(location(root), clock.clock());
        // The time must be taken at the call, not when the record is written: the clock moves on a
        // minute right after, before this future is waited for.
        const QFuture<bool> first = log.append(id(1), u"Physics"_s, AnswerOutcome::Wrong, milliseconds(3200));
        *clock.time += minutes(1);
        const QFuture<bool> second = log.append(id(2), u"History"_s, AnswerOutcome::Right);
        QVERIFY(waitFor(first));
        QVERIFY(waitFor(second));
        QVERIFY(first.result());
        QVERIFY(second.result());
        QCOMPARE(QFileInfo(log.deviceFile()).absolutePath(), root.filePath(u"answers"_s));
    }
    const AnswerLog::Contents contents = AnswerLog::read(root.filePath(u"answers"_s));
    QCOMPARE(contents.problems, QList<AnswerLog::Problem>());
    const Timestamp at = utc(2026, 12, 16, 14, 5, 9, 120);
    QCOMPARE(contents.answers,
             (QList<LoggedAnswer>{answer(1, AnswerOutcome::Wrong, at, u"Physics"_s, milliseconds(3200)),
                                  answer(2, AnswerOutcome::Right, at + minutes(1), u"History"_s)}));
    // A folder that does not exist reads as an empty log.
    QCOMPARE(AnswerLog::read(root.filePath(u"nothing here"_s)).answers.size(), 0);
}

void TestAnswerLog::keepsOneDeviceIdPerInstallation()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    StillClock clock;
    QString file;
    {
        AnswerLog log(location(root), clock.clock());
        QVERIFY(log.appendNow(answer(1, AnswerOutcome::Right, *clock.time)));
        file = log.deviceFile();
    }
    {
        AnswerLog log(location(root), clock.clock()); // the next start
        QVERIFY(log.appendNow(answer(2, AnswerOutcome::Right, *clock.time)));
        // The second log finds the id kept by the first and goes on with the same file.
        QCOMPARE(log.deviceFile(), file);
    }
    QCOMPARE(QDir(root.filePath(u"answers"_s)).entryList(QDir::Files).size(), 1);
    QCOMPARE(AnswerLog::read(root.filePath(u"answers"_s)).answers.size(), 2);

    // A damaged id is replaced: a new file, and the old one is still read.
    QVERIFY(TestSupport::writeFile(root.filePath(u"device-id"_s), "not an id\n"));
    AnswerLog log(location(root), clock.clock());
    QVERIFY(log.appendNow(answer(3, AnswerOutcome::Right, *clock.time)));
    QVERIFY(log.deviceFile() != file);
    // read() goes by the folder and not by the current id, so the two answers under the lost id
    // still count.
    QCOMPARE(AnswerLog::read(root.filePath(u"answers"_s)).answers.size(), 3);
}

void TestAnswerLog::readsPastDamage_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<unsigned char>>("read");      // the questions read, in order
    QTest::addColumn<QList<qint64>>("problemLines");

    const QByteArray one = record(1), two = record(2), three = record(3);
    QTest::addRow("whole") << one + two << QList<unsigned char>{1, 2} << QList<qint64>{};
    QTest::addRow("torn last record: ignored") << one + two.left(40) << QList<unsigned char>{1} << QList<qint64>{2};
    // All of the JSON is there, yet without its newline the record counts as torn: the newline is
    // what marks a record as finished.
    QTest::addRow("torn last record cut just before its newline")
        << one + two.chopped(1) << QList<unsigned char>{1} << QList<qint64>{2};
    QTest::addRow("zeros where a power cut left the last record")
        << one + QByteArray(60, '\0') << QList<unsigned char>{1} << QList<qint64>{2};
    // Starts like a record, runs into bytes from the middle of another and ends with a newline.
    // Reading picks up again at the next line, so record 3 is found.
    QTest::addRow("damaged record in the middle hides nothing")
        << one + "{\"at\":\"2026-12-1" + two.mid(16, 30) + "\n" + three << QList<unsigned char>{1, 3}
        << QList<qint64>{2};
    // 0x75 is 0x74, the final t, with its lowest bit flipped: the line is still JSON but the
    // answer is now "righu". The copy is needed because replace() changes the array in place.
    QTest::addRow("a flipped bit in a record")
        << one + QByteArray(two).replace("\"right\"", "\"rig\x68\x75\"") + three << QList<unsigned char>{1, 3}
        << QList<qint64>{2};
    // Nothing is lost, but the line is reported and counted, so later line numbers still match the
    // file.
    QTest::addRow("empty line") << one + "\n" + two << QList<unsigned char>{1, 2} << QList<qint64>{2};
    // With its newline the line is one byte over the limit; it must be skipped up to that newline
    // for record 2 to be found.
    QTest::addRow("a line over the record limit")
        << one + QByteArray(AnswerRecord::maxRecordBytes, 'x') + "\n" + two << QList<unsigned char>{1, 2}
        << QList<qint64>{2};
    // encode() shortens the subject itself, so the log never writes a record that its own reader
    // would refuse for length.
    QTest::addRow("a subject too long for a record is cut, and the record read")
        << one
               + AnswerRecord::encode(answer(2, AnswerOutcome::Right, utc(2026, 12, 16, 9, 0, 0),
                                             QString(AnswerRecord::maxRecordBytes, u'x')))
        << QList<unsigned char>{1, 2} << QList<qint64>{};
}

void TestAnswerLog::readsPastDamage()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<unsigned char>, read);
    QFETCH(QList<qint64>, problemLines);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/"_s + deviceFileName(deviceA)), contents));
    const AnswerLog::Contents found = AnswerLog::read(root.filePath(u"answers"_s));
    QList<unsigned char> questions;
    for (const LoggedAnswer &logged : found.answers)
        questions.append(logged.question.bytes[0]);
    QCOMPARE(questions, read);
    // The leading colons reach the helper, which the fetched variable of the same name hides.
    QCOMPARE(::problemLines(found), problemLines);
    for (const AnswerLog::Problem &problem : found.problems)
        QCOMPARE(problem.file, deviceFileName(deviceA));
}

void TestAnswerLog::reportsEachProblemOnce()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/"_s + deviceFileName(deviceA)),
                                   record(1) + "garbage\n" + record(2) + record(3).left(30)));
    const AnswerLog::Contents contents = AnswerLog::read(root.filePath(u"answers"_s));
    // Started after read(), so the lines caught come from report() alone.
    CapturedOutput output;
    AnswerLog::report(contents.problems);
    const QString file = deviceFileName(deviceA);
    QCOMPARE(output.lines(),
             QStringList({u"Answer log %1, line 2: not JSON, ignored"_s.arg(file),
                          u"Answer log %1, line 4: the last record is torn (cut off while written) and ignored"_s.arg(
                              file)}));
}

void TestAnswerLog::loadsAfterTheAnswersHandedIn()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    StillClock clock;
    AnswerLog log(location(root), clock.clock());
    for (unsigned char question = 1; question <= 20; ++question)
        log.append(id(question), u"Physics"_s, AnswerOutcome::Right);
    // The futures of the 20 appends were never waited for, so this passes only if load() queues
    // behind them.
    const QFuture<AnswerLog::Contents> loaded = log.load();
    QVERIFY(waitFor(loaded));
    QCOMPARE(loaded.result().answers.size(), 20);
    QCOMPARE(loaded.result().answers.last().question, id(20));
}

void TestAnswerLog::endsATornRecordBeforeAppending()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath(u"answers/"_s + deviceFileName(deviceA));
    QVERIFY(TestSupport::writeFile(path, record(1) + record(2).left(50)));
    // With this id kept, the log opens the file prepared above instead of starting one of its own.
    QVERIFY(keepDeviceId(root, u"device-id"_s, deviceA));
    StillClock clock;
    {
        AnswerLog log(location(root), clock.clock());
        const QFuture<bool> appended = log.append(id(3), u"Physics"_s, AnswerOutcome::Skipped);
        QVERIFY(waitFor(appended));
        QVERIFY(appended.result());
        QCOMPARE(log.deviceFile(), path);
    }
    const AnswerLog::Contents contents = AnswerLog::read(root.filePath(u"answers"_s));
    // The torn piece has to be closed with a newline first; otherwise the new record would run on
    // from it on the same line and be lost with it.
    QCOMPARE(contents.answers.size(), 2);
    QCOMPARE(contents.answers[0].question, id(1));
    QCOMPARE(contents.answers[1], answer(3, AnswerOutcome::Skipped, *clock.time));
    QCOMPARE(::problemLines(contents), QList<qint64>{2}); // now a damaged line, no longer the last
}

void TestAnswerLog::readsDeviceFilesTogether()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(keepDeviceId(root, u"laptop-id"_s, deviceA));
    QVERIFY(keepDeviceId(root, u"desktop-id"_s, deviceB));
    StillClock clock;
    {
        // Each log writes only to the file of its own id, so two devices can share the folder
        // without touching each other's records.
        AnswerLog laptop(location(root, u"laptop-id"_s), clock.clock());
        AnswerLog desktop(location(root, u"desktop-id"_s), clock.clock());
        QVERIFY(laptop.appendNow(answer(1, AnswerOutcome::Right, utc(2026, 12, 14, 9, 0, 0))));
        QVERIFY(desktop.appendNow(answer(1, AnswerOutcome::Wrong, utc(2026, 12, 15, 9, 0, 0))));
        QVERIFY(laptop.appendNow(answer(2, AnswerOutcome::Revealed, utc(2026, 12, 16, 9, 0, 0))));
        QVERIFY(laptop.deviceFile() != desktop.deviceFile());
    }
    // Files the log does not own are left alone.
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/notes.txt"_s), record(7)));
    // Prefix and suffix fit, but "laptop" is not a device id. Such files are passed over without a
    // problem being reported.
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/answers-laptop.jsonl"_s), record(8)));

    const AnswerLog::Contents contents = AnswerLog::read(root.filePath(u"answers"_s));
    QCOMPARE(contents.problems.size(), 0);
    // The order is by file name and then by position in the file, not by time: the laptop's answer
    // of the 16th comes before the desktop's of the 15th. Both answers to question 1 are kept.
    QCOMPARE(contents.answers,
             (QList<LoggedAnswer>{answer(1, AnswerOutcome::Right, utc(2026, 12, 14, 9, 0, 0)),
                                  answer(2, AnswerOutcome::Revealed, utc(2026, 12, 16, 9, 0, 0)),
                                  answer(1, AnswerOutcome::Wrong, utc(2026, 12, 15, 9, 0, 0))}));
}

void TestAnswerLog::clearRemovesEveryDeviceFileAndAppendsAfresh()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(keepDeviceId(root, u"device-id"_s, deviceA));
    // A file copied from another device goes too; one the log does not own stays.
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/"_s + deviceFileName(deviceB)), record(5)));
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/notes.txt"_s), record(7)));
    StillClock clock;
    AnswerLog log(location(root), clock.clock());
    log.append(id(1), u"Physics"_s, AnswerOutcome::Wrong); // handed in before the clear: removed with it
    const QFuture<bool> cleared = log.clear();
    const QFuture<bool> appended = log.append(id(2), u"History"_s, AnswerOutcome::Right);
    // Waiting for the last call is enough, as the clear before it must be done by then.
    QVERIFY(waitFor(appended));
    QVERIFY(cleared.result());
    QVERIFY(appended.result());

    const AnswerLog::Contents contents = AnswerLog::read(root.filePath(u"answers"_s));
    QCOMPARE(contents.answers, (QList<LoggedAnswer>{answer(2, AnswerOutcome::Right, *clock.time, u"History"_s)}));
    // The own device file is back with only the later answer, under the same id; the copied one is
    // gone.
    QCOMPARE(QDir(root.filePath(u"answers"_s)).entryList(QDir::Files, QDir::Name),
             (QStringList{deviceFileName(deviceA), u"notes.txt"_s}));
    QFile idFile(root.filePath(u"device-id"_s));
    QVERIFY(idFile.open(QIODevice::ReadOnly));
    // Clearing removes answers, not the identity of the installation.
    QCOMPARE(idFile.readAll(), deviceA + '\n');
}

void TestAnswerLog::restrictsFilesWhateverTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addRow("umask 000") << 0;
    QTest::addRow("umask 022") << 022;
    // A newly created file would get no permissions at all under this mask, and under 000 it would
    // lose none, so the right modes come out only if the log sets them explicitly.
    QTest::addRow("umask 777") << 0777;
}

void TestAnswerLog::restrictsFilesWhateverTheUmask()
{
    QFETCH(int, mask);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The mask belongs to the whole process. It is put back before the first check, because a
    // failing QVERIFY leaves the function and would pass the mask on to later tests.
    const mode_t saved = ::umask(mode_t(mask));
    bool appended = false;
    QString file;
    {
        // The answer brings its own time, so a default Clock will do here.
        AnswerLog log(location(root), Clock{});
        appended = log.appendNow(answer(1, AnswerOutcome::Right, utc(2026, 12, 16, 9, 0, 0)));
        file = log.deviceFile();
    }
    ::umask(saved);
    QVERIFY(appended);
    // The folder needs the execute bit to be entered; the files need only read and write for their
    // owner.
    QCOMPARE(modeOf(root.filePath(u"answers"_s)), 0700);
    QCOMPARE(modeOf(file), 0600);
    QCOMPARE(modeOf(root.filePath(u"device-id"_s)), 0600);
}

void TestAnswerLog::readsOnlyTheTailOfAnOversizedFile()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QByteArray first = record(1);
    const QByteArray filler = record(2);
    const QByteArray last = record(3);
    // The division rounds down, so one more record puts the fillers alone over the limit. With a
    // limit of 1000 and records of 130 bytes it would be 7 + 1 = 8, or 1040 bytes.
    const qsizetype fillers = AnswerLog::maxFileBytes / filler.size() + 1;
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers/"_s + deviceFileName(deviceA)),
                                   first + filler.repeated(fillers) + last));

    const AnswerLog::Contents contents = AnswerLog::read(root.filePath(u"answers"_s));
    QVERIFY(!contents.answers.isEmpty());
    // Record 1 lies before the part that is read. What the cut leaves of a filler must not turn up
    // as an answer.
    QCOMPARE(contents.answers.first().question, id(2));
    QCOMPARE(contents.answers.last().question, id(3));
    QVERIFY(contents.answers.size() < fillers);
    QCOMPARE(::problemLines(contents), QList<qint64>{0});
}

void TestAnswerLog::reportsAnAppendThatCannotBeWritten()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // A plain file in the folder's place stops the log whatever the rights of the user running the
    // test, which a folder without write permission would not do for root.
    QVERIFY(TestSupport::writeFile(root.filePath(u"answers"_s), "a file where the folder should be"));
    AnswerLog log(location(root), StillClock().clock());
    const QFuture<bool> appended = log.append(id(1), u"Physics"_s, AnswerOutcome::Right);
    QVERIFY(waitFor(appended));
    // The failure arrives as the future's result, so a caller that ignores the future does not
    // learn of it there.
    QVERIFY(!appended.result());
}

QTEST_GUILESS_MAIN(TestAnswerLog)
#include "tst_answer_log.moc"
