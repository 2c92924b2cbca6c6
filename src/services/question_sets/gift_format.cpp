// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gift_format.h"

#include "text_lines.h"

#include <QRegularExpression>

namespace {

// "an essay question; only multiple-choice and true/false questions are taken"
QString onlyMultipleChoice(const QString &kind)
{
    return ImportProblem::tr("%1; only multiple-choice and true/false questions are taken").arg(kind);
}

bool isSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The characters a backslash escapes, besides "n" for a line break.
bool isEscapable(QChar c)
{
    switch (c.unicode()) {
    case u'~': case u'=': case u'#': case u'{': case u'}': case u':': case u'%': case u'\\':
        return true;
    default:
        return false;
    }
}

// The position of the first `wanted` at or after `from` that no backslash
// escapes, or -1. `from` must not fall inside an escape.
qsizetype findUnescaped(QStringView text, qsizetype from, QChar wanted)
{
    // Stepping over the character after a backslash is what makes an escaped backslash work: in
    // \\} the first backslash takes the second with it, so the brace counts as unescaped. A
    // backslash at the very end only pushes i past the size and the loop stops.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == wanted)
            return i;
    }
    return -1;
}

// The same for a text of several characters ("::", "####", "->").
qsizetype findUnescaped(QStringView text, qsizetype from, QStringView wanted)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == wanted[0] && text.sliced(i).startsWith(wanted))
            return i;
    }
    return -1;
}

// HTML as plain text: tags dropped (the ones that break a line become "\n"),
// the common entities and numeric references decoded.
QString plainFromHtml(QStringView html)
{
    // The word boundary keeps longer names out: br and p break a line, while pre does not. The
    // slice matched below leaves out the closing >, and the boundary holds at its end too.
    static const QRegularExpression breakingTag(QStringLiteral("^</?(br|p|div|li)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const std::pair<QLatin1String, char16_t> entities[] = {
        {QLatin1String("amp"), u'&'},  {QLatin1String("lt"), u'<'},    {QLatin1String("gt"), u'>'},
        {QLatin1String("quot"), u'"'}, {QLatin1String("apos"), u'\''}, {QLatin1String("nbsp"), u' '},
    };
    QString plain;
    plain.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            // A < with no > after it is no tag and falls through to be kept as a character.
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            if (end > i) {
                if (breakingTag.match(html.sliced(i, end - i)).hasMatch())
                    plain += QLatin1Char('\n');
                i = end;
                continue;
            }
        } else if (c == QLatin1Char('&')) {
            const qsizetype end = html.indexOf(QLatin1Char(';'), i);
            // The name must have at least one character and at most nine, so a bare & in running
            // text is not paired with a semicolon far behind it. The longest code point in hex,
            // #x10FFFF, has eight and fits.
            if (end > i + 1 && end - i <= 10) {
                const QStringView name = html.sliced(i + 1, end - i - 1);
                QString decoded;
                if (name.startsWith(QLatin1Char('#'))) {
                    const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
                    bool ok = false;
                    // With no digits after the # or the x, toUInt fails, ok stays false and the
                    // reference is kept as written.
                    const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
                    // Only characters a text may hold: no controls, no lone surrogates.
                    if (ok && (code >= 0x20 || code == '\t' || code == '\n') && code <= 0x10FFFF
                        && (code < 0xD800 || code > 0xDFFF)) {
                        const char32_t ucs4 = code;
                        decoded = QString::fromUcs4(&ucs4, 1);
                    }
                } else {
                    for (const auto &[entity, character] : entities) {
                        if (name == entity)
                            decoded = QChar(character);
                    }
                }
                // What was decoded is appended and never scanned again, so &amp;lt; gives the text
                // &lt; and not a <. An unknown entity leaves decoded empty, and its & is copied
                // like any other character.
                if (!decoded.isEmpty()) {
                    plain += decoded;
                    i = end;
                    continue;
                }
            }
        }
        plain += c;
    }
    // Neighbouring block tags each add a break: two paragraphs a and b give \na\n\nb\n, which
    // becomes \na\nb\n here. The caller trims the outer ones.
    static const QRegularExpression blanksAroundBreaks(QStringLiteral("[ \\t]*\\n[ \\t\\n]*"));
    plain.replace(blanksAroundBreaks, QStringLiteral("\n"));
    return plain;
}

