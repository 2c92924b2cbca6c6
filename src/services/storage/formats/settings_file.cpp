// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_file.h"

#include <cmath>

namespace SettingsFile {

namespace {

using PreferencesFile::RawJson;

// Puts a stored value into words for a problem line. Raw JSON is quoted but cut to its first 40
// bytes, so that a large object cannot fill the line; a text or a list is named by its type only.
QString shown(const PreferencesFile::Value &value)
{
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto *raw = std::get_if<RawJson>(&value))
        return QString::fromUtf8(raw->text.left(40));
    if (std::holds_alternative<QString>(value))
        return QStringLiteral("a text");
    return QStringLiteral("a list");
}

// A missing key leaves `flag` at the default it came with and is no problem. A value of another
// type leaves it too, but adds a line.
void readFlag(const PreferencesFile::Entries &entries, QLatin1String key, bool &flag, QStringList &problems)
{
    const auto found = entries.constFind(key);
    if (found == entries.cend())
        return;
    if (const auto *value = std::get_if<bool>(&*found))
        flag = *value;
    else
        problems << QStringLiteral("%1: %2 is not true or false").arg(key, shown(*found));
}

void readTextSize(const PreferencesFile::Entries &entries, int &textSize, QStringList &problems)
{
    const auto found = entries.constFind(textSizeKey);
    if (found == entries.cend())
        return;
    // The codec keeps a number it does not know the key of as its JSON text.
    bool isNumber = false;
    double percent = 0;
    // An object, a null or other raw JSON that is no number fails the conversion, and a value of
    // another type skips it; both end as a problem.
    if (const auto *raw = std::get_if<RawJson>(&*found))
        percent = raw->text.trimmed().toDouble(&isNumber);
    // Compared as a double, so that 1e30 is out of range rather than cast.
    if (isNumber && std::isfinite(percent) && percent >= defaultTextSize && percent <= largestTextSize
        && percent == std::floor(percent) && isTextSize(int(percent))) {
        // The cast is exact here, because only a whole number in range gets this far: 150, 150.0
        // and 1.5e2 all give 150, while 112.5 and 110 are reported.
        textSize = int(percent);
        return;
    }
    problems << QStringLiteral("%1: %2 is not one of 100, 125, 150, 175, 200").arg(textSizeKey, shown(*found));
}

} // namespace

bool isTextSize(int percent)
{
    // The lower bound is needed beside the remainder: 75 gives -25 % 25 == 0 and would pass as a
    // step without it.
    return percent >= defaultTextSize && percent <= largestTextSize && (percent - defaultTextSize) % textSizeStep == 0;
}

Decoded<Contents, PreferencesFile::ReadProblem> read(QIODevice &device)
{
    using Result = Decoded<Contents, PreferencesFile::ReadProblem>;
    auto file = PreferencesFile::read(device);
    if (!file)
        return Result::refused(file.problem);
    Contents contents;
    // Moved before the members are read, because the readers look in `contents.entries`. The
    // settings' own members stay there as well, and write() replaces them.
    contents.entries = std::move(file->entries);
    readFlag(contents.entries, highContrastKey, contents.settings.highContrast, contents.problems);
    readTextSize(contents.entries, contents.settings.textSize, contents.problems);
    readFlag(contents.entries, reduceMotionKey, contents.settings.reduceMotion, contents.problems);
    return {std::move(contents)};
}

bool write(const Settings &settings, PreferencesFile::Entries kept, QIODevice &device)
{
    kept.insert(highContrastKey, settings.highContrast);
    // Value has no number type, so the size goes in as JSON text. A size that is no step is
    // written as 100, so that the next read() does not report it.
    kept.insert(textSizeKey, RawJson{QByteArray::number(isTextSize(settings.textSize) ? settings.textSize : defaultTextSize)});
    kept.insert(reduceMotionKey, settings.reduceMotion);
    return PreferencesFile::write(kept, device);
}

} // namespace SettingsFile
