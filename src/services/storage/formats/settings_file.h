// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preferences_file.h"

#include <QIODevice>
#include <QLatin1String>
#include <QStringList>

// The file of the accessibility settings, settings.json beside the preferences
// file (never inside it). It is written and read by the preferences file's codec,
// so it keeps what that codec keeps: one JSON object, unknown members byte for
// byte, a byte-order mark accepted. For example
// {"high_contrast":true,"text_size":150,"reduce_motion":false}
//
// A member of another type, or a text size that is not one of the steps, reads
// as the default and is named in `problems`; the next write replaces it.
namespace SettingsFile {

inline constexpr QLatin1String highContrastKey{"high_contrast"};
inline constexpr QLatin1String textSizeKey{"text_size"};       // a percentage, one of textSizeSteps
inline constexpr QLatin1String reduceMotionKey{"reduce_motion"};

inline constexpr int defaultTextSize = 100;
inline constexpr int textSizeStep = 25;
inline constexpr int largestTextSize = 200;

struct Settings
{
    bool highContrast = false;
    int textSize = defaultTextSize;
    bool reduceMotion = false;
    friend bool operator==(const Settings &, const Settings &) = default;
};

struct Contents
{
    Settings settings;
    PreferencesFile::Entries entries; // everything the file held, for the next write
    QStringList problems;             // "text_size: 37 is not one of 100, 125, 150, 175, 200"
};

// 100, 125, ... 200.
[[nodiscard]] bool isTextSize(int percent);

// Reads the device from its start (a file or a buffer, as PreferencesFile::read).
// A member of another type or value reads as its default, with a problem.
[[nodiscard]] Decoded<Contents, PreferencesFile::ReadProblem> read(QIODevice &device);

// The settings over `kept` (what the file held), as one compact JSON object;
// false if the device failed.
[[nodiscard]] bool write(const Settings &settings, PreferencesFile::Entries kept, QIODevice &device);

} // namespace SettingsFile
