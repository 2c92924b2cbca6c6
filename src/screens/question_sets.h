// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_sets/set_store.h"
#include "quiz_question.h"
#include "review/question_lookup.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The application's imported question sets, as the window reaches them: the
// store (beside the preferences file, its titles kept apart from the built-in
// subjects'), the question files handed in from outside (the command line, a
// later launch) until the window shows them, and the verbs that change a set
// together with what they mean for a saved unfinished quiz (SetRuns).
class QuestionSets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QuestionSetStore *store READ store CONSTANT)
public:
    // Loads the sets of the application's data folder.
    explicit QuestionSets(QObject *parent = nullptr);
    // The sets of `folder`, for tests.
    QuestionSets(const QString &folder, QObject *parent);

    QuestionSetStore *store() { return &_store; }

    // Files to import, from outside the window: kept until taken, and told.
    void openFiles(const QStringList &paths);
    // The same for files dropped on the window or chosen in a file dialog:
    // local files are kept, other addresses (a web page's link) ignored.
    Q_INVOKABLE void openUrls(const QList<QUrl> &urls);
    // Whether a drag brings a local file, so that the window takes the drop.
    Q_INVOKABLE static bool bringsFiles(const QList<QUrl> &urls);
    // The files handed in so far, once: a window that opens later takes them.
    Q_INVOKABLE QStringList takeFiles();

    // Whether a set has exactly this title (a quiz names its set exactly).
    [[nodiscard]] bool hasSet(const QString &title) const;
    // The questions of a set, as a quiz plays them; empty for no set of that title.
    [[nodiscard]] QList<QuizQuestion> questionsOf(const QString &title) const;
    // Every set's questions under its title, in the store's order, for the
    // review to find the questions it schedules.
    [[nodiscard]] QList<SubjectQuestions> reviewSources() const;

    // Each returns an empty text, or why nothing was changed. A saved
    // unfinished quiz follows a renamed set and is dropped with a removed one.
    Q_INVOKABLE QString renameSet(const QString &id, const QString &title);
    Q_INVOKABLE QString removeSet(const QString &id);
    // Why the set `id` may not be renamed to `title` ("the title … is taken by
    // a built-in subject"), or an empty text.
    Q_INVOKABLE QString renameProblem(const QString &id, const QString &title) const;
    // Writes a set, or a built-in subject, of this title as GIFT or CSV (by
    // the file's suffix: ".csv" is CSV, any other GIFT).
    Q_INVOKABLE QString exportSet(const QString &title, const QUrl &file) const;
    // The file name an export suggests: the title with the characters file
    // systems refuse replaced, and the format's suffix ("gift" or "csv"):
    // "Physics: Waves" as CSV is "Physics- Waves.csv".
    Q_INVOKABLE static QString exportFileName(const QString &title, const QString &suffix);
    // Where the save dialog of an export starts: that name in the user's
    // documents folder (or home folder).
    Q_INVOKABLE static QUrl suggestedExportFile(const QString &title, const QString &suffix);

Q_SIGNALS:
    // Files came to be imported; takeFiles() has them.
    void filesOpened();

private:
    QuestionSetStore _store;
    QStringList _files;
};
