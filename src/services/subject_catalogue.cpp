// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "subject_catalogue.h"

#include "quiz_bank/quiz_bank.h"

#include <algorithm>

namespace SubjectCatalogue {

// Holds the fixed table of subjects and looks them up by name. The table is built on the first
// call of builtIn() and kept until the program ends, so every call returns the same list. find()
// searches that list and hands out a pointer into it, which the caller must not delete. Each entry
// refers to its QuizBank counterpart by address only, so nothing in QuizBank is called here.
const QList<CatalogueEntry> &builtIn()
{
    // fromRgba() reads the number as alpha, red, green and blue, and keeps the alpha: 0xFF2196F3
    // is opaque, with red 0x21, green 0x96 and blue 0xF3.
    static const QList<CatalogueEntry> entries = {
        {QStringLiteral("Mathematics"), QStringLiteral("calculate"), QColor::fromRgba(0xFF2196F3), &QuizBank::mathematics},
        {QStringLiteral("Science"), QStringLiteral("science"), QColor::fromRgba(0xFF4CAF50), &QuizBank::science},
        {QStringLiteral("Physics"), QStringLiteral("precision_manufacturing"), QColor::fromRgba(0xFFFF9800), &QuizBank::physics},
        {QStringLiteral("Chemistry"), QStringLiteral("biotech"), QColor::fromRgba(0xFF9C27B0), &QuizBank::chemistry},
        {QStringLiteral("Biology"), QStringLiteral("medication"), QColor::fromRgba(0xFF009688), &QuizBank::biology},
        {QStringLiteral("Computer"), QStringLiteral("computer"), QColor::fromRgba(0xFF3F51B5), &QuizBank::computer},
        {QStringLiteral("History"), QStringLiteral("history_edu"), QColor::fromRgba(0xFF795548), &QuizBank::history},
        {QStringLiteral("Geography"), QStringLiteral("public"), QColor::fromRgba(0xFF4CAF50), &QuizBank::geography},
        {QStringLiteral("Sanskrit"), QStringLiteral("menu_book"), QColor::fromRgba(0xFFFF5722), &QuizBank::sanskrit},
        {QStringLiteral("Economics"), QStringLiteral("attach_money"), QColor::fromRgba(0xFFFFC107), &QuizBank::economics},
        {QStringLiteral("Political Science"), QStringLiteral("account_balance"), QColor::fromRgba(0xFFF44336),
         &QuizBank::politicalScience},
        {QStringLiteral("General Knowledge"), QStringLiteral("lightbulb"), QColor::fromRgba(0xFFE91E63),
         &QuizBank::generalKnowledge},
        {QStringLiteral("Spoken English"), QStringLiteral("school"), QColor::fromRgba(0xFF673AB7), &QuizBank::spokenEnglish},
    };
    return entries;
}

const CatalogueEntry *find(const QString &name)
{
    const QList<CatalogueEntry> &entries = builtIn();
    // The comparison is exact and minds case: "Physics" is found, "physics" is not. Of two entries
    // with the same name only the first could be reached, so names have to stay unique.
    const auto entry =
        std::find_if(entries.cbegin(), entries.cend(), [&name](const CatalogueEntry &e) { return e.name == name; });
    // An unknown or empty name gives null, which callers have to check for.
    return entry == entries.cend() ? nullptr : &*entry;
}

} // namespace SubjectCatalogue
