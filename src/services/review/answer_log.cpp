// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/answer_log.h"

#include "console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPromise>
#include <QRandomGenerator>
#include <QSet>

#include <rapidjson/document.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Keeps quiz answers as lines of JSON, one file per device, and reads the files of a folder back.
// The queued calls put their work on a pool of one thread, so appends, clears and loads run in the
// order they were handed in and report through a future. An append is encoded on the caller's
// thread; the Writer then opens the file if needed, writes the line and syncs it. Reading splits a
// file into lines and decodes them one by one, turning a bad line into a problem entry instead of
// giving up. appendNow uses the same Writer without the queue.
constexpr int maxMilliseconds = 24 * 3600 * 1000;
// The width is fixed, which lets parseTime find the fields by position; the closing Z is at index
// 23.
constexpr qsizetype timeLength = 24; // 2026-12-16T14:05:09.120Z

struct OutcomeName
{
    AnswerOutcome outcome;
    const char *name;
};
// Both encode and decode go through this table, so a name that is written is also accepted back.
// Changing a name here makes the records already stored under the old one fail to decode.
constexpr OutcomeName outcomeNames[] = {{AnswerOutcome::Right, "right"},
                                        {AnswerOutcome::Wrong, "wrong"},
                                        {AnswerOutcome::Revealed, "revealed"},
                                        {AnswerOutcome::Skipped, "skipped"}};

// Fills the field from its right end, so short values get leading zeros: 9 with width 3 becomes
// 009. Digits beyond the width are dropped. The value must not be negative and the width must not
// exceed the 20 characters of the buffer.
void appendDigits(QByteArray &out, long long value, int width)
{
    char digits[20];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

void appendTime(QByteArray &out, Timestamp at)
{
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970: one
    // millisecond before the epoch gives 1969-12-31 and 23:59:59.999.
    const auto day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> time(floor<milliseconds>(at) - day);
    appendDigits(out, int(date.year()), 4);
    out.append('-');
    appendDigits(out, unsigned(date.month()), 2);
    out.append('-');
    appendDigits(out, unsigned(date.day()), 2);
    out.append('T');
    appendDigits(out, time.hours().count(), 2);
    out.append(':');
    appendDigits(out, time.minutes().count(), 2);
    out.append(':');
    appendDigits(out, time.seconds().count(), 2);
    out.append('.');
    appendDigits(out, time.subseconds().count(), 3);
    out.append('Z');
}

// Digits text[from, from + count) as a number; -1 if one is not a digit.
int digits(const char *text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<Timestamp> parseTime(const char *text, qsizetype length)
{
    // The length is tested first because the tests after it index up to 23.
    if (length != timeLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    const int y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const int h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    const int ms = digits(text, 20, 3);
    // Hours, minutes and seconds need their upper limits here, so a leap second written as 60 is
    // refused. Three digits can't exceed 999, and month and day are left to the calendar check
    // below.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0)
        return std::nullopt;
    const year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    // Catches what the digits alone can't show, such as month 13 or 2026-02-30.
    if (!date.ok())
        return std::nullopt;
    return Timestamp(sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms));
}

// JSON text of a string, with the quotes.
void appendJsonString(QByteArray &out, const QByteArray &utf8)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : utf8) {
        // Plain char may be signed; the bytes of a non-ASCII character would then be negative and
        // be taken for control characters below.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.append('\\');
            out.append(c);
        } else if (u < 0x20) {
            out.append("\\u00");
            out.append(hex[u >> 4]);
            out.append(hex[u & 15]);
        } else {
            out.append(c);
        }
    }
    out.append('"');
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

constexpr auto fileNamePrefix = "answers-"_L1;
constexpr auto fileNameSuffix = ".jsonl"_L1;