// A piece of GIFT as the text it stands for: the line breaks of the file (and
// the blanks around them) become one space, escapes are undone, HTML made plain.
QString textOf(QStringView raw, bool html = false)
{
    raw = raw.trimmed();
    // Most short texts need no rewriting. HTML has to take the long way even without a backslash,
    // since its tags and entities are still to be decoded.
    if (!html && !raw.contains(QLatin1Char('\n')) && !raw.contains(QLatin1Char('\\')))
        return raw.toString();
    QString text(raw.size(), Qt::Uninitialized);  // never longer than the raw text
    QChar *const begin = text.data();
    QChar *out = begin;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('\n')) {
            // Blanks already written before the break are taken back, and those after it, further
            // breaks included, are read past. The words on both sides end up one space apart
            // however the file is indented.
            while (out > begin && isSpace(out[-1]))
                --out;
            while (i + 1 < raw.size() && (isSpace(raw[i + 1]) || raw[i + 1] == QLatin1Char('\n')))
                ++i;
            *out++ = QLatin1Char(' ');
        } else if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            // An unknown escape writes both of its characters, and a known one writes a single
            // character for two read, so the output never overtakes the input. A backslash that
            // ends the text has nothing to escape and is copied by the last branch.
            const QChar next = raw[++i];
            if (next == QLatin1Char('n')) {
                *out++ = QLatin1Char('\n');
            } else if (isEscapable(next)) {
                *out++ = next;
            } else {
                *out++ = c;
                *out++ = next;
            }
        } else {
            *out++ = c;
        }
    }
    text.truncate(out - begin);
    // HTML is decoded only after the escapes are undone, because a numeric reference in GIFT has
    // its # escaped: &\#60; must first become &#60; to be read as <. The file's own line breaks
    // are spaces by now, so they do not show as breaks in the result.
    if (html)
        text = plainFromHtml(text);
    return text.trimmed();
}

// A leading [plain], [html], [markdown] or [moodle] tag, dropped from `text`.
bool dropFormatTag(QStringView &text, bool &html)
{
    const QStringView trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    for (const QLatin1String tag : {QLatin1String("[plain]"), QLatin1String("[html]"), QLatin1String("[markdown]"),
                                    QLatin1String("[moodle]")}) {
        if (trimmed.startsWith(tag, Qt::CaseInsensitive)) {
            // html is written only when a tag is found. Without one it keeps the caller's value,
            // which is how feedback inherits the question's format, while a [plain] of its own
            // switches HTML off again. Other bracketed text stays part of the question.
            html = tag == QLatin1String("[html]");
            text = trimmed.sliced(tag.size());
            return true;
        }
    }
    return false;
}

// A partial-credit weight such as %50% or %-33.3% at the start of an answer.
bool startsWithWeight(QStringView answer)
{
    answer = answer.trimmed();
    if (!answer.startsWith(QLatin1Char('%')))
        return false;
    // Only the shape is checked, not the number: a second % must follow the optional minus, digits
    // and dots. So %50% Mars is a weight, while "% of water" is ordinary text.
    qsizetype i = 1;
    if (i < answer.size() && answer[i] == QLatin1Char('-'))
        ++i;
    while (i < answer.size() && (answer[i].isDigit() || answer[i] == QLatin1Char('.')))
        ++i;
    return i < answer.size() && answer[i] == QLatin1Char('%');
}

// One = or ~ entry of an answer block, still raw. The views point into the text of the Block being
// read, so an Answer must not outlive it, and textOf() has yet to be run on them.
struct Answer
{
    bool right = false;
    bool weighted = false;
    QStringView text;
    QStringView feedback;
};

// One question's lines joined with "\n", and where each line starts, to name
// the file's line of any position.
class Block
{
public:
    void append(QStringView line, int number)
    {
        // Only lines that are not blank are appended, so an empty text means the first line, which
        // gets no break before it.
        if (!_text.isEmpty())
            _text += QLatin1Char('\n');
        _starts.append(_text.size());
        _numbers.append(number);
        _text += line;
    }
    bool isEmpty() const { return _numbers.isEmpty(); }
    const QString &text() const { return _text; }
    // Needs at least one appended line, as does lineAt().
    int firstLine() const { return _numbers.constFirst(); }
    int lineAt(qsizetype position) const
    {
        const auto after = std::upper_bound(_starts.cbegin(), _starts.cend(), position);
        return _numbers.at(std::max<qsizetype>(0, after - _starts.cbegin() - 1));
    }
    void clear()
    {
        _text.clear();
        _starts.clear();
        _numbers.clear();
    }

private:
    QString _text;
    QList<qsizetype> _starts;
    QList<int> _numbers;
};

