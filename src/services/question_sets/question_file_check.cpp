// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_file_check.h"

#include "question_sets/question_file.h"

#include <QFile>

int QuestionFileCheck::check(const QStringList &paths, QTextStream &out)
{
    int status = 0;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << path << ": cannot be read: " << file.errorString() << '\n';
            status = 1;
            continue;
        }
        if (file.size() > QuestionFile::maxBytes) {
            out << path << ": " << QuestionFile::tooLarge(file.size()).text() << '\n';
            status = 1;
            continue;
        }
        // One byte past the limit is enough to refuse a file that grew meanwhile.
        const QByteArray bytes = file.read(QuestionFile::maxBytes + 1);
        if (file.error() != QFileDevice::NoError) {
            out << path << ": cannot be read: " << file.errorString() << '\n';
            status = 1;
            continue;
        }
        const QuestionFile::Result result = QuestionFile::read(bytes, path);
        for (const ImportProblem &problem : result.problems)
            out << path << ": " << problem.text() << '\n';
        const qsizetype ready = result.set.questions.size();
        out << path << ": " << ready << (ready == 1 ? " question" : " questions") << " ready\n";
        if (!result.problems.isEmpty())
            status = 1;
    }
    out.flush();
    return status;
}
