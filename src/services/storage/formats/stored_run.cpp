// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stored_run.h"

#include "json_members.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>

namespace {

// The order must match memberNames, since the same numbers index the names and the reader's
// integers.
enum Member { Subject, Index, Score, TimeSpent, MemberCount };
constexpr std::array<std::u16string_view, MemberCount> memberNames{u"subject", u"currentQuestionIndex", u"score",
                                                                   u"timeSpent"};

// Keeps only members of the wanted type. One of another type leaves its optional empty, just as a
// missing one does, so both are refused with the same words.
class RunReader : public JsonText::ObjectMembers<RunReader, MemberCount>
{
public:
    RunReader() : ObjectMembers(memberNames) {}

    void onString(int member, QStringView text)
    {
        if (member == Subject)
            subject = text.toString();
    }
    // An integer subject is dropped, so that decode() finds no subject rather than a number in its
    // place.
    void onInteger(int member, qint64 value)
    {
        if (member != Subject)
            integers[member] = value;
    }
    void onOther(int) {}

    std::optional<QString> subject;
    std::array<std::optional<qint64>, MemberCount> integers{};
};

// Needs a reader whose subject is set, because it is dereferenced at the end; decode() checks that
// first.
Decoded<SavedRun> usable(const RunReader &reader)
{
    const auto &index = reader.integers[Index];
    const auto &score = reader.integers[Score];
    const auto &time = reader.integers[TimeSpent];
    if (!index || !score || !time)
        return Decoded<SavedRun>::refused(QStringLiteral("lacks an integer member"));
    // The index is compared as 64 bits before the cast, so 3000000000 is refused instead of
    // turning into another int. A negative index passes here, while a negative score or time does
    // not.
    if (*index < std::numeric_limits<int>::min() || *index > std::numeric_limits<int>::max() || *score < 0
        || *time < 0 || *time > JsonText::maxStoredSeconds)
        return Decoded<SavedRun>::refused(QStringLiteral("has a member out of range"));
    return {SavedRun{*reader.subject, int(*index), *score, std::chrono::seconds(*time)}};
}

} // namespace

namespace StoredRun {

QString encode(const SavedRun &run)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The bytes need a variable of their own, as the writer is given a pointer into them. The
    // length goes along, so a NUL inside the subject does not end it.
    const QByteArray subject = run.subject.toUtf8();
    writer.StartObject();
    writer.Key("subject");
    writer.String(subject.constData(), rapidjson::SizeType(subject.size()));
    writer.Key("currentQuestionIndex");
    writer.Int(run.currentQuestionIndex);
    writer.Key("score");
    writer.Int64(run.score);
    writer.Key("timeSpent");
    writer.Int64(run.timeSpent.count());
    writer.EndObject();
    return QString::fromUtf8(buffer.GetString(), qsizetype(buffer.GetSize()));
}

Decoded<SavedRun> decode(const QString &text)
{
    RunReader reader;
    if (!JsonText::parseText(text, reader))
        return Decoded<SavedRun>::refused(QStringLiteral("is not a JSON object"));
    if (!reader.subject)
        return Decoded<SavedRun>::refused(QStringLiteral("has no subject"));
    return usable(reader);
}

// An empty optional differs from every text, so `{}` is another subject's for "Physics", as is a
// run of "Biology". A text that is no JSON object gives false whatever the subject.
bool isAnotherSubjects(const QString &text, const QString &subject)
{
    RunReader reader;
    return JsonText::parseText(text, reader) && reader.subject != subject;
}

} // namespace StoredRun
