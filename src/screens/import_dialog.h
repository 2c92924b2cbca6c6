// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_sets/question_file.h"
#include "question_sets/set_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The import dialog: one file at a time, read before anything is stored. It
// shows the set's title (from the file, editable), how many questions are
// ready and each one not taken ("line 12: no right answer"). "Import" stores
// the set under its title; a title of another set offers instead to replace
// that set (a newer file of it) or to keep both; "Cancel" stores nothing. A
// file with no question ready offers no import. Files handed in while one is
// shown wait their turn.
class ImportDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuestionSetStore *store READ store WRITE setStore NOTIFY storeChanged)
    // A file is being shown.
    Q_PROPERTY(bool active READ active NOTIFY fileChanged)
    // "solar-system.gift"
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    // "GIFT"; empty when the file was refused whole
    Q_PROPERTY(QString formatName READ formatName NOTIFY fileChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY fileChanged)
    // "36 questions ready", or why there are none
    Q_PROPERTY(QString summary READ summary NOTIFY fileChanged)
    // {"line 3: no right answer", …}
    Q_PROPERTY(QStringList problems READ problems NOTIFY fileChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // Why the title cannot be taken, or empty
    Q_PROPERTY(QString titleProblem READ titleProblem NOTIFY titleChanged)
    // The title is another set's: replace it or keep both
    Q_PROPERTY(bool titleOfASet READ titleOfASet NOTIFY titleChanged)
    Q_PROPERTY(bool canImport READ canImport NOTIFY titleChanged)
    // Why the last import failed to be stored ("No space left on device"), or empty
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // Files still waiting after this one
    Q_PROPERTY(int waiting READ waiting NOTIFY fileChanged)

public:
    explicit ImportDialogState(QObject *parent = nullptr);

    QuestionSetStore *store() const { return _store; }
    void setStore(QuestionSetStore *store);

    bool active() const { return _current.has_value(); }
    QString fileName() const;
    QString formatName() const;
    int questionCount() const;
    QString summary() const;
    QStringList problems() const;
    QString title() const { return _title; }
    void setTitle(const QString &title);
    QString titleProblem() const;
    bool titleOfASet() const;
    bool canImport() const;
    QString error() const { return _error; }
    int waiting() const { return int(_queue.size()); }

    // Files by path or file: URL, as the command line, a drop or the file
    // dialog give them; each is read when its turn comes.
    Q_INVOKABLE void openFiles(const QStringList &paths);
    Q_INVOKABLE void openUrls(const QList<QUrl> &urls);

    // Each stores the shown set and goes on to the next file; false (and
    // error() says why) when nothing was stored.
    Q_INVOKABLE bool importSet();
    // The set of this title is replaced by the file's questions.
    Q_INVOKABLE bool replaceSet();
    // Stored beside the set of this title, under a free title: "Planets (2)".
    Q_INVOKABLE bool keepBoth();
    // Nothing is stored; the next file is shown.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void storeChanged();
    void fileChanged();
    void titleChanged();
    void errorChanged();
    // A set was stored under this title.
    void imported(const QString &title);
    // The set of this title got other questions; a saved unfinished quiz of
    // it no longer fits and was dropped (SetRuns).
    void replaced(const QString &title);

private:
    struct Shown
    {
        QString path;
        QuestionFile::Result result;
    };
    void _showNext();
    bool _stored(const QString &error, const QString &title);
    QString _freeTitle() const;
    void _setError(const QString &error);

    QuestionSetStore *_store = nullptr;
    QStringList _queue;
    std::optional<Shown> _current;
    QString _title;
    QString _error;
};
