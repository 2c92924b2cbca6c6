// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_store.h"

#include "atomic_file.h"
#include "console.h"
#include "set_aside.h"
#include "question_sets/question_draft.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString titleKey = QStringLiteral("title");
const QString suffix = QStringLiteral(".json");

// The file's bytes, or why they cannot be had.
QByteArray readBounded(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    // One byte past the limit tells a file that grew meanwhile.
    QByteArray bytes = file.read(QuestionSetStore::maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        error = file.errorString();
    else if (bytes.size() > QuestionSetStore::maxFileBytes)
        error = QStringLiteral("it is larger than %1 MB").arg(QuestionSetStore::maxFileBytes / (1024 * 1024));
    return bytes;
}

QString folded(const QString &title)
{
    return title.toCaseFolded();
}

} // namespace

QString QuestionSetStore::folderBeside(const QString &preferencesFilePath)
{
    if (preferencesFilePath.isEmpty())
        return {};
    return QFileInfo(preferencesFilePath).absolutePath() + QStringLiteral("/question-sets");
}

QuestionSetStore::QuestionSetStore(QString folder, QStringList reservedTitles, QObject *parent)
    : QObject(parent), _folder(std::move(folder)), _reservedTitles(std::move(reservedTitles))
{
}

void QuestionSetStore::load()
{
    _sets.clear();
    if (_folder.isEmpty()) {
        Q_EMIT setsChanged();
        return;
    }
    // Regular files only (QDir::System would add pipes and devices); a
    // temporary of AtomicFile or a set-aside file ends otherwise.
    QDir folder(_folder);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
    int listed = 0;
    for (const QFileInfo &info : files) {
        if (++listed > maxSets) {
            Console::writeLine(QStringLiteral("%1 holds more than %2 question sets; the rest are not read.")
                                   .arg(_folder)
                                   .arg(maxSets));
            break;
        }
        const QString path = info.filePath();
        QString error;
        const QByteArray bytes = readBounded(path, error);
        if (!error.isEmpty()) {
            Console::writeLine(QStringLiteral("The question set %1 cannot be read (%2); it is left as it is.").arg(path, error));
            continue;
        }
        SetFile::Contents contents = SetFile::read(bytes);
        if (!contents.set) {
            _setAside(path, contents.problems.join(QStringLiteral("; ")));
            continue;
        }
        for (const QString &problem : std::as_const(contents.problems))
            Console::writeLine(QStringLiteral("The question set %1: %2; it is left out.").arg(path, problem));
        Entry entry{info.completeBaseName(), std::move(*contents.set)};
        // Two files of one title (a copy made by hand): the later is told
        // apart on screen, its file untouched.
        if (!titleProblem(entry.set.title).isEmpty()) {
            const QString title = entry.set.title;
            for (int n = 2; !titleProblem(entry.set.title).isEmpty(); ++n)
                entry.set.title = QStringLiteral("%1 (%2)").arg(title).arg(n);
            Console::writeLine(QStringLiteral("The question set %1 has the title \"%2\" of another; it is shown as \"%3\".")
                                   .arg(path, title, entry.set.title));
        }
        _sets.append(std::move(entry));
    }
    _sort();
    Q_EMIT setsChanged();
}

const QuestionSetStore::Entry *QuestionSetStore::find(const QString &title) const
{
    const QString key = folded(title);
    for (const Entry &entry : _sets) {
        if (folded(entry.set.title) == key)
            return &entry;
    }
    return nullptr;
}

const QuestionSetStore::Entry *QuestionSetStore::findById(const QString &id) const
{
    const qsizetype index = _indexOf(id);
    return index < 0 ? nullptr : &_sets.at(index);
}

QString QuestionSetStore::titleProblem(const QString &title, const QString &exceptId) const
{
    const QString normal = QuestionValidation::normalisedTitle(title);
    if (normal.isEmpty())
        return tr("a set needs a title");
    const QString key = folded(normal);
    for (const QString &reserved : _reservedTitles) {
        if (folded(reserved) == key)
            return QStringLiteral("\"%1\" is a built-in subject; choose another title").arg(reserved);
    }
    const Entry *other = find(normal);
    if (other && other->id != exceptId)
        return tr("a set titled \"%1\" exists already; choose another title").arg(other->set.title);
    return {};
}

