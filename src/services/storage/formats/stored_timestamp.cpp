// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stored_timestamp.h"

#include <QDateTime>

using namespace std::chrono;

namespace {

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

// The zone's offset from UTC at an instant, in milliseconds.
qint64 offsetAt(const QTimeZone &zone, qint64 utcMsecs)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(utcMsecs, QTimeZone::utc());
    if (zone.isValid())
        return qint64(zone.offsetFromUtc(utc)) * 1000;
    return qint64(utc.toLocalTime().offsetFromUtc()) * 1000;
}

// The instant at which the zone's clocks show `local` (milliseconds of local
// time counted as if it were UTC).
//
//   offset before ──┐ change  ┌── offset after
//   clocks forward:   02:00 → 03:00   02:30 never shows: taken as 02:30 before, i.e. 03:30 after
//   clocks back:      03:00 → 02:00   02:30 shows twice: the first time counts
qint64 instantOf(const QTimeZone &zone, qint64 local)
{
    // Taken at the earlier offset, a time is the earlier of the two instants,
    // so where that fits there is no earlier one to look for.
    constexpr qint64 day = 24 * 3600 * 1000;
    const qint64 before = offsetAt(zone, local - day);
    const qint64 first = local - before;
    if (offsetAt(zone, first) == before)
        return first;
    const qint64 after = offsetAt(zone, local + day);
    const qint64 second = local - after;
    if (offsetAt(zone, second) == after)
        return second;
    return first; // in a gap
}

} // namespace

namespace StoredTimestamp {

const QTimeZone &localZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

QString format(Timestamp timestamp, const QTimeZone &zone)
{
    const auto milliseconds = floor<std::chrono::milliseconds>(timestamp);
    const auto microsecondsWithin = (timestamp - milliseconds).count();
    const qint64 msecs = milliseconds.time_since_epoch().count();
    const QDateTime local = zone.isValid() ? QDateTime::fromMSecsSinceEpoch(msecs, zone)
                                           : QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    QString text = local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (microsecondsWithin != 0)
        text += QStringLiteral("%1").arg(microsecondsWithin, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<Timestamp> parse(QStringView text, const QTimeZone &zone)
{
    // yyyy-MM-ddTHH:mm:ss, then optionally "." and one to six fraction digits.
    constexpr qsizetype wholeSeconds = 19;
    if (text.size() < wholeSeconds || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;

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
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, micros / 1000);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    constexpr qint64 unixEpochDay = 2440588; // the Julian day of 1970-01-01
    const qint64 local = (date.toJulianDay() - unixEpochDay) * 86'400'000 + time.msecsSinceStartOfDay();
    return Timestamp(std::chrono::milliseconds(instantOf(zone, local))) + microseconds(micros % 1000);
}

} // namespace StoredTimestamp
