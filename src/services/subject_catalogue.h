// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_question.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// One subject the courses screen offers and a quiz plays. A built-in subject's
// questions come from its routine in the bank (quiz_bank/); a set read from a
// file can be an entry of its own, whose source reads its questions instead.
struct CatalogueEntry
{
    QString name;  // also the key of its saved run and of its attempts
    QString icon;  // a Material Icons name; the font is cut down to src/fonts/icons.txt
    QColor color;  // the subject's accent colour
    // A new list of the entry's questions in stored order.
    std::function<QList<QuizQuestion>()> questions;
};

// A new subject is one row in subject_catalogue.cpp (with its bank routine and
// its icon in src/fonts/icons.txt); the courses screen, the quiz, the random
// pick and the tests follow the table.
namespace SubjectCatalogue {

// The built-in subjects in the order the courses screen shows them.
[[nodiscard]] const QList<CatalogueEntry> &builtIn();

// The entry of that name, compared exactly (case and blanks count); none when
// the catalogue has no such subject.
[[nodiscard]] const CatalogueEntry *find(const QString &name);

} // namespace SubjectCatalogue