// Decides which files read and clear touch; others in the folder are left alone. The part between
// prefix and suffix must parse as an identity in hex. The two can't overlap in a short name,
// because the suffix starts with a dot and the prefix has none, so the length passed to sliced is
// never negative.
bool isDeviceFileName(const QString &name)
{
    if (!name.startsWith(fileNamePrefix) || !name.endsWith(fileNameSuffix))
        return false;
    const QString id = name.sliced(fileNamePrefix.size(), name.size() - fileNamePrefix.size() - fileNameSuffix.size());
    return QuestionId::fromHex(id.toLatin1()).has_value();
}

// Reads one device file's records into `contents`.
void readFile(const QString &folder, const QString &name, AnswerLog::Contents &contents)
{
    QFile file(folder + u'/' + name);
    const auto problem = [&](qint64 line, const QString &what) { contents.problems.append({name, line, what}); };
    if (!file.open(QIODevice::ReadOnly)) {
        problem(0, u"not read: "_s + file.errorString());
        return;
    }
    const qint64 size = file.size();
    bool cut = false;
    if (size > AnswerLog::maxFileBytes) {
        cut = true;
        problem(0, u"longer than %1 bytes: only its last %1 bytes read"_s.arg(AnswerLog::maxFileBytes));
        if (!file.seek(size - AnswerLog::maxFileBytes)) {
            problem(0, u"not read: "_s + file.errorString());
            return;
        }
    }
    // The amount is bounded by the size taken above, so records appended to the file in the
    // meantime are not part of this read.
    const QByteArray data = file.read(std::min(size - file.pos(), AnswerLog::maxFileBytes));
    if (file.error() != QFile::NoError) {
        problem(0, u"not read: "_s + file.errorString());
        return;
    }

    const char *begin = data.constData();
    const char *const end = begin + data.size();
    if (cut) { // the first line is most likely the end of a record
        // Without a newline in the part that was read there is no whole record to keep, and the
        // loop below does not run.
        const char *newline = static_cast<const char *>(std::memchr(begin, '\n', size_t(end - begin)));
        begin = newline ? newline + 1 : end;
    }
    // Growing the list as it fills costs more than the parsing (page faults);
    // a record has at least this many bytes.
    constexpr qsizetype leastRecordBytes = 100;
    // A rough upper guess: 1000 bytes of data make room for 11 more answers.
    contents.answers.reserve(contents.answers.size() + qsizetype(end - begin) / leastRecordBytes + 1);
    QSet<QString> subjects;
    // Counts from the first line that is kept, so in a file read only from its tail the numbers do
    // not start at the top of the file.
    qint64 lineNumber = 0;
    for (const char *line = begin; line < end;) {
        ++lineNumber;
        // A record counts only once its newline is there, since encode puts that last. Text after
        // the final newline is therefore an unfinished write.
        const char *newline = static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
        if (!newline) {
            problem(lineNumber, u"the last record is torn (cut off while written) and ignored"_s);
            break;
        }
        const qsizetype length = newline - line;
        // The limit covers the whole record with its newline, which length leaves out.
        if (length + 1 > AnswerRecord::maxRecordBytes) {
            problem(lineNumber, u"longer than %1 bytes, ignored"_s.arg(AnswerRecord::maxRecordBytes));
        } else {
            AnswerRecord::Decoded decoded = AnswerRecord::decode(QByteArrayView(line, length));
            if (decoded.answer) {
                // Answers of one subject share one text for its name.
                const auto known = subjects.constFind(decoded.answer->subject);
                if (known != subjects.cend())
                    decoded.answer->subject = *known;
                else
                    subjects.insert(decoded.answer->subject);
                contents.answers.append(std::move(*decoded.answer));
            } else {
                // A bad line costs only itself; reading goes on with the next one.
                problem(lineNumber, decoded.problem + u", ignored"_s);
            }
        }
        line = newline + 1;
    }
}

