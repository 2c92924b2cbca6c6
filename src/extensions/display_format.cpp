#include "display_format.h"

#include <QDateTime>
#include <QLocale>

#include <cstdlib>

namespace DisplayFormat {

QString rowPercentText(qint64 score, qint64 total)
{
    if (total == 0)
        return QStringLiteral("0%");
    // In integers, so that a true half such as 7 of 40 (17.5) is not lost to a
    // binary fraction just below it.
    const qint64 numerator = 200 * score;
    const qint64 denominator = 2 * total;
    const bool negative = (numerator < 0) != (denominator < 0);
    const qint64 magnitude = (std::abs(numerator) + std::abs(total)) / std::abs(denominator);
    return QString::number(negative ? -magnitude : magnitude) + QLatin1Char('%');
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString minutesText(std::chrono::microseconds timeSpent)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timeSpent);
    return QString::number(minutes.count()) + QStringLiteral("min");
}

QString dateText(Timestamp timestamp)
{
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(timestamp);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(milliseconds.time_since_epoch().count(), Qt::LocalTime);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(local.date(), QStringLiteral("MMM d, yyyy"));
}

} // namespace DisplayFormat
