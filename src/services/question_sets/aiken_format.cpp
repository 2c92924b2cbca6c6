// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiken_format.h"

#include "text_lines.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &answerLine()
{
    static const QRegularExpression pattern(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"));
    return pattern;
}

const QRegularExpression &optionLine()
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Z])[.)]\\s+(.*)$"));
    return pattern;
}

class Reader
{
public:
    DraftSet read(QStringView text)
    {
        const QList<QStringView> lines = TextLines::split(text);
        for (qsizetype i = 0; i < lines.size(); ++i)
            _readLine(lines.at(i).trimmed(), int(i + 1));
        if (_inQuestion)
            _unanswered();
        return std::move(_set);
    }

private:
    void _readLine(QStringView line, int number)
    {
        if (line.isEmpty())
            return;
        const QRegularExpressionMatch answer = answerLine().match(line);
        if (answer.hasMatch()) {
            if (!_inQuestion)
                _set.addProblem(number, ImportProblem::tr("an ANSWER: line without a question before it"));
            else if (!_broken)
                _answer(answer.capturedView(1).trimmed(), number);
            _inQuestion = _broken = false;
            return;
        }
        if (_inQuestion && _broken)
            return;
        const QRegularExpressionMatch option = optionLine().match(line);
        if (_inQuestion && option.hasMatch()) {
            const QChar expected(char16_t(u'A' + _draft.options.size()));
            if (option.capturedView(1) != expected) {
                _set.addProblem(number, ImportProblem::tr("option %1 where %2 was due; options are lettered "
                                                          "A, B, C… in order")
                                                  .arg(option.captured(1), QString(expected)));
                _broken = true;
                return;
            }
            _draft.options.append(option.captured(2));
            return;
        }
        if (_inQuestion && !_draft.options.isEmpty())
            _unanswered();
        if (!_inQuestion) {
            _draft = QuestionDraft();
            _draft.line = number;
            _inQuestion = true;
            _draft.text = line.toString();
        } else {
            _draft.text += QLatin1Char(' ');
            _draft.text += line;
        }
    }

    void _answer(QStringView letter, int number)
    {
        if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('Z')) {
            _set.addProblem(number, ImportProblem::tr("ANSWER: must name one option by its letter (A, B, C…)"));
            return;
        }
        const int index = letter[0].unicode() - u'A';
        if (index >= _draft.options.size()) {
            _set.addProblem(
                number, _draft.options.isEmpty()
                             ? ImportProblem::tr("ANSWER: %1, but the question has no options (A. …)").arg(letter)
                             : ImportProblem::tr("ANSWER: %1, but the options end at %2")
                                   .arg(letter.toString(), QString(QChar(char16_t(u'A' + _draft.options.size() - 1)))));
            return;
        }
        _draft.right = {index};
        _set.addDraft(std::move(_draft));
    }

    void _unanswered()
    {
        _set.addProblem(_draft.line, ImportProblem::tr("no ANSWER: line after the options"));
        _inQuestion = false;
    }

    DraftSet _set;
    QuestionDraft _draft;
    bool _inQuestion = false;
    bool _broken = false;  // skipped up to its ANSWER: line
};

} // namespace

DraftSet AikenFormat::read(QStringView text)
{
    return Reader().read(text);
}

bool AikenFormat::looksLikeAiken(QStringView text)
{
    static const QRegularExpression answer(QStringLiteral("^[ \\t]*ANSWER\\s*:\\s*[A-Z][ \\t]*$"),
                                           QRegularExpression::MultilineOption);
    return answer.match(text).hasMatch();
}
