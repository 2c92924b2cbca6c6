#include "progress_service.h"

#include "preferences_store.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>

// RapidJSON works on QString's UTF-16 text directly, keeps the members in the
// order written, and tells 25 from 25.0 (QJsonObject sorts its keys and reads
// every number as a double).
using Utf16 = rapidjson::UTF16<char16_t>;

namespace {

using namespace std::chrono;

const char16_t *utf16(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// Reads the digits text[from, from + count) as a number; -1 if any is not a digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The system's time zone, looked up once. Converting through Qt::LocalTime asks
// the C library, which checks /etc/localtime on every call: eight times slower.
const QTimeZone &localZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

bool onlyBlanksFrom(const QString &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    }
    return true;
}

[[noreturn]] void fail(const QString &text, const char *reason)
{
    throw AttemptDecodeError(std::string("Stored attempt ") + reason + ": " + text.toStdString());
}

template<typename Object>
const auto &member(const Object &object, const char16_t *name, const QString &text)
{
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd())
        fail(text, "lacks a member");
    return found->value;
}

template<typename Value>
qint64 integerMember(const Value &value, const QString &text)
{
    if (!value.IsInt64()) // a real such as 25.0 is no integer here
        fail(text, "has a member that is not an integer");
    return value.GetInt64();
}

} // namespace

