// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_set.h"
#include "set_file.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The imported question sets: one file per set in a folder beside the
// preferences file (never inside it), "question-sets/<id>.json", so that an
// imported file may go away afterwards. Each change is written at once with
// AtomicFile (file and folder synced): a crash leaves the set as it was or as
// it became, never torn.
//
// Reading is bounded (at most maxSets files of at most maxFileBytes each) and
// never stops at one bad file: a file that is no set file is set aside byte
// for byte as "<id>.json.broken-<date>" with a console line, and the other
// sets load; a question in a set file that breaks a rule (as an import checks
// them) is left out with a console line and stays in the file.
//
// Titles are unique, compared without regard to case, among the sets and the
// built-in subjects, since a quiz and its record know a set by its title.
//
// A saved unfinished quiz (the preferences' "current_quiz_state") names its
// set by title and keeps a position, not the questions; the store leaves it
// alone, and SetRuns says what becomes of it when its set changes.
class QuestionSetStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one store of question sets.")
public:
    static constexpr qint64 maxFileBytes = qint64(64) * 1024 * 1024;
    static constexpr int maxSets = 1000;

    struct Entry
    {
        QString id;  // the file's name without ".json"
        QuestionSet set;
    };

    // "question-sets" beside the preferences file.
    [[nodiscard]] static QString folderBeside(const QString &preferencesFilePath);

    // reservedTitles: the built-in subjects' names.
    QuestionSetStore(QString folder, QStringList reservedTitles, QObject *parent = nullptr);

    // Reads every set file of the folder (none when there is no folder).
    void load();

    // The sets, ordered by title without regard to case.
    [[nodiscard]] const QList<Entry> &sets() const { return _sets; }
    [[nodiscard]] const Entry *find(const QString &title) const;
    [[nodiscard]] const Entry *findById(const QString &id) const;
    [[nodiscard]] QString folder() const { return _folder; }

    // Why a set may not take this title ("the title … is taken by a built-in
    // subject"), or an empty text when it may. The set of `exceptId` itself
    // does not count, so that renaming to the same title with other case works.
    [[nodiscard]] QString titleProblem(const QString &title, const QString &exceptId = {}) const;

    // Each returns an empty text on success, else why nothing was changed.
    // A new set, stored under a new id (given back in `id`).
    QString add(const QuestionSet &set, QString *id = nullptr);
    // The set's title changes; its questions and unknown members stay.
    QString rename(const QString &id, const QString &title);
    // The set's questions (and title) become those of `set`, as when a newer
    // file of the same set is imported.
    QString replace(const QString &id, const QuestionSet &set);
    QString remove(const QString &id);

Q_SIGNALS:
    void setsChanged();

private:
    QString _pathOf(const QString &id) const;
    QString _write(const QString &id, const QuestionSet &set, const QJsonObject &kept);
    // The object the set's file holds now, for the members a rewrite keeps.
    QJsonObject _storedObject(const QString &id) const;
    void _setAside(const QString &path, const QString &why);
    void _sort();
    qsizetype _indexOf(const QString &id) const;

    QString _folder;
    QStringList _reservedTitles;
    QList<Entry> _sets;
};