// Collects lines into a Block until a blank line, then turns the block into either one draft or
// one problem. _readQuestion() finds the braces and the question's text, and _readAnswers() sorts
// out the kind of question. The problems and drafts gather in _set, which read() moves out at the
// end, so a Reader serves for one text.
class Reader
{
public:
    DraftSet read(QStringView text)
    {
        const QList<QStringView> lines = TextLines::split(text);
        Block block;
        // The loop runs one step past the last line, so that a question with no blank line after
        // it is still read.
        for (qsizetype i = 0; i <= lines.size(); ++i) {
            const QStringView line = i < lines.size() ? lines.at(i) : QStringView();
            const int number = int(i + 1);
            // Comments are skipped before the test for blank lines, so one in the middle of a
            // question neither ends it nor gets into its text.
            if (i < lines.size() && line.trimmed().startsWith(QLatin1String("//")))
                continue;
            if (i == lines.size() || TextLines::isBlank(line)) {
                if (!block.isEmpty())
                    _readQuestion(block);
                block.clear();
                continue;
            }
            // Only between questions is this a category; inside a block the line is part of the
            // question. The 10 is the length of "$CATEGORY:".
            if (block.isEmpty() && line.trimmed().startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive)) {
                _readCategory(line.trimmed().sliced(10).trimmed());
                continue;
            }
            block.append(line, number);
        }
        return std::move(_set);
    }

