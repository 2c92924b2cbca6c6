// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stored_attempt.h"

#include "json_members.h"
#include "stored_timestamp.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>

using namespace std::chrono;
using JsonText::Utf16;

namespace {

// The pointer leads into the text's own buffer, so the text must outlive its use unchanged.
const char16_t *utf16(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}


// A record names only a handful of subjects; decoding many attempts shares one
// text per subject instead of allocating one per attempt.
class SubjectNames
{
public:
    // Returning a known name copies only a reference to its characters, since QString shares them
    // until one side is changed.
    QString get(QStringView name)
    {
        for (const QString &known : std::as_const(_known)) {
            if (known == name)
                return known;
        }
        QString text = name.toString();
        // The cap bounds the linear search above. From the 65th different name on, a text is still
        // returned correctly but no longer shared.
        if (_known.size() < 64)
            _known.append(text);
        return text;
    }

private:
    QList<QString> _known;
};

// The enumerators index memberNames as well as the reader's arrays, so both lists must keep one
// order, with MemberCount last.
enum Member { Subject, Score, TotalQuestions, TimestampMember, TimeSpent, MemberCount };
constexpr std::array<std::u16string_view, MemberCount> memberNames{u"subject", u"score", u"totalQuestions",
                                                                   u"timestamp", u"timeSpent"};

// Collects what the parser reports and judges nothing while it does: the callbacks note the kind
// and value of each member, and attempt() decides once the whole text has been parsed.
class AttemptReader : public JsonText::ObjectMembers<AttemptReader, MemberCount>
{
public:
    // `names` may be null, and then each subject gets its own text. The zone is held by reference
    // and must outlive the reader.
    AttemptReader(SubjectNames *names, const QTimeZone &zone)
        : ObjectMembers(memberNames), _names(names), _zone(zone)
    {
    }

    // A text under an integer member leaves only its kind behind, which is enough for attempt() to
    // refuse it. A timestamp that does not parse leaves `_timestamp` empty, which attempt() tells
    // apart from one of the wrong type.
    void onString(int member, QStringView text)
    {
        _kinds[member] = Kind::String;
        if (member == Subject)
            _subject = _names ? _names->get(text) : text.toString();
        else if (member == TimestampMember)
            _timestamp = StoredTimestamp::parse(text, _zone);
    }
    void onInteger(int member, qint64 value)
    {
        _kinds[member] = Kind::Integer;
        _integers[member] = value;
    }
    void onOther(int member) { _kinds[member] = Kind::Other; }

    // The checks run from missing members over wrong types to bad values, so the problem names the
    // most basic fault. Building the attempt relies on all of them: `_timestamp` is dereferenced
    // and the integers are read without another look.
    Decoded<QuizAttempt> attempt() const
    {
        using Result = Decoded<QuizAttempt>;
        for (int member = 0; member < MemberCount; ++member) {
            if (_kinds[member] == Kind::Missing)
                return Result::refused(QStringLiteral("lacks a member"));
        }
        if (_kinds[Subject] != Kind::String)
            return Result::refused(QStringLiteral("has a subject that is not a text"));
        for (const int member : {Score, TotalQuestions, TimeSpent}) {
            if (_kinds[member] != Kind::Integer)
                return Result::refused(QStringLiteral("has a member that is not an integer"));
        }
        if (_kinds[TimestampMember] != Kind::String)
            return Result::refused(QStringLiteral("has a timestamp that is not a text"));
        if (!_timestamp)
            return Result::refused(QStringLiteral("has a timestamp that does not parse"));
        const qint64 timeSpent = _integers[TimeSpent];
        // Checked while still a plain count of seconds, because turning too large a count into
        // microseconds would overflow. A negative time within the same bound is accepted, unlike
        // in a stored run.
        if (timeSpent > JsonText::maxStoredSeconds || timeSpent < -JsonText::maxStoredSeconds)
            return Result::refused(QStringLiteral("has a time spent out of range"));
        return {QuizAttempt{_subject, _integers[Score], _integers[TotalQuestions], *_timestamp, seconds(timeSpent)}};
    }

private:
    enum class Kind { Missing, String, Integer, Other };

    SubjectNames *_names;
    const QTimeZone &_zone;
    // Value-initialised to zero, which is Kind::Missing; that enumerator must stay first, or
    // members that never came would count as present.
    std::array<Kind, MemberCount> _kinds{};
    std::array<qint64, MemberCount> _integers{};
    QString _subject;
    std::optional<Timestamp> _timestamp;
};

// Each text gets a fresh reader, so no member of one attempt can fill a gap in the next. Only the
// subject names carry over.
Decoded<QuizAttempt> decodeWith(const QString &text, SubjectNames *names, const QTimeZone &zone)
{
    AttemptReader reader(names, zone);
    if (!JsonText::parseText(text, reader))
        return Decoded<QuizAttempt>::refused(QStringLiteral("is not a JSON object"));
    return reader.attempt();
}

} // namespace

namespace StoredAttempt {

QString encode(const QuizAttempt &attempt)
{
    // Kept in a variable because the writer below takes a pointer into it.
    const QString timestamp = StoredTimestamp::format(attempt.timestamp);
    rapidjson::GenericStringBuffer<Utf16> buffer;
    // Source and target are both UTF-16, so the texts go through without a conversion to UTF-8 and
    // back.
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
    // GetSize() counts bytes, and QString wants UTF-16 units: 200 bytes are 100 units.
    return QString(reinterpret_cast<const QChar *>(buffer.GetString()), qsizetype(buffer.GetSize() / sizeof(char16_t)));
}

Decoded<QuizAttempt> decode(const QString &text, const QTimeZone &zone)
{
    return decodeWith(text, nullptr, zone);
}

QList<QuizAttempt> decodeAll(const QStringList &texts)
{
    QList<QuizAttempt> attempts;
    attempts.reserve(texts.size());
    SubjectNames names;
    for (const QString &text : texts) {
        Decoded<QuizAttempt> attempt = decodeWith(text, &names, StoredTimestamp::localZone());
        // The message joins up as "Stored attempt lacks a member: {…}". One bad text fails the
        // whole call, and the attempts decoded before it are dropped with it.
        if (!attempt)
            throw AttemptDecodeError("Stored attempt " + attempt.problem.toStdString() + ": " + text.toStdString());
        attempts.append(*std::move(attempt));
    }
    return attempts;
}

} // namespace StoredAttempt