// Makes the folder, 0700 whatever the umask. False, with the reason on the console, if it cannot.
bool makeFolder(const QString &folder)
{
    // mkpath makes only the parents. The folder itself is made by mkdir below, so that it starts
    // out with the narrow mode instead of being restricted afterwards.
    const QFileInfo info(folder);
    if (!QDir().mkpath(info.absolutePath())) {
        Console::writeLine(u"Answer log: could not make the folder %1"_s.arg(info.absolutePath()));
        return false;
    }
    const QByteArray path = QFile::encodeName(folder);
    // A folder that is already there is the usual case and not a failure.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        Console::writeLine(u"Answer log: could not make the folder %1: %2"_s.arg(folder, errnoText()));
        return false;
    }
    // The mode given to mkdir is narrowed by the umask and does nothing for a folder that already
    // existed, so it is set again here.
    if (::chmod(path.constData(), 0700) != 0) {
        Console::writeLine(u"Answer log: could not restrict the folder %1: %2"_s.arg(folder, errnoText()));
        return false;
    }
    return true;
}

// Creating, renaming or removing a file changes its folder, and syncing the file alone need not
// make that change last through a power cut. This is best effort: a failure is not reported.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A write may take fewer bytes than it was given: if 100 of 150 are taken, the loop goes on with
// the remaining 50. An interrupted call is repeated. On false, part of the data may already be in
// the file.
bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

} // namespace

namespace AnswerRecord {

// Builds the line by hand in a fixed order of members. Only the subject is free text and needs
// escaping; the time, the identity and the outcome names hold no character that JSON would escape.
QByteArray encode(const LoggedAnswer &answer)
{
    QByteArray out;
    out.reserve(160 + answer.subject.size());
    out.append(R"({"at":")");
    appendTime(out, answer.at);
    out.append(R"(","question":")");
    out.append(answer.question.toHex());
    out.append(R"(","subject":)");
    // Cut before the conversion, so the limit counts UTF-16 units and not bytes; one unit can take
    // up to three bytes in UTF-8.
    appendJsonString(out, answer.subject.left(maxSubjectLength).toUtf8());
    out.append(R"(,"answer":")");
    for (const OutcomeName &name : outcomeNames) {
        if (name.outcome == answer.outcome)
            out.append(name.name);
    }
    out.append('"');
    // A time of zero or less is left out, and decode takes a missing "ms" as valid. Longer times
    // are capped at the largest value decode accepts: 25 hours, 90000000 ms, are stored as
    // 86400000.
    if (answer.took > milliseconds(0)) {
        out.append(R"(,"ms":)");
        out.append(QByteArray::number(qint64(std::min<qint64>(answer.took.count(), maxMilliseconds))));
    }
    out.append("}\n");
    return out;
}

// Checks the members one after another and returns at the first that fails, with a reason that
// readFile puts into its problem list. Members it does not ask for are ignored.
Decoded decode(QByteArrayView line)
{
    // A record is small: its values and the parser's stack fit in buffers on
    // the stack, so reading a line allocates nothing from the heap.
    char valueBuffer[2 * maxRecordBytes];
    char stackBuffer[1024];
    // The pools turn to the heap once their buffer is full, so the buffer sizes decide speed and
    // not what can be parsed. Buffers and pools are declared before the document because it uses
    // them for as long as it lives.
    rapidjson::MemoryPoolAllocator<> values(valueBuffer, sizeof valueBuffer);
    rapidjson::MemoryPoolAllocator<> stack(stackBuffer, sizeof stackBuffer);

    using Pool = rapidjson::MemoryPoolAllocator<>;
    rapidjson::GenericDocument<rapidjson::UTF8<>, Pool, Pool> document(&values, sizeof stackBuffer, &stack);
    // The length is passed because the line ends in a newline, not in a null character. The flag
    // makes text that is not valid UTF-8 a parse error, so the subject converts without
    // replacement characters.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(line.data(), size_t(line.size()));
    if (document.HasParseError())
        return {std::nullopt, u"not JSON"_s};
    if (!document.IsObject())
        return {std::nullopt, u"not a JSON object"_s};

    using Value = decltype(document)::ValueType;
    // Gives null for a missing member, which lets callers test presence and type in one condition.
    // The pointer leads into the document, so the values are copied into the answer before this
    // function returns.
    const auto member = [&](const char *name) -> const Value * {
        const auto found = std::as_const(document).FindMember(name);
        return found == std::as_const(document).MemberEnd() ? nullptr : &found->value;
    };
    LoggedAnswer answer;
    const Value *at = member("at");
    if (!at || !at->IsString())
        return {std::nullopt, u"no time \"at\""_s};
    const std::optional<Timestamp> time = parseTime(at->GetString(), qsizetype(at->GetStringLength()));
    if (!time)
        return {std::nullopt, u"the time \"at\" is not a UTC time like 2026-12-16T14:05:09.120Z"_s};
    answer.at = *time;

    const Value *question = member("question");
    const std::optional<QuestionId> id =
        question && question->IsString()
            ? QuestionId::fromHex(QByteArrayView(question->GetString(), qsizetype(question->GetStringLength())))
            : std::nullopt;
    if (!id)
        return {std::nullopt, u"no question identity of 32 lowercase hex digits"_s};
    answer.question = *id;

    const Value *subject = member("subject");
    if (!subject || !subject->IsString() || subject->GetStringLength() == 0)
        return {std::nullopt, u"no subject"_s};
    answer.subject = QString::fromUtf8(subject->GetString(), qsizetype(subject->GetStringLength()));

    const Value *outcome = member("answer");
    bool known = false;
    if (outcome && outcome->IsString()) {
        for (const OutcomeName &name : outcomeNames) {
            if (outcome->GetStringLength() == std::strlen(name.name)
                && std::strcmp(outcome->GetString(), name.name) == 0) {
                answer.outcome = name.outcome;
                known = true;
            }
        }
    }
    if (!known)
        return {std::nullopt, u"\"answer\" is not right, wrong, revealed or skipped"_s};

    // The member is optional, but a bad value spoils the whole record: 1.5, "12" in quotes and -1
    // are all refused.
    if (const Value *took = member("ms")) {
        if (!took->IsInt() || took->GetInt() < 0 || took->GetInt() > maxMilliseconds)
            return {std::nullopt, u"\"ms\" is not a whole number from 0 to %1"_s.arg(maxMilliseconds)};
        answer.took = milliseconds(took->GetInt());
    }
    return {std::move(answer), {}};
}

} // namespace AnswerRecord

