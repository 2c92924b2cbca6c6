// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timestamp.h"

#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

// A timestamp as the record stores it: local time without a zone,
// "2025-01-31T14:05:09.120", with three more digits only when the microseconds
// within the millisecond are not zero ("2025-01-31T14:05:09.123456").
namespace StoredTimestamp {

// The system's time zone, looked up once. Converting through Qt::LocalTime asks
// the C library, which checks /etc/localtime on every call: eight times slower.
const QTimeZone &localZone();

[[nodiscard]] QString format(Timestamp timestamp, const QTimeZone &zone = localZone());

// Reads both forms above (and one to six fraction digits); none if any digit
// position holds something else or the date or time does not exist. Every
// local time reads back, also one the zone skips or repeats: a skipped time
// (a gap when the clocks go forward) is taken at the offset in force before
// the change, which puts it as far after the change as it lies in the gap; a
// repeated time is its first occurrence.
[[nodiscard]] std::optional<Timestamp> parse(QStringView text, const QTimeZone &zone = localZone());

} // namespace StoredTimestamp
