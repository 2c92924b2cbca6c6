// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_set.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

// The file one imported set is kept in: one JSON object in UTF-8, e.g.
// {"title":"The Solar System","questions":[{"question":"Which planet is
// closest to the Sun?","options":["Mercury","Venus","Mars"],"answer":"Mercury",
// "explanation":"It orbits at about 0.39 times the Earth's distance."}]}
// "explanation" is left out when there is none. Members it does not know, at
// any level, are kept by a rename; a replacement keeps the unknown members
// beside "title" and "questions".
namespace SetFile {

struct Contents
{
    std::optional<QuestionSet> set;  // none when the bytes are no set file
    QStringList problems;            // questions not taken ("question 3: no right answer"), or why the file is none
    QJsonObject object;              // the whole object as read, unknown members included
};

[[nodiscard]] Contents read(const QByteArray &bytes);

// The set as a file's bytes; `kept` gives the members written besides the
// set's own (the object a file was read as).
[[nodiscard]] QByteArray write(const QuestionSet &set, const QJsonObject &kept = {});

} // namespace SetFile