// The open file of this device; used by one thread at a time.
class AnswerLog::Writer
{
public:
    // Opens nothing yet. The first write does that, so a log that is only read creates no folder,
    // id or file.
    explicit Writer(Location location) : _location(std::move(location)) {}
    ~Writer()
    {
        if (_fd >= 0)
            ::close(_fd);
    }

    // Opens the file on the first call and again after a failure or a clear. True means the record
    // was written in full and synced.
    bool write(const QByteArray &record)
    {
        if (_fd < 0 && !_open())
            return false;
        // The sync is part of success: without it a record reported as kept could still be lost in
        // a power cut.
        if (!writeAll(_fd, record.constData(), size_t(record.size())) || ::fdatasync(_fd) != 0) {
            Console::writeLine(u"Answer log: could not write to %1: %2"_s.arg(deviceFile(), errnoText()));
            // Opened again next time, which ends a line this write may have torn.
            ::close(_fd);
            _fd = -1;
            return false;
        }
        return true;
    }

    // Closes this device's file and removes every device file in the folder.
    bool clear(const QString &folder)
    {
        // An unlinked file lives on while it is open, so later records would go into a file
        // without a name. With the descriptor closed, the next write makes a new file.
        if (_fd >= 0) {
            ::close(_fd);
            _fd = -1;
        }
        const QDir dir(folder);
        // No folder means nothing to remove, which counts as success.
        if (!dir.exists())
            return true;
        bool removed = true;
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (!isDeviceFileName(name))
                continue;
            if (::unlink(QFile::encodeName(dir.filePath(name)).constData()) != 0) {
                Console::writeLine(u"Answer log: could not remove %1: %2"_s.arg(dir.filePath(name), errnoText()));
                // One failure does not stop the loop; the other files are still removed, and the
                // result tells that something was left.
                removed = false;
            }
        }
        syncFolder(folder);
        return removed;
    }

    // Can be called from another thread while the writer sets the name, hence the lock. The name
    // is empty until the first open gets as far as choosing it, and clear leaves it as it is.
    QString deviceFile() const
    {
        const QMutexLocker lock(&_fileMutex);
        return _file;
    }

