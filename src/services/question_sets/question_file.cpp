// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_file.h"

#include "question_sets/aiken_format.h"
#include "question_sets/csv_format.h"
#include "question_sets/gift_format.h"
#include "question_sets/question_draft.h"
#include "question_sets/text_decoding.h"
#include "question_sets/text_lines.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString baseName(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

std::optional<QuestionFile::Format> formatOfName(const QString &fileName)
{
    using QuestionFile::Format;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (suffix == QLatin1String("aiken"))
        return Format::Aiken;
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv"))
        return Format::Csv;
    return std::nullopt;
}

std::optional<QuestionFile::Format> formatOfText(QStringView text)
{
    using QuestionFile::Format;
    // A GIFT file has no "ANSWER: B" line of its own; an Aiken file may well
    // have a brace in a question.
    if (AikenFormat::looksLikeAiken(text))
        return Format::Aiken;
    if (CsvFormat::looksLikeCsv(text))
        return Format::Csv;
    if (text.contains(QLatin1Char('{')))
        return Format::Gift;
    return std::nullopt;
}

QuestionFile::Result refused(const QString &fileName, ImportProblem problem)
{
    QuestionFile::Result result;
    result.set.title = QuestionValidation::normalisedTitle(baseName(fileName));
    result.problems.append(std::move(problem));
    return result;
}

QuestionFile::Result readAs(const QByteArray &bytes, const QString &fileName,
                            std::optional<QuestionFile::Format> format)
{
    using QuestionFile::Format;
    if (bytes.size() > QuestionFile::maxBytes)
        return refused(fileName, QuestionFile::tooLarge(bytes.size()));
    ImportProblem problem;
    const std::optional<QString> text = TextDecoding::decode(bytes, problem);
    if (!text)
        return refused(fileName, problem);
    if (TextLines::isBlank(*text))
        return refused(fileName, {0, ImportProblem::tr("the file is empty")});
    if (!format)
        format = formatOfText(*text);
    if (!format)
        return refused(fileName, {0, ImportProblem::tr("no questions found: this is neither GIFT (Question {=right "
                                                       "~wrong}), Aiken (A. option … ANSWER: A) nor CSV with a "
                                                       "header row (question,option 1,option 2,answer)")});

    DraftSet drafts;
    switch (*format) {
    case Format::Gift:
        drafts = GiftFormat::read(*text);
        break;
    case Format::Aiken:
        drafts = AikenFormat::read(*text);
        break;
    case Format::Csv:
        drafts = CsvFormat::read(*text);
        break;
    }
    QuestionFile::Result result;
    result.format = format;
    result.set = QuestionValidation::validate(std::move(drafts), baseName(fileName), result.problems);
    if (result.set.questions.isEmpty() && result.problems.isEmpty())
        result.problems.append({0, ImportProblem::tr("no questions found")});
    return result;
}

} // namespace

ImportProblem QuestionFile::tooLarge(qint64 bytes)
{
    return {0, ImportProblem::tr("the file is %1 MiB; at most %2 MiB are read")
                   .arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
                   .arg(maxBytes / (1024 * 1024))};
}

QuestionFile::Result QuestionFile::read(const QByteArray &bytes, const QString &fileName)
{
    return readAs(bytes, fileName, formatOfName(fileName));
}

QuestionFile::Result QuestionFile::readFile(const QString &path)
{
    QFile file;
    const auto unread = [&path](ImportProblem problem) {
        Result result = refused(path, std::move(problem));
        result.unread = true;
        return result;
    };
    const auto cannotRead = [&] {
        return unread({0, ImportProblem::tr("cannot be read: %1").arg(file.errorString())});
    };
    // Opened without waiting, and taken only when it is a regular file: a named
    // pipe would hold the reader until something writes into it, and a device
    // need never end.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return unread({0, ImportProblem::tr("cannot be read: %1").arg(qt_error_string(errno))});
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return unread({0, ImportProblem::tr("cannot be read: not a regular file")});
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return cannotRead();
    }
    if (file.size() > maxBytes)
        return unread(tooLarge(file.size()));
    // One byte past the limit is enough to refuse a file that grew meanwhile.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return cannotRead();
    if (bytes.size() > maxBytes)
        return unread(tooLarge(bytes.size()));
    return read(bytes, path);
}

QuestionFile::Result QuestionFile::read(const QByteArray &bytes, const QString &fileName, Format format)
{
    return readAs(bytes, fileName, format);
}

QByteArray QuestionFile::write(const QuestionSet &set, Format format)
{
    if (format == Format::Csv)
        return QByteArray("\xEF\xBB\xBF") + CsvFormat::write(set).toUtf8();
    return GiftFormat::write(set).toUtf8();
}

QString QuestionFile::formatName(Format format)
{
    switch (format) {
    case Format::Gift:
        return QStringLiteral("GIFT");
    case Format::Aiken:
        return QStringLiteral("Aiken");
    case Format::Csv:
        return QStringLiteral("CSV");
    }
    return {};
}
