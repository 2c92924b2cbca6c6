// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_export.h"

#include "atomic_file.h"

QString SetExport::writeTo(const QString &path, const QuestionSet &set, QuestionFile::Format format)
{
    const QByteArray bytes = QuestionFile::write(set, format);
    return AtomicFile::replace(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

QString SetExport::fileName(const QString &title, QuestionFile::Format format)
{
    QString name = title.simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.remove(QChar(0));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("questions");
    return name + (format == QuestionFile::Format::Csv ? QStringLiteral(".csv") : QStringLiteral(".gift"));
}
