// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>

#include <array>

// Every key the application keeps in the preferences file, with the JSON type
// of its value. The owners read their key here, and the file codec sets aside
// a value of another type (PreferencesFile::hasExpectedType). A new stored
// preference is one row here; its owner reads and writes it through the store.
namespace StoreKeys {

enum class Type { Boolean, Text, TextList };

struct Key
{
    QLatin1String name;
    Type type;
};

// The record of finished quizzes (ProgressService), one text per attempt (StoredAttempt).
inline constexpr Key attempts{QLatin1String("quiz_attempts"), Type::TextList};
// The unfinished quiz (SavedRunService), one text (StoredRun).
inline constexpr Key savedRun{QLatin1String("current_quiz_state"), Type::Text};
// The theme choice (ThemeService).
inline constexpr Key darkMode{QLatin1String("is_dark_mode"), Type::Boolean};

inline constexpr std::array all{attempts, savedRun, darkMode};

} // namespace StoreKeys