QString ProgressService::formatTimestamp(Timestamp timestamp)
{
    const auto milliseconds = floor<std::chrono::milliseconds>(timestamp);
    const auto microsecondsWithin = (timestamp - milliseconds).count();
    const qint64 msecs = milliseconds.time_since_epoch().count();
    const QDateTime local = localZone().isValid() ? QDateTime::fromMSecsSinceEpoch(msecs, localZone())
                                                  : QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    QString text = local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (microsecondsWithin != 0)
        text += QStringLiteral("%1").arg(microsecondsWithin, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<Timestamp> ProgressService::parseTimestamp(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss, then optionally "." and one to six fraction digits.
    constexpr qsizetype wholeSeconds = 19;
    if (text.size() < wholeSeconds || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);

    int micros = 0;
    if (text.size() > wholeSeconds) {
        const qsizetype fractionDigits = text.size() - wholeSeconds - 1;
        if (text[wholeSeconds] != u'.' || fractionDigits < 1 || fractionDigits > 6)
            return std::nullopt;
        micros = digits(text, wholeSeconds + 1, fractionDigits);
        if (micros < 0)
            return std::nullopt;
        for (qsizetype i = fractionDigits; i < 6; ++i)
            micros *= 10;
    }
    const QTime time(hour, minute, second, micros / 1000);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local = localZone().isValid() ? QDateTime(date, time, localZone())
                                                  : QDateTime(date, time, Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    return Timestamp(std::chrono::milliseconds(local.toMSecsSinceEpoch())) + microseconds(micros % 1000);
}

QString ProgressService::encodeAttempt(const QuizAttempt &attempt)
{
    const QString timestamp = formatTimestamp(attempt.timestamp);
    rapidjson::GenericStringBuffer<Utf16> buffer;
    rapidjson::Writer<rapidjson::GenericStringBuffer<Utf16>, Utf16, Utf16> writer(buffer);
    writer.StartObject();
    writer.Key(u"subject");
    writer.String(utf16(attempt.subject), rapidjson::SizeType(attempt.subject.size()));
    writer.Key(u"score");
    writer.Int64(attempt.score);
    writer.Key(u"totalQuestions");
    writer.Int64(attempt.totalQuestions);
    writer.Key(u"timestamp");
    writer.String(utf16(timestamp), rapidjson::SizeType(timestamp.size()));
    writer.Key(u"timeSpent");
    writer.Int64(duration_cast<seconds>(attempt.timeSpent).count()); // truncates toward zero
    writer.EndObject();
    return QString(reinterpret_cast<const QChar *>(buffer.GetString()), qsizetype(buffer.GetSize() / sizeof(char16_t)));
}

namespace {

// A record names only a handful of subjects; decoding many attempts shares one
// text per subject instead of allocating one per attempt.
class SubjectNames
{
public:
    QString get(QStringView name)
    {
        for (const QString &known : std::as_const(_known)) {
            if (known == name)
                return known;
        }
        QString text = name.toString();
        if (_known.size() < 64)
            _known.append(text);
        return text;
    }

private:
    QList<QString> _known;
};

QuizAttempt decode(const QString &text, SubjectNames *names)
{
    // Small stored texts are parsed without touching the heap.
    char valueBuffer[2048];
    char stackBuffer[512];
    rapidjson::MemoryPoolAllocator<> valueAllocator(valueBuffer, sizeof valueBuffer);
    rapidjson::MemoryPoolAllocator<> stackAllocator(stackBuffer, sizeof stackBuffer);
    rapidjson::GenericDocument<Utf16, rapidjson::MemoryPoolAllocator<>, rapidjson::MemoryPoolAllocator<>> document(
        &valueAllocator, sizeof stackBuffer, &stackAllocator);
    // The stream ends at a NUL, so the parser stops after the object and the rest
    // is checked here: only blanks may follow it.
    rapidjson::GenericStringStream<Utf16> stream(utf16(text));
    document.ParseStream<rapidjson::kParseStopWhenDoneFlag>(stream);
    if (document.HasParseError() || !document.IsObject() || !onlyBlanksFrom(text, qsizetype(stream.Tell())))
        fail(text, "is not a JSON object");

    const auto &subject = member(document, u"subject", text);
    if (!subject.IsString())
        fail(text, "has a subject that is not a text");
    const auto &timestampText = member(document, u"timestamp", text);
    if (!timestampText.IsString())
        fail(text, "has a timestamp that is not a text");
    const std::optional<Timestamp> timestamp =
        ProgressService::parseTimestamp(QStringView(timestampText.GetString(), qsizetype(timestampText.GetStringLength())));
    if (!timestamp)
        fail(text, "has a timestamp that does not parse");

    QuizAttempt attempt;
    const QStringView subjectText(subject.GetString(), qsizetype(subject.GetStringLength()));
    attempt.subject = names ? names->get(subjectText) : subjectText.toString();
    attempt.score = integerMember(member(document, u"score", text), text);
    attempt.totalQuestions = integerMember(member(document, u"totalQuestions", text), text);
    attempt.timestamp = *timestamp;
    attempt.timeSpent = seconds(integerMember(member(document, u"timeSpent", text), text));
    return attempt;
}

} // namespace

QuizAttempt ProgressService::decodeAttempt(const QString &text)
{
    return decode(text, nullptr);
}

QList<QuizAttempt> ProgressService::decodeAttempts(const QStringList &texts)
{
    QList<QuizAttempt> attempts;
    attempts.reserve(texts.size());
    SubjectNames names;
    for (auto it = texts.crbegin(); it != texts.crend(); ++it)
        attempts.append(decode(*it, &names));
    // The record is appended in time, so the reversed list is usually in order
    // already and needs no sort (nor the stable sort's buffer). The stable sort
    // keeps the later saved of equal instants first.
    const auto newerFirst = [](const QuizAttempt &a, const QuizAttempt &b) { return a.timestamp > b.timestamp; };
    if (!std::is_sorted(attempts.cbegin(), attempts.cend(), newerFirst))
        std::stable_sort(attempts.begin(), attempts.end(), newerFirst);
    return attempts;
}

OverallProgress ProgressService::summarize(const QList<QuizAttempt> &attempts)
{
    OverallProgress summary;
    if (attempts.isEmpty())
        return summary;
    double percentageSum = 0.0;
    qint64 totalSeconds = 0;
    QSet<QString> subjects;
    for (const QuizAttempt &attempt : attempts) {
        // A quiz without questions cannot be finished; were one stored, it counts as 0 %.
        if (attempt.totalQuestions != 0)
            percentageSum += double(attempt.score) / double(attempt.totalQuestions) * 100.0;
        totalSeconds += duration_cast<seconds>(attempt.timeSpent).count();
        subjects.insert(attempt.subject);
    }
    summary.overallPercentage = percentageSum / double(attempts.size());
    summary.coursesCompleted = attempts.size();
    summary.totalHours = double(totalSeconds) / 3600.0;
    summary.uniqueSubjects = subjects.size();
    return summary;
}

QFuture<void> ProgressService::saveQuizAttempt(const QuizAttempt &attempt)
{
    return PreferencesStore::obtain()
        .then([attempt](PreferencesStore *store) {
            // No yield between the read and the write: saves in quick succession all stay.
            QStringList texts = store->getStringList(attemptsKey).value_or(QStringList());
            texts.append(encodeAttempt(attempt));
            return store->setStringList(attemptsKey, texts);
        })
        .unwrap();
}

QFuture<QList<QuizAttempt>> ProgressService::getQuizAttempts()
{
    return PreferencesStore::obtain().then([](PreferencesStore *store) {
        return decodeAttempts(store->getStringList(attemptsKey).value_or(QStringList()));
    });
}

QFuture<void> ProgressService::clearProgress()
{
    return PreferencesStore::obtain().then([](PreferencesStore *store) { return store->remove(attemptsKey); }).unwrap();
}

QFuture<OverallProgress> ProgressService::getOverallProgress()
{
    return getQuizAttempts().then([](const QList<QuizAttempt> &attempts) { return summarize(attempts); });
}