private:
    // This installation's id, made the first time.
    QByteArray _deviceId()
    {
        QFile file(_location.deviceIdFile);
        if (file.open(QIODevice::ReadOnly)) {
            // The stored id ends in a newline, which trimming removes before the check.
            const QByteArray id = file.read(64).trimmed();
            if (QuestionId::fromHex(id))
                return id;
            Console::writeLine(u"Answer log: the device id in %1 is damaged; a new one is made"_s.arg(file.fileName()));
        }
        // QuestionId serves here as a holder of random bytes with a hex form, so the same fromHex
        // can check the id file and the names of the device files.
        QuestionId random;
        QRandomGenerator::system()->generate(random.bytes.begin(), random.bytes.end());
        const QByteArray id = random.toHex();

        // Written whole under another name, then renamed over: never half an id.
        const QByteArray path = QFile::encodeName(_location.deviceIdFile);
        const QByteArray temporary = path + ".new";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray line = id + '\n';
        // fchmod is needed because the mode given to open is subject to the umask and has no
        // effect on a temporary file left from before. The sync comes before the rename, so that
        // the final name does not come to stand for content that is not on disk yet.
        const bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 && writeAll(fd, line.constData(), size_t(line.size()))
                             && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!written || ::rename(temporary.constData(), path.constData()) != 0) {
            Console::writeLine(u"Answer log: could not keep the device id in %1: %2"_s.arg(_location.deviceIdFile,
                                                                                            errnoText()));
            ::unlink(temporary.constData());
            // An id that could not be stored is not used. The next start would make a different
            // one, and the answers of one device would spread over several files.
            return {};
        }
        syncFolder(QFileInfo(_location.deviceIdFile).absolutePath());
        return id;
    }

    // The order matters: the id is needed for the file name, and its folder must exist before the
    // id can be stored. A failure leaves _fd at -1, so the next write tries everything again.
    bool _open()
    {
        if (!QDir().mkpath(QFileInfo(_location.deviceIdFile).absolutePath()))
            return false;
        const QByteArray id = _deviceId();
        if (id.isEmpty() || !makeFolder(_location.folder))
            return false;
        const QString name = _location.folder + u'/' + fileNamePrefix + QString::fromLatin1(id) + fileNameSuffix;
        {
            // Held only for the assignment. The mutex is not recursive, so calling deviceFile with
            // it held would block.
            const QMutexLocker lock(&_fileMutex);
            _file = name;
        }
        const QByteArray path = QFile::encodeName(name);
        // O_APPEND sends the writes to the end of the file wherever the offset stands. Read access
        // is needed for the look at the last byte below.
        _fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (_fd < 0 || ::fchmod(_fd, 0600) != 0) {
            Console::writeLine(u"Answer log: could not open %1: %2"_s.arg(name, errnoText()));
            if (_fd >= 0)
                ::close(_fd);
            _fd = -1;
            return false;
        }
        // A line torn by a kill is ended, so that the next record starts on a line of its own.
        const off_t size = ::lseek(_fd, 0, SEEK_END);
        // Starting from a newline makes an empty file, or one whose last byte can't be read, count
        // as properly ended.
        char last = '\n';
        if (size > 0 && ::pread(_fd, &last, 1, size - 1) == 1 && last != '\n' && !writeAll(_fd, "\n", 1)) {
            ::close(_fd);
            _fd = -1;
            return false;
        }
        // An empty file is most likely one just created, so its entry in the folder is synced too.
        if (size == 0)
            syncFolder(_location.folder);
        return true;
    }

    const Location _location;
    // -1 means not open. The descriptor has no lock of its own and relies on the Writer being used
    // by one thread at a time.
    int _fd = -1;
    // Guards only _file; mutable so that the const deviceFile can lock it.
    mutable QMutex _fileMutex;
    QString _file;
};

