// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import_dialog.h"

#include "question_sets/question_draft.h"
#include "question_sets/set_runs.h"

#include <QFileInfo>

// Takes files through a queue, one at a time: openFiles() fills it, and _showNext() reads the next
// file into _current and resets the title. importSet(), replaceSet() and keepBoth() each work on a
// copy of the shown set and hand the store's error text to _stored(), which moves on only when
// that text is empty. What may be done with the title is asked of the store anew on each read, so
// titleChanged also announces changes in the store.
ImportDialogState::ImportDialogState(QObject *parent) : QObject(parent) {}

void ImportDialogState::setStore(QuestionSetStore *store)
{
    if (store == _store)
        return;
    // Without this, a store no longer in use would go on signalling title changes here.
    if (_store)
        disconnect(_store, nullptr, this, nullptr);
    _store = store;
    // Another window's import, or a rename, may take or free the title shown.
    if (_store)
        connect(_store, &QuestionSetStore::setsChanged, this, &ImportDialogState::titleChanged);
    Q_EMIT storeChanged();
    Q_EMIT titleChanged();
}

QString ImportDialogState::fileName() const
{
    return _current ? QFileInfo(_current->path).fileName() : QString();
}

QString ImportDialogState::formatName() const
{
    return _current && _current->result.format ? QuestionFile::formatName(*_current->result.format) : QString();
}

int ImportDialogState::questionCount() const
{
    return _current ? int(_current->result.set.questions.size()) : 0;
}

QString ImportDialogState::summary() const
{
    if (!_current)
        return {};
    const int count = questionCount();
    if (count == 0)
        return tr("No question in this file can be imported.");
    return tr("%n question(s) ready", nullptr, count);
}

QStringList ImportDialogState::problems() const
{
    QStringList texts;
    if (!_current)
        return texts;
    texts.reserve(_current->result.problems.size());
    for (const ImportProblem &problem : _current->result.problems)
        texts.append(problem.text());
    return texts;
}

void ImportDialogState::setTitle(const QString &title)
{
    if (title == _title)
        return;
    _title = title;
    Q_EMIT titleChanged();
}

QString ImportDialogState::titleProblem() const
{
    // Empty here also means that there is no file or no store, so canImport() tests for both
    // itself.
    if (!_current || !_store)
        return {};
    return _store->titleProblem(_title);
}

bool ImportDialogState::titleOfASet() const
{
    return _current && _store && _store->find(QuestionValidation::normalisedTitle(_title));
}

bool ImportDialogState::canImport() const
{
    return _current && _store && questionCount() > 0 && titleProblem().isEmpty();
}

void ImportDialogState::openFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QUrl url(path);
        _queue.append(url.isLocalFile() ? url.toLocalFile() : path);
    }
    if (!_current)
        _showNext();
    else
        Q_EMIT fileChanged();
}

void ImportDialogState::openUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls)
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    openFiles(paths);
}

bool ImportDialogState::importSet()
{
    if (!canImport())
        return false;
    QuestionSet set = _current->result.set;
    set.title = _title;
    return _stored(_store->add(set), set.title);
}

bool ImportDialogState::replaceSet()
{
    if (!_current || !_store || questionCount() == 0)
        return false;
    const QuestionSetStore::Entry *existing = _store->find(QuestionValidation::normalisedTitle(_title));
    if (!existing)
        return false;
    QuestionSet set = _current->result.set;
    // The stored set keeps its own spelling of the title, whatever was typed to match it.
    set.title = existing->set.title;
    const QString error = _store->replace(existing->id, set);
    // A failed replace leaves the saved quiz alone. On success it is dropped before replaced()
    // goes out, so listeners find it gone.
    if (error.isEmpty()) {
        // The saved unfinished quiz of the old questions no longer fits.
        SetRuns::dropRunOf(set.title);
        Q_EMIT replaced(set.title);
    }
    return _stored(error, set.title);
}

bool ImportDialogState::keepBoth()
{
    // titleOfASet() also proves that a file and a store are there, which _freeTitle() relies on.
    if (!titleOfASet() || questionCount() == 0)
        return false;
    QuestionSet set = _current->result.set;
    set.title = _freeTitle();
    return _stored(_store->add(set), set.title);
}

void ImportDialogState::cancel()
{
    if (!_current)
        return;
    // The error belongs to the file being left and must not show beside the next one.
    _setError({});
    _showNext();
}

void ImportDialogState::_showNext()
{
    _current.reset();
    if (!_queue.isEmpty()) {
        const QString path = _queue.takeFirst();
        _current = Shown{path, QuestionFile::readFile(path)};
    }
    _title = _current ? _current->result.set.title : QString();
    Q_EMIT fileChanged();
    // Sent even if the title is the same, since canImport and titleProblem depend on the file too
    // but notify through this signal.
    Q_EMIT titleChanged();
}

bool ImportDialogState::_stored(const QString &error, const QString &title)
{
    _setError(error);
    // The file stays shown after a failure, so the user can try again or cancel.
    if (!error.isEmpty())
        return false;
    // Sent before _showNext(), while the file just stored is still the current one.
    Q_EMIT imported(QuestionValidation::normalisedTitle(title));
    _showNext();
    return true;
}

QString ImportDialogState::_freeTitle() const
{
    const QString base = QuestionValidation::normalisedTitle(_title);
    QString title = base;
    // With "Planets" and "Planets (2)" taken, n reaches 3 and gives "Planets (3)".
    for (int n = 2; !_store->titleProblem(title).isEmpty(); ++n)
        title = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return title;
}

void ImportDialogState::_setError(const QString &error)
{
    if (error == _error)
        return;
    _error = error;
    Q_EMIT errorChanged();
}
