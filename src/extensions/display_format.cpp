// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>


namespace DisplayFormat {

QString rowPercentText(qint64 score, qint64 total)
{
    if (total == 0)
        return QStringLiteral("0%");
    // In integers, so that a true half such as 7 of 40 (17.5) is not lost to a
    // binary fraction just below it; 128 bits hold 200 × score and 2 × total for
    // every stored 64-bit value, so none overflows.
    const __int128 numerator = __int128(200) * score;
    const __int128 denominator = __int128(2) * total;
    const bool negative = (numerator < 0) != (denominator < 0);
    const auto magnitudeOf = [](__int128 value) { return value < 0 ? -value : value; };
    unsigned __int128 magnitude = (magnitudeOf(numerator) + magnitudeOf(total)) / magnitudeOf(denominator);
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(magnitude % 10))));
        magnitude /= 10;
    } while (magnitude != 0);
    return (negative && digits != QLatin1String("0") ? QStringLiteral("-") : QString()) + digits + QLatin1Char('%');
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString minutesText(std::chrono::microseconds timeSpent)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timeSpent);
    return QCoreApplication::translate("DisplayFormat", "%1min").arg(minutes.count());
}

QString dateText(Timestamp timestamp)
{
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(timestamp);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(milliseconds.time_since_epoch().count(), Qt::LocalTime);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(local.date(), QStringLiteral("MMM d, yyyy"));
}

} // namespace DisplayFormat
