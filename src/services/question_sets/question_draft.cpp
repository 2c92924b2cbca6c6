// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_draft.h"

#include <QHash>

#include <algorithm>

namespace {

// A text quoted in a message, cut short so that one line stays one line.
QString quoted(const QString &text)
{
    constexpr qsizetype shown = 40;
    // A text of 41 characters is shown as its first 40 and an ellipsis. Breaks become spaces after
    // the cut, which does not change the length.
    QString shortText = text.size() > shown ? text.first(shown) + QChar(0x2026) : text;
    shortText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + shortText + QLatin1Char('"');
}

QString normalisedText(QString text)
{
    if (text.contains(QLatin1Char('\r'))) {
        // The pairs go first; otherwise each CRLF would turn into two line breaks.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return text.trimmed();
}

// reason: "the option is %1 characters long; at most %2 are taken"
QString tooLong(const QString &reason, qsizetype length, qsizetype limit)
{
    // Each arg() fills the lowest numbered place left, so the length goes to %1 and the limit to
    // %2 wherever a translation puts them.
    return reason.arg(length).arg(limit);
}

// Why the draft cannot be played, or an empty text when it can.
QString fault(const QuestionDraft &draft)
{
    using namespace QuestionValidation;
    // Expects texts that normalisedText() has been through, so that one made of blanks is empty
    // here. The first fault found is the only one told.
    if (draft.text.isEmpty())
        return ImportProblem::tr("no question text");
    if (draft.text.size() > maxQuestionLength)
        return tooLong(ImportProblem::tr("the question is %1 characters long; at most %2 are taken"),
                       draft.text.size(), maxQuestionLength);
    if (draft.options.size() < minOptions)
        return (draft.options.isEmpty() ? ImportProblem::tr("no option; a question needs %1 to %2")
                                        : ImportProblem::tr("only one option; a question needs %1 to %2"))
            .arg(minOptions)
            .arg(maxOptions);
    if (draft.options.size() > maxOptions)
        return ImportProblem::tr("%1 options; at most %2 are taken").arg(draft.options.size()).arg(maxOptions);
    for (qsizetype i = 0; i < draft.options.size(); ++i) {
        const QString &option = draft.options.at(i);
        if (option.isEmpty())
            return ImportProblem::tr("option %1 is empty").arg(i + 1);
        if (option.size() > maxOptionLength)
            return tooLong(ImportProblem::tr("the option is %1 characters long; at most %2 are taken"),
                           option.size(), maxOptionLength);
        // indexOf() gives the first equal option, so a smaller index means a repeat: with a, b, a
        // it returns 0 at i = 2. The comparison is exact, letter case included.
        if (draft.options.indexOf(option) < i)
            return ImportProblem::tr("the option %1 is there twice").arg(quoted(option));
    }
    for (const int right : draft.right) {
        // validate() uses the index without another check, so both ends of the range are tested
        // here, and the tests below leave exactly one.
        if (right < 0 || right >= draft.options.size())
            return ImportProblem::tr("the right answer is none of the options");
    }
    if (draft.right.isEmpty())
        return ImportProblem::tr("no right answer");
    if (draft.right.size() > 1)
        return ImportProblem::tr("%1 right answers; exactly one is needed").arg(draft.right.size());
    if (draft.explanation.size() > maxExplanationLength)
        return tooLong(ImportProblem::tr("the explanation is %1 characters long; at most %2 are taken"),
                       draft.explanation.size(), maxExplanationLength);
    return {};
}

} // namespace

void DraftSet::addDraft(QuestionDraft &&draft)
{
    // Past the limit a draft is only counted, and the line of the first one is kept for the
    // message. The draft has not been moved from in that branch, so its line can still be read.
    if (drafts.size() < maxDrafts) {
        drafts.append(std::move(draft));
    } else if (droppedDrafts++ == 0) {
        firstDroppedLine = draft.line;
    }
}

void DraftSet::addProblem(int line, const QString &reason)
{
    if (problems.size() < maxListedProblems)
        problems.append({line, reason});
    else
        ++unlistedProblems;
}

QString QuestionValidation::normalisedTitle(const QString &title)
{
    const QString simple = title.simplified();
    // The cut can fall just behind a word and leave a space at the end, hence the second trim.
    return simple.size() > maxTitleLength ? simple.first(maxTitleLength).trimmed() : simple;
}

QuestionSet QuestionValidation::validate(DraftSet drafts, const QString &fallbackTitle, ImportProblems &problems)
{
    QuestionSet set;
    set.title = normalisedTitle(drafts.title);
    if (set.title.isEmpty())
        set.title = normalisedTitle(fallbackTitle);

    // Told before the loop adds its own problems, which could fill the list. With three questions
    // dropped, the message stands at the line of the first and speaks of 2 more.
    if (drafts.droppedDrafts > 0)
        drafts.addProblem(drafts.firstDroppedLine,
                          ImportProblem::tr("a file holds at most %1 questions; this one and %2 more are not read")
                              .arg(DraftSet::maxDrafts)
                              .arg(drafts.droppedDrafts - 1));
    QHash<QString, int> lineOfText;
    set.questions.reserve(drafts.drafts.size());
    for (QuestionDraft &draft : drafts.drafts) {
        // Normalising comes before both fault() and the search for duplicates, so limits and
        // comparisons apply to the text as it will be kept.
        draft.text = normalisedText(std::move(draft.text));
        for (QString &option : draft.options)
            option = normalisedText(std::move(option));
        draft.explanation = normalisedText(std::move(draft.explanation));

        QString reason = fault(draft);
        if (reason.isEmpty()) {
            // Two questions are the same when their texts are, whatever their options. Only
            // accepted questions are entered, so a faulty one does not block a correct one further
            // down.
            const auto earlier = lineOfText.constFind(draft.text);
            if (earlier != lineOfText.cend())
                reason = ImportProblem::tr("the same question as line %1").arg(*earlier);
        }
        if (!reason.isEmpty()) {
            drafts.addProblem(draft.line, reason);
            continue;
        }
        lineOfText.insert(draft.text, draft.line);
        // The right answer is kept as text, copied before the options are moved into the set.
        // fault() has made sure that there is one index and that it is in range.
        const QString right = draft.options.at(draft.right.constFirst());
        set.questions.append({std::move(draft.text), std::move(draft.options), right, std::move(draft.explanation)});
    }
    problems = std::move(drafts.problems);
    // Problems from reading come before those found here, so they are sorted into file order;
    // stable, so that those of one line keep their order.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const ImportProblem &a, const ImportProblem &b) { return a.line < b.line; });
    if (drafts.unlistedProblems > 0)
        problems.append({0, ImportProblem::tr("and %1 more lines not taken, not listed").arg(drafts.unlistedProblems)});
    return set;
}