private:
    void _readCategory(QStringView category)
    {
        if (_categorySeen)
            return;
        _categorySeen = true;
        // The learning platform's own exports name a context and a "top" first.
        static const QRegularExpression context(QStringLiteral("^\\$\\w*\\$/(top(/|$))?"),
                                                QRegularExpression::CaseInsensitiveOption);
        // $course$/top/Waves gives Waves. For $course$/topology the optional part does not match,
        // because top must be followed by a slash or the end, so the title is topology. A bare
        // $course$/top leaves an empty title, which validate() replaces with its fallback.
        const QRegularExpressionMatch match = context.match(category);
        _set.title = (match.hasMatch() ? category.sliced(match.capturedEnd()) : category).toString();
    }

    void _problem(int line, const QString &reason) { _set.addProblem(line, reason); }

    void _readQuestion(const Block &block)
    {
        const QStringView text = block.text();
        const int line = block.firstLine();
        qsizetype start = 0;
        while (start < text.size() && text[start].isSpace())
            ++start;
        if (text.sliced(start).startsWith(QLatin1String("::"))) {
            // The search starts behind the opening colons, or it would find them again as the
            // closing ones.
            const qsizetype end = findUnescaped(text, start + 2, u"::");
            if (end < 0)
                return _problem(line, ImportProblem::tr("the question's name (::…) is not closed with ::"));
            start = end + 2;
        }

        const qsizetype open = findUnescaped(text, start, QLatin1Char('{'));
        // The order of these checks decides which mistake is named. A } that comes first is
        // usually the tail of a question cut in two by a blank line, so it is reported before the
        // lack of a {.
        const qsizetype strayClose = findUnescaped(text, start, QLatin1Char('}'));
        if (strayClose >= 0 && (open < 0 || strayClose < open))
            return _problem(block.lineAt(strayClose),
                            ImportProblem::tr("a } without a { before it (a blank line inside the answers ends the "
                                              "question; write \\} for a brace in a text)"));
        if (open < 0)
            return _problem(line, onlyMultipleChoice(ImportProblem::tr("no answers in { }: a description")));
        const qsizetype close = findUnescaped(text, open + 1, QLatin1Char('}'));
        // Looked for before an unclosed block is reported, so that the line given is that of the
        // inner { and not of the outer one.
        const qsizetype nested = findUnescaped(text, open + 1, QLatin1Char('{'));
        if (nested >= 0 && (close < 0 || nested < close))
            return _problem(block.lineAt(nested),
                            ImportProblem::tr("a { inside the answers (write \\{ for a brace in a text)"));
        if (close < 0)
            return _problem(block.lineAt(open),
                            ImportProblem::tr("the { is not closed with } before the next blank line"));
        const QStringView after = text.sliced(close + 1);
        // Positions found from here on count from behind the closing brace; close + 1 is added
        // back before lineAt() is asked.
        const qsizetype second = findUnescaped(after, 0, QLatin1Char('{'));
        const qsizetype secondClose = findUnescaped(after, 0, QLatin1Char('}'));
        if (second >= 0)
            return _problem(block.lineAt(close + 1 + second),
                            onlyMultipleChoice(ImportProblem::tr("a second answer block { }: an embedded-answers "
                                                                 "question")));
        if (secondClose >= 0)
            return _problem(block.lineAt(close + 1 + secondClose), ImportProblem::tr("a } without a { before it"));

        QuestionDraft draft;
        draft.line = line;
        QStringView before = text.sliced(start, open - start);
        bool html = false;
        dropFormatTag(before, html);
        draft.text = textOf(before, html);
        // Text after the braces makes this the missing-word form: "Water {=boils ~burns} at 100
        // degrees" becomes "Water _____ at 100 degrees". A format tag before the question holds
        // for this part too.
        const QString missingWord = textOf(after, html);
        if (!missingWord.isEmpty()) {
            const QString blank = QStringLiteral("_____");
            draft.text = draft.text.isEmpty() ? blank + QLatin1Char(' ') + missingWord
                                              : draft.text + QLatin1Char(' ') + blank + QLatin1Char(' ') + missingWord;
        }
        // On false the problem has already been recorded, so the draft is simply let go.
        if (_readAnswers(text.sliced(open + 1, close - open - 1), block.lineAt(open), html, draft))
            _set.addDraft(std::move(draft));
    }

    // Fills the draft's options, right answer and explanation; false, with the
    // problem told, for a kind of question that is not taken.
    bool _readAnswers(QStringView body, int line, bool html, QuestionDraft &draft)
    {
        // The general feedback is cut off before anything else, since an = or ~ in it would start
        // another answer and its # signs would be read as an answer's feedback.
        const qsizetype general = findUnescaped(body, 0, u"####");
        if (general >= 0) {
            QStringView feedback = body.sliced(general + 4);
            bool feedbackHtml = html;
            dropFormatTag(feedback, feedbackHtml);
            draft.explanation = textOf(feedback, feedbackHtml);
            body = body.first(general);
        }
        const QStringView answers = body.trimmed();
        const auto notTaken = [&](const QString &kind) {
            _problem(draft.line, onlyMultipleChoice(kind));
            return false;
        };
        if (answers.isEmpty())
            return notTaken(ImportProblem::tr("an essay question"));
        // A general feedback is gone by now, so a # in front can only be the mark of a numeric
        // answer, as in {#42}.
        if (answers.startsWith(QLatin1Char('#')))
            return notTaken(ImportProblem::tr("a numeric question"));

        const qsizetype feedback = findUnescaped(answers, 0, QLatin1Char('#'));
        // The whole text before the first # must be the word: {TRUE#Sorry#Right} is a true/false
        // question, and its feedback is dropped. The number paired with each word is the index of
        // the right option in True, False.
        const QStringView truth = (feedback < 0 ? answers : answers.first(feedback)).trimmed();
        for (const auto &[word, right] : {std::pair(QLatin1String("T"), 0), std::pair(QLatin1String("TRUE"), 0),
                                          std::pair(QLatin1String("F"), 1), std::pair(QLatin1String("FALSE"), 1)}) {
            if (truth.compare(word, Qt::CaseInsensitive) == 0) {
                draft.options = {QStringLiteral("True"), QStringLiteral("False")};
                draft.right = {right};
                return true;
            }
        }

        if (answers[0] != QLatin1Char('=') && answers[0] != QLatin1Char('~')) {
            _problem(line, ImportProblem::tr("answers must each start with = (right) or ~ (wrong)"));
            return false;
        }
        QList<Answer> parsed;
        // At the top of each round answers[i] is an = or ~, checked above for the first and found
        // by the inner loop for the rest. In "=steel ~water" next stops at 7, giving the body
        // "steel " and then "water".
        for (qsizetype i = 0; i < answers.size();) {
            qsizetype next = i + 1;
            while (next < answers.size() && answers[next] != QLatin1Char('=') && answers[next] != QLatin1Char('~'))
                next += answers[next] == QLatin1Char('\\') ? 2 : 1;
            // Stepping two characters over an escape can land one past the end.
            next = std::min(next, answers.size());
            Answer answer;
            answer.right = answers[i] == QLatin1Char('=');
            QStringView body = answers.sliced(i + 1, next - i - 1);
            answer.weighted = startsWithWeight(body);
            const qsizetype hash = findUnescaped(body, 0, QLatin1Char('#'));
            answer.text = hash < 0 ? body : body.first(hash);
            answer.feedback = hash < 0 ? QStringView() : body.sliced(hash + 1);
            parsed.append(answer);
            i = next;
        }

        // Without a single ~ there is nothing to choose from. This is tested before the weights,
        // so {=%100%two =%50%2} is reported as a short-answer question.
        const bool anyWrong = std::any_of(parsed.cbegin(), parsed.cend(), [](const Answer &a) { return !a.right; });
        if (!anyWrong) {
            const bool pairs = std::any_of(parsed.cbegin(), parsed.cend(), [](const Answer &a) {
                return findUnescaped(a.text, 0, u"->") >= 0;
            });
            return notTaken(pairs ? ImportProblem::tr("a matching question")
                                   : ImportProblem::tr("a short-answer question"));
        }
        if (std::any_of(parsed.cbegin(), parsed.cend(), [](const Answer &a) { return a.weighted; }))
            return notTaken(ImportProblem::tr("partial-credit weights (such as ~%50%): a multiple-answer question"));

        for (const Answer &answer : std::as_const(parsed)) {
            if (answer.right) {
                // The size before the option is appended is the index the option will get. Several
                // right answers are all noted here; fault() turns such a draft down.
                draft.right.append(int(draft.options.size()));
                if (draft.explanation.isEmpty())
                    draft.explanation = textOf(answer.feedback, html);
            }
            draft.options.append(textOf(answer.text, html));
        }
        // With several right answers, the feedback picked up above would belong to just one of
        // them.
        if (draft.right.size() != 1 && general < 0)
            draft.explanation.clear();
        return true;
    }

    DraftSet _set;
    bool _categorySeen = false;
};

