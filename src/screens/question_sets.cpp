// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_sets.h"

#include "preferences_store.h"
#include "subject_catalogue.h"
#include "question_sets/built_in_subjects.h"
#include "question_sets/set_export.h"
#include "question_sets/set_runs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

QStringList builtInNames()
{
    QStringList names;
    for (const CatalogueEntry &subject : SubjectCatalogue::builtIn())
        names << subject.name;
    return names;
}

} // namespace

QuestionSets::QuestionSets(QObject *parent)
    : QuestionSets(QuestionSetStore::folderBeside(PreferencesStore::defaultFilePath()), parent)
{
}

QuestionSets::QuestionSets(const QString &folder, QObject *parent)
    : QObject(parent), _store(folder, builtInNames())
{
    _store.load();
}

void QuestionSets::openFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    _files += paths;
    Q_EMIT filesOpened();
}

void QuestionSets::openUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    openFiles(paths);
}

bool QuestionSets::bringsFiles(const QList<QUrl> &urls)
{
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); });
}

QStringList QuestionSets::takeFiles()
{
    return std::exchange(_files, {});
}

bool QuestionSets::hasSet(const QString &title) const
{
    // Titles are told apart without regard to case; a quiz names its set exactly.
    const QuestionSetStore::Entry *entry = _store.find(title);
    return entry && entry->set.title == title;
}

QList<QuizQuestion> QuestionSets::questionsOf(const QString &title) const
{
    QList<QuizQuestion> questions;
    if (!hasSet(title))
        return questions;
    const QuestionSetStore::Entry *entry = _store.find(title);
    questions.reserve(entry->set.questions.size());
    for (const SetQuestion &question : entry->set.questions)
        questions.append(toQuizQuestion(question));
    return questions;
}

QList<SubjectQuestions> QuestionSets::reviewSources() const
{
    QList<SubjectQuestions> sources;
    sources.reserve(_store.sets().size());
    for (const QuestionSetStore::Entry &entry : _store.sets())
        sources.append({entry.set.title, questionsOf(entry.set.title)});
    return sources;
}

QString QuestionSets::renameSet(const QString &id, const QString &title)
{
    const QuestionSetStore::Entry *entry = _store.findById(id);
    const QString oldTitle = entry ? entry->set.title : QString();
    const QString error = _store.rename(id, title);
    if (error.isEmpty() && entry)
        SetRuns::moveRun(oldTitle, _store.findById(id)->set.title);
    return error;
}

QString QuestionSets::removeSet(const QString &id)
{
    const QuestionSetStore::Entry *entry = _store.findById(id);
    const QString title = entry ? entry->set.title : QString();
    const QString error = _store.remove(id);
    if (error.isEmpty())
        SetRuns::dropRunOf(title);
    return error;
}

QString QuestionSets::renameProblem(const QString &id, const QString &title) const
{
    return _store.titleProblem(title.trimmed(), id);
}

QString QuestionSets::exportFileName(const QString &title, const QString &suffix)
{
    QString name = title.trimmed();
    // Refused or awkward in file names on the common file systems.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : name) {
        if (refused.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    }
    // A leading dot would hide the file.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("questions");
    return name + QLatin1Char('.') + suffix;
}

QUrl QuestionSets::suggestedExportFile(const QString &title, const QString &suffix)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(exportFileName(title, suffix)));
}

QString QuestionSets::exportSet(const QString &title, const QUrl &file) const
{
    const QuestionSetStore::Entry *entry = _store.find(title);
    const QuestionSet set = entry ? entry->set : BuiltInSubjects::asSet(title);
    if (set.questions.isEmpty())
        return tr("there is no set titled \"%1\"").arg(title);
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const bool csv = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    return SetExport::writeTo(path, set, csv ? QuestionFile::Format::Csv : QuestionFile::Format::Gift);
}