AnswerLog::Location AnswerLog::locationIn(const QString &dataFolder)
{
    // The id lies beside the answers folder and not in it, so clearing the answers keeps the id
    // and the next file gets the same name.
    return {dataFolder + u"/answers"_s, dataFolder + u"/device-id"_s};
}

// Answers come back file by file in name order, and within a file in the order they were written;
// they are not sorted by time. A missing folder gives an empty result without a problem.
AnswerLog::Contents AnswerLog::read(const QString &folder)
{
    Contents contents;
    const QDir dir(folder);
    if (!dir.exists())
        return contents;
    QStringList names;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (isDeviceFileName(name))
            names.append(name);
    }
    if (names.size() > maxFiles) {
        const QString what = u"%1 device files, only the first %2 read"_s.arg(names.size()).arg(maxFiles);
        contents.problems.append({QString(), 0, what});
        names.resize(maxFiles);
    }
    for (const QString &name : std::as_const(names))
        readFile(folder, name, contents);
    return contents;
}

void AnswerLog::report(const QList<Problem> &problems)
{
    for (const Problem &problem : problems) {
        if (problem.line > 0)
            Console::writeLine(u"Answer log %1, line %2: %3"_s.arg(problem.file).arg(problem.line).arg(problem.what));
        else
            Console::writeLine(u"Answer log %1: %2"_s.arg(problem.file, problem.what));
    }
}

// Members are initialised in the order the class declares them, so _folder has to be declared
// before _writer, whose initialiser moves the location away.
AnswerLog::AnswerLog(Location location, Clock clock)
    : _folder(location.folder), _writer(std::make_shared<Writer>(std::move(location))), _clock(std::move(clock))
{
    _thread.setMaxThreadCount(1); // one writer, records in the order handed in
}

AnswerLog::~AnswerLog()
{
    // Waits for the queued work, so records already handed in are written before the log is gone.
    _thread.waitForDone();
}

QFuture<bool> AnswerLog::append(const QuestionId &question, const QString &subject, AnswerOutcome outcome,
                                milliseconds took)
{
    // The time is taken when the answer is handed in, not when the queue gets round to writing it.
    return append(LoggedAnswer{_clock.now(), question, subject, outcome, took});
}

QFuture<bool> AnswerLog::append(const LoggedAnswer &answer)
{
    // Encoded before queueing, so the task carries finished bytes and the caller's answer need not
    // outlive this call.
    const QByteArray record = AnswerRecord::encode(answer);
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    // The task holds its own shares of the writer and the promise and does not use this object.
    // QPromise can't be copied, so a shared pointer is what lets the lambda be copied.
    _thread.start([writer = _writer, record, promise] {
        promise->addResult(writer->write(record));
        promise->finish();
    });
    return future;
}

// Takes its turn in the queue: records appended before it are removed with the files, and those
// appended after it go into a new file.
QFuture<bool> AnswerLog::clear()
{
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    _thread.start([writer = _writer, folder = _folder, promise] {
        promise->addResult(writer->clear(folder));
        promise->finish();
    });
    return future;
}

// Goes through the same queue as the appends, so the result includes the records handed in before
// it that were written successfully.
QFuture<AnswerLog::Contents> AnswerLog::load()
{
    auto promise = std::make_shared<QPromise<Contents>>();
    QFuture<Contents> future = promise->future();
    promise->start();
    _thread.start([folder = _folder, promise] {
        promise->addResult(read(folder));
        promise->finish();
    });
    return future;
}

// Writes on the calling thread and returns once the record is synced or has failed. It passes the
// queue by and the Writer does not lock its descriptor, so no queued append or clear may be
// running at the same time.
bool AnswerLog::appendNow(const LoggedAnswer &answer)
{
    return _writer->write(AnswerRecord::encode(answer));
}

QString AnswerLog::deviceFile() const
{
    return _writer->deviceFile();
}