QString QuestionSetStore::add(const QuestionSet &set, QString *id)
{
    if (_folder.isEmpty())
        return tr("there is no folder to keep question sets in");
    if (set.questions.isEmpty())
        return tr("the set has no questions");
    if (const QString problem = titleProblem(set.title); !problem.isEmpty())
        return problem;
    if (_sets.size() >= maxSets)
        return tr("Brevia keeps at most %1 question sets").arg(maxSets);
    QString newId;
    do {
        newId = QStringLiteral("set-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    } while (QFileInfo::exists(_pathOf(newId)));
    QuestionSet stored = set;
    stored.title = QuestionValidation::normalisedTitle(set.title);
    if (const QString error = _write(newId, stored, {}); !error.isEmpty())
        return error;
    _sets.append({newId, std::move(stored)});
    _sort();
    if (id)
        *id = newId;
    Q_EMIT setsChanged();
    return {};
}

QString QuestionSetStore::rename(const QString &id, const QString &title)
{
    const qsizetype index = _indexOf(id);
    if (index < 0)
        return tr("no such set");
    if (const QString problem = titleProblem(title, id); !problem.isEmpty())
        return problem;
    const QString normal = QuestionValidation::normalisedTitle(title);
    if (normal == _sets.at(index).set.title)
        return {};
    // The file is rewritten as it is, so that what it holds besides the
    // title, known or not, stays.
    QJsonObject object = _storedObject(id);
    if (object.isEmpty())
        return tr("its file %1 cannot be read").arg(_pathOf(id));
    object.insert(titleKey, normal);
    const QString error = AtomicFile::replace(_pathOf(id), [&object](QIODevice &device) {
        const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
        return device.write(bytes) == bytes.size();
    });
    if (!error.isEmpty())
        return error;
    _sets[index].set.title = normal;
    _sort();
    Q_EMIT setsChanged();
    return {};
}

QString QuestionSetStore::replace(const QString &id, const QuestionSet &set)
{
    const qsizetype index = _indexOf(id);
    if (index < 0)
        return tr("no such set");
    if (set.questions.isEmpty())
        return tr("the set has no questions");
    if (const QString problem = titleProblem(set.title, id); !problem.isEmpty())
        return problem;
    QuestionSet stored = set;
    stored.title = QuestionValidation::normalisedTitle(set.title);
    if (const QString error = _write(id, stored, _storedObject(id)); !error.isEmpty())
        return error;
    _sets[index].set = std::move(stored);
    _sort();
    Q_EMIT setsChanged();
    return {};
}

QString QuestionSetStore::remove(const QString &id)
{
    const qsizetype index = _indexOf(id);
    if (index < 0)
        return tr("no such set");
    QFile file(_pathOf(id));
    if (file.exists() && !file.remove())
        return file.errorString();
    _sets.removeAt(index);
    Q_EMIT setsChanged();
    return {};
}

QString QuestionSetStore::_pathOf(const QString &id) const
{
    return _folder + QLatin1Char('/') + id + suffix;
}

QString QuestionSetStore::_write(const QString &id, const QuestionSet &set, const QJsonObject &kept)
{
    if (const QString error = AtomicFile::makeFolder(_folder); !error.isEmpty())
        return error;
    const QByteArray bytes = SetFile::write(set, kept);
    return AtomicFile::replace(_pathOf(id), [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

QJsonObject QuestionSetStore::_storedObject(const QString &id) const
{
    QString error;
    const QByteArray bytes = readBounded(_pathOf(id), error);
    if (!error.isEmpty())
        return {};
    return SetFile::read(bytes).object;
}

void QuestionSetStore::_setAside(const QString &path, const QString &why)
{
    const QString backup = SetAside::freeName(path);
    if (!QFile::rename(path, backup)) {
        Console::writeLine(QStringLiteral("The question set %1 cannot be read (%2) and could not be set aside.").arg(path, why));
        return;
    }
    Console::writeLine(QStringLiteral("The question set %1 cannot be read (%2); it was kept as %3.").arg(path, why, backup));
}

void QuestionSetStore::_sort()
{
    std::stable_sort(_sets.begin(), _sets.end(), [](const Entry &a, const Entry &b) {
        return QString::compare(a.set.title, b.set.title, Qt::CaseInsensitive) < 0;
    });
}

qsizetype QuestionSetStore::_indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < _sets.size(); ++i) {
        if (_sets.at(i).id == id)
            return i;
    }
    return -1;
}