// A text as GIFT writes it: every character read() takes as markup escaped,
// line breaks as \n.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (isEscapable(c) && c != QLatin1Char('%'))
            out += QLatin1Char('\\'), out += c;
        else
            out += c;
    }
    return out;
}

// A text that starts a line: one that would read as a format tag or a comment
// gets a [plain] tag of its own.
QString escapedLead(const QString &text)
{
    // dropFormatTag() takes off one tag only, so a text that itself begins with [html] comes back
    // whole behind the added [plain].
    const bool tagged = text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char('/'));
    return (tagged ? QStringLiteral("[plain]") : QString()) + escaped(text);
}

} // namespace

DraftSet GiftFormat::read(QStringView text)
{
    return Reader().read(text);
}

QString GiftFormat::write(const QuestionSet &set)
{
    QString out;
    out += QLatin1String("// ") + set.title + QLatin1String(", exported by Brevia\n");
    out += QLatin1String("$CATEGORY: $course$/top/") + set.title + QLatin1String("\n\n");
    for (const SetQuestion &question : set.questions) {
        out += escapedLead(question.text) + QLatin1String(" {\n");
        for (const QString &option : question.options) {
            // The right option is found by its text, which works because validate() lets no two
            // options of a question be equal.
            out += QLatin1String(option == question.rightAnswer ? "  =" : "  ~");
            // A leading %50% would read as a weight.
            if (option.startsWith(QLatin1Char('%')))
                out += QLatin1Char('\\');
            out += escaped(option) + QLatin1Char('\n');
        }
        if (!question.explanation.isEmpty())
            out += QLatin1String("  ####") + escapedLead(question.explanation) + QLatin1Char('\n');
        // The blank line ends the question; without it the next one would join the same block.
        out += QLatin1String("}\n\n");
    }
    return out;
}
