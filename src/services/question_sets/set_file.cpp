// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_file.h"

#include "question_sets/question_draft.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString titleKey = QStringLiteral("title");
const QString questionsKey = QStringLiteral("questions");
const QString questionKey = QStringLiteral("question");
const QString optionsKey = QStringLiteral("options");
const QString answerKey = QStringLiteral("answer");
const QString explanationKey = QStringLiteral("explanation");

QuestionDraft draftOf(const QJsonValue &value, int number)
{
    QuestionDraft draft;
    draft.line = number;
    const QJsonObject question = value.toObject();
    draft.text = question.value(questionKey).toString();
    const QJsonArray options = question.value(optionsKey).toArray();
    const QJsonValue answer = question.value(answerKey);
    for (const QJsonValue &option : options) {
        draft.options.append(option.toString());
        if (answer.isString() && option.isString() && option.toString() == answer.toString())
            draft.right.append(int(draft.options.size() - 1));
    }
    draft.explanation = question.value(explanationKey).toString();
    return draft;
}

QJsonArray questionsOf(const QuestionSet &set)
{
    QJsonArray questions;
    for (const SetQuestion &question : set.questions) {
        QJsonObject object{{questionKey, question.text},
                           {optionsKey, QJsonArray::fromStringList(question.options)},
                           {answerKey, question.rightAnswer}};
        if (!question.explanation.isEmpty())
            object.insert(explanationKey, question.explanation);
        questions.append(object);
    }
    return questions;
}

} // namespace

SetFile::Contents SetFile::read(const QByteArray &bytes)
{
    Contents contents;
    QJsonParseError error;
    // QJsonDocument stops at its own nesting limit, so no file can exhaust the stack.
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        contents.problems.append(error.error != QJsonParseError::NoError
                                     ? QStringLiteral("no JSON text: %1 at byte %2").arg(error.errorString()).arg(error.offset)
                                     : QStringLiteral("no JSON object"));
        return contents;
    }
    contents.object = document.object();
    const QJsonValue title = contents.object.value(titleKey);
    const QJsonValue questions = contents.object.value(questionsKey);
    if (!title.isString() || QuestionValidation::normalisedTitle(title.toString()).isEmpty()) {
        contents.problems.append(QStringLiteral("no title"));
        return contents;
    }
    if (!questions.isArray()) {
        contents.problems.append(QStringLiteral("no list of questions"));
        return contents;
    }
    DraftSet drafts;
    drafts.title = title.toString();
    int number = 0;
    for (const QJsonValue &question : questions.toArray())
        drafts.addDraft(draftOf(question, ++number));
    ImportProblems problems;
    QuestionSet set = QuestionValidation::validate(std::move(drafts), {}, problems);
    for (const ImportProblem &problem : std::as_const(problems))
        contents.problems.append(problem.line > 0 ? QStringLiteral("question %1: %2").arg(problem.line).arg(problem.reason)
                                                  : problem.reason);
    if (set.questions.isEmpty()) {
        contents.problems.append(QStringLiteral("no question can be played"));
        return contents;
    }
    contents.set = std::move(set);
    return contents;
}

QByteArray SetFile::write(const QuestionSet &set, const QJsonObject &kept)
{
    QJsonObject object = kept;
    object.insert(titleKey, set.title);
    object.insert(questionsKey, questionsOf(set));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

