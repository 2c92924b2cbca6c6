// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"
#include "review/question_identity.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <chrono>
#include <memory>
#include <optional>

// How a question was first answered in a quiz.
enum class AnswerOutcome { Right, Wrong, Revealed, Skipped };

// One first answer to a question, as one record of the answer log.
struct LoggedAnswer
{
    Timestamp at;                         // wall clock, when it was answered
    QuestionId question;
    QString subject;                      // the subject or imported set, for showing
    AnswerOutcome outcome = AnswerOutcome::Right;
    std::chrono::milliseconds took{};     // from the question's showing (monotonic clock); 0 if not known

    friend bool operator==(const LoggedAnswer &, const LoggedAnswer &) = default;
};

// A record of the log is one line of UTF-8 JSON, complete in itself, e.g.
// {"at":"2026-12-16T14:05:09.120Z","question":"5f0c…(32 hex digits)","subject":"Physics","answer":"wrong","ms":5400}
// "at" is UTC to the millisecond; "answer" is right, wrong, revealed or
// skipped; "ms" is left out when not known. A reader ignores members it does
// not know, so later versions can add some.
namespace AnswerRecord {

// At most this many bytes with its newline; a longer line is damaged. A
// subject is cut to maxSubjectLength characters when written, so every record
// fits with room to spare.
constexpr qsizetype maxRecordBytes = 4096;
constexpr qsizetype maxSubjectLength = 256;

[[nodiscard]] QByteArray encode(const LoggedAnswer &answer); // with the newline

// Strict about the members it reads (their types, a real date and time, the
// identity's 32 lowercase hex digits, a known answer, "ms" a whole number from
// 0 to a day); none and the reason when the line is not a record.
struct Decoded
{
    std::optional<LoggedAnswer> answer;
    QString problem;
};
[[nodiscard]] Decoded decode(QByteArrayView line); // without the newline

} // namespace AnswerRecord

// The log of first answers: a folder beside the preferences file (never
// inside it) with one file per device that has answered, named
// "answers-<device>.jsonl", where <device> is an id made once per
// installation and kept in a small file of its own outside the folder. Each
// device only ever appends to its own file and never rewrites a record, so the
// folders of several devices merge by copying their files together.
//
// Crash safety: a record is written with one write() and then fdatasync(), so
// a kill or power cut at any instant loses at most the record being written,
// whose torn line is ignored on reading. The next append first ends such a
// line, so that it stays one damaged line. Folder and files are made 0700 and
// 0600 whatever the umask.
//
// Bounds on reading: a record is at most AnswerRecord::maxRecordBytes, a file
// at most maxFileBytes (of a longer file only its last maxFileBytes are read,
// from the first whole record on, and that is reported), at most maxFiles files.
// A record takes about 130 bytes: 10,000 answers make about 1.3 MB.
class AnswerLog
{
public:
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
    static constexpr int maxFiles = 256;

    struct Location
    {
        QString folder;       // the log's files
        QString deviceIdFile; // this installation's id, outside the folder
    };
    // "answers" and "device-id" in the folder of the preferences file.
    [[nodiscard]] static Location locationIn(const QString &dataFolder);

    // A record or file that was not read, with where and why.
    struct Problem
    {
        QString file;  // its name in the folder
        qint64 line = 0; // 1 for the first line; 0 for the whole file
        QString what;
        friend bool operator==(const Problem &, const Problem &) = default;
    };
    struct Contents
    {
        QList<LoggedAnswer> answers; // file by file, in the order written
        QList<Problem> problems;
    };

    // Every device file in the folder (none if there is no folder).
    [[nodiscard]] static Contents read(const QString &folder);
    // One console line per problem.
    static void report(const QList<Problem> &problems);

    AnswerLog(Location location, Clock clock);
    ~AnswerLog(); // waits until every record handed in is written
    AnswerLog(const AnswerLog &) = delete;
    AnswerLog &operator=(const AnswerLog &) = delete;

    // Records the answer, stamped with the wall clock now. The write and its
    // fdatasync happen on the log's own thread, in the order of the calls
    // (fdatasync takes milliseconds, bench/README.md); the future has the
    // result once the record is on disk: false if it could not be written
    // (the reason is on the console).
    QFuture<bool> append(const QuestionId &question, const QString &subject, AnswerOutcome outcome,
                         std::chrono::milliseconds took = {});
    // The same for an answer stamped by the caller.
    QFuture<bool> append(const LoggedAnswer &answer);
    // Removes every device file of the folder (this device's and those copied
    // from others), after the records handed in before; the device id stays.
    // True once they are gone (a missing folder counts); false, with the
    // reason on the console, if one could not be removed.
    QFuture<bool> clear();
    // read() of the folder on the log's thread, after the records handed in before.
    QFuture<Contents> load();

    // Writes one record now, on the calling thread, as the log's thread does;
    // for benchmarks and tests.
    [[nodiscard]] bool appendNow(const LoggedAnswer &answer);

    // This device's file; empty until the first append made or found the id.
    [[nodiscard]] QString deviceFile() const;

private:
    class Writer;
    QString _folder;
    std::shared_ptr<Writer> _writer;
    Clock _clock;
    QThreadPool _thread;
};
