// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_aside.h"

#include <QDateTime>
#include <QFileInfo>

namespace SetAside {

// Builds the name from the stem and the local time to the second, then tries "-2", "-3" and so on
// while the name exists; nothing is created or reserved.
QString freeName(const QString &stem)
{
    const QString dated = stem + QStringLiteral(".broken-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    QString name = dated;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dated + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace SetAside
