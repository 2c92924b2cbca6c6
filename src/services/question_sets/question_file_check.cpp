// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_file_check.h"

#include "question_sets/question_file.h"

#include <algorithm>

int QuestionFileCheck::check(const QStringList &paths, QTextStream &out)
{
    int status = Status::AllTaken;
    for (const QString &path : paths) {
        const QuestionFile::Result result = QuestionFile::readFile(path);
        for (const ImportProblem &problem : result.problems)
            out << path << ": " << problem.text() << '\n';
        if (!result.problems.isEmpty())
            status = std::max(status, int(Status::SomeNotTaken));
        // A file that could not be read at all says only that.
        if (result.unread) {
            status = Status::Unreadable;
            continue;
        }
        const qsizetype ready = result.set.questions.size();
        out << path << ": " << ready << (ready == 1 ? " question" : " questions") << " ready\n";
    }
    out.flush();
    return status;
}
