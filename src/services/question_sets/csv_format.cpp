// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_format.h"

#include "text_decoding.h"
#include "text_lines.h"

#include <csv.h>

#include <array>
#include <memory>

// The fields come from libcsv, fed one line at a time so that every row is
// known by the file's line where it starts, and a stray quote costs one row.

namespace {

struct Row
{
    int line = 0;
    QStringList fields;
};

// libcsv counts only the blank as space around unquoted fields, so a tab stays
// a separator in TSV.
int isBlank(unsigned char c)
{
    return c == CSV_SPACE;
}

class RowReader
{
public:
    RowReader(char separator, DraftSet &set) : _separator(separator), _set(set) { _start(); }
    ~RowReader() { csv_free(&_parser); }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    QList<Row> read(const QByteArray &utf8)
    {
        const char *data = utf8.constData();
        const qsizetype size = utf8.size();
        qsizetype start = 0;
        while (start < size) {
            qsizetype end = start;
            while (end < size && data[end] != '\n' && data[end] != '\r')
                ++end;
            if (end < size)
                end += (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1;
            ++_line;
            const size_t length = size_t(end - start);
            if (csv_parse(&_parser, data + start, length, &RowReader::_onField, &RowReader::_onRowEnd, this)
                != length) {
                _set.addProblem(_line, ImportProblem::tr("a stray quote: a field with a quote in it must be "
                                                         "quoted as a whole, with each quote inside doubled (\"\")"));
                csv_free(&_parser);
                _start();
                _fields.clear();
                _rowStart = _line + 1;
            }
            start = end;
        }
        if (csv_fini(&_parser, &RowReader::_onField, &RowReader::_onRowEnd, this) != 0)
            _set.addProblem(_rowStart, ImportProblem::tr("a quoted field that starts here is not closed"));
        return std::move(_rows);
    }

private:
    void _start()
    {
        csv_init(&_parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
        csv_set_delim(&_parser, static_cast<unsigned char>(_separator));
        csv_set_space_func(&_parser, &isBlank);
    }

    static void _onField(void *field, size_t length, void *reader)
    {
        static_cast<RowReader *>(reader)->_fields.append(
            TextDecoding::fromUtf8(static_cast<const char *>(field), qsizetype(length)));
    }

    static void _onRowEnd(int, void *data)
    {
        auto *reader = static_cast<RowReader *>(data);
        if (!reader->_fields.isEmpty())
            reader->_rows.append({reader->_rowStart, std::move(reader->_fields)});
        reader->_fields.clear();
        reader->_rowStart = reader->_line + 1;
    }

    csv_parser _parser;
    const char _separator;
    DraftSet &_set;
    QList<Row> _rows;
    QStringList _fields;
    int _line = 0;
    int _rowStart = 1;
};

// The first line with anything on it.
QStringView firstLine(QStringView text)
{
    for (const QStringView line : TextLines::split(text)) {
        if (!TextLines::isBlank(line))
            return line;
    }
    return {};
}

// The comma, semicolon or tab that the line has most of outside quotes.
char separatorOf(QStringView line)
{
    std::array<int, 3> counts{};
    const char separators[] = {'\t', ';', ','};
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        for (int i = 0; i < 3 && !quoted; ++i)
            counts[size_t(i)] += c == QLatin1Char(separators[i]);
    }
    int best = 2;
    for (int i = 0; i < 3; ++i) {
        if (counts[size_t(i)] > counts[size_t(best)])
            best = i;
    }
    return separators[best];
}

enum Column { Ignored = -1, Question = 0, Answer = 1, Explanation = 2, Set = 3, FirstOption = 4 };
constexpr int optionColumns = QuestionValidation::maxOptions;

QString headerName(QString name)
{
    name = name.toLower();
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('_')).remove(QLatin1Char('-'));
    return name;
}

QString columnList()
{
    return ImportProblem::tr("the columns are question, option 1 … option 6, answer, explanation and set");
}

class Reader
{
public:
    DraftSet read(QStringView text)
    {
        const QList<Row> rows = RowReader(separatorOf(firstLine(text)), _set).read(text.toUtf8());
        if (rows.isEmpty()) {
            _set.addProblem(0, ImportProblem::tr("no header row; %1").arg(columnList()));
            return std::move(_set);
        }
        if (!_readHeader(rows.constFirst()))
            return std::move(_set);
        for (qsizetype i = 1; i < rows.size(); ++i)
            _readRow(rows.at(i));
        return std::move(_set);
    }

private:
    bool _readHeader(const Row &header)
    {
        bool usable = true;
        for (qsizetype i = 0; i < header.fields.size(); ++i) {
            const QString name = headerName(header.fields.at(i));
            int column = Ignored;
            if (name == QLatin1String("question"))
                column = Question;
            else if (name == QLatin1String("answer"))
                column = Answer;
            else if (name == QLatin1String("explanation"))
                column = Explanation;
            else if (name == QLatin1String("set") || name == QLatin1String("category"))
                column = Set;
            else if (name.size() == 7 && name.startsWith(QLatin1String("option")) && name[6] >= QLatin1Char('1')
                     && name[6] <= QLatin1Char('0' + optionColumns))
                column = FirstOption + (name[6].unicode() - u'1');

            if (column == Ignored) {
                if (!name.isEmpty())
                    _set.addProblem(
                        header.line, ImportProblem::tr("the column \"%1\" is not read; %2")
                                         .arg(header.fields.at(i).trimmed(), columnList()));
            } else if (std::exchange(_seen[size_t(column)], true)) {
                _set.addProblem(header.line, ImportProblem::tr("the column \"%1\" is there twice")
                                                       .arg(header.fields.at(i).trimmed()));
                usable = false;
            }
            _columns.append(column);
        }
        const qsizetype options = std::count(_seen.cbegin() + FirstOption, _seen.cend(), true);
        if (!_seen[Question] || !_seen[Answer] || options < 2) {
            _set.addProblem(header.line, ImportProblem::tr("the header row needs the columns question, "
                                                           "answer and two options at least (option 1, option 2)"));
            usable = false;
        }
        return usable;
    }

    void _readRow(const Row &row)
    {
        std::array<QString, FirstOption + optionColumns> cells;
        bool blank = true;
        for (qsizetype i = 0; i < row.fields.size(); ++i) {
            const QString cell = row.fields.at(i).trimmed();
            blank = blank && cell.isEmpty();
            if (i >= _columns.size()) {
                if (!cell.isEmpty()) {
                    _set.addProblem(row.line, ImportProblem::tr("%1 fields, but the header row names %2 columns")
                                                        .arg(row.fields.size())
                                                        .arg(_columns.size()));
                    return;
                }
            } else if (_columns.at(i) != Ignored) {
                cells[size_t(_columns.at(i))] = cell;
            }
        }
        if (blank)
            return;

        const QString &set = cells[Set];
        if (!set.isEmpty()) {
            if (_set.title.isEmpty()) {
                _set.title = set;
            } else if (set != _set.title) {
                _set.addProblem(row.line, ImportProblem::tr("belongs to the set \"%1\", but the file's set is "
                                                            "\"%2\"; one file holds one set")
                                                    .arg(set, _set.title));
                return;
            }
        }

        QuestionDraft draft;
        draft.line = row.line;
        draft.text = cells[Question];
        draft.explanation = cells[Explanation];
        std::array<int, optionColumns> indexOfColumn{};
        for (int k = 0; k < optionColumns; ++k) {
            const QString &option = cells[size_t(FirstOption + k)];
            indexOfColumn[size_t(k)] = option.isEmpty() ? -1 : int(draft.options.size());
            if (!option.isEmpty())
                draft.options.append(option);
        }

        const QString &answer = cells[Answer];
        for (qsizetype i = 0; i < draft.options.size(); ++i) {
            if (draft.options.at(i) == answer)
                draft.right.append(int(i));
        }
        if (draft.right.isEmpty() && answer.size() == 1) {
            const int column = answer[0].toUpper().unicode() - u'A';
            if (column >= 0 && column < optionColumns && _seen[size_t(FirstOption + column)]) {
                if (indexOfColumn[size_t(column)] < 0) {
                    _set.addProblem(row.line, ImportProblem::tr("the answer is %1, but option %2 is empty")
                                                        .arg(answer.toUpper())
                                                        .arg(column + 1));
                    return;
                }
                draft.right.append(indexOfColumn[size_t(column)]);
            }
        }
        if (draft.right.isEmpty() && !answer.isEmpty()) {
            _set.addProblem(row.line, ImportProblem::tr("the answer \"%1\" is none of the options").arg(answer));
            return;
        }
        _set.addDraft(std::move(draft));
    }

    DraftSet _set;
    QList<int> _columns;  // per field of a row, its Column
    std::array<bool, FirstOption + optionColumns> _seen{};
};

QString field(const QString &text)
{
    const bool quoted = std::any_of(text.cbegin(), text.cend(),
                                    [](QChar c) {
                                        return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n')
                                               || c == QLatin1Char('\r');
                                    })
                        || text != text.trimmed();
    if (!quoted)
        return text;
    QString out = text;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

DraftSet CsvFormat::read(QStringView text)
{
    return Reader().read(text);
}

// A header names the question and the answer columns as fields of their own:
// a GIFT comment such as "// Questions and answers, part 1" is no header.
bool CsvFormat::looksLikeCsv(QStringView text)
{
    const QStringView line = firstLine(text);
    const QChar separator = QLatin1Char(separatorOf(line));
    bool question = false;
    bool answer = false;
    bool quoted = false;
    QString name;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && (quoted || line[i] != separator)) {
            if (line[i] == QLatin1Char('"'))
                quoted = !quoted;
            else
                name += line[i];
            continue;
        }
        name = headerName(name);
        question = question || name == QLatin1String("question");
        answer = answer || name == QLatin1String("answer");
        name.clear();
    }
    return question && answer;
}

QString CsvFormat::write(const QuestionSet &set)
{
    qsizetype options = QuestionValidation::minOptions;
    for (const SetQuestion &question : set.questions)
        options = std::max(options, question.options.size());

    QString out = QStringLiteral("question");
    for (qsizetype k = 1; k <= options; ++k)
        out += QStringLiteral(",option %1").arg(k);
    out += QLatin1String(",answer,explanation,set\r\n");
    const QString title = field(set.title);
    for (const SetQuestion &question : set.questions) {
        out += field(question.text);
        for (qsizetype k = 0; k < options; ++k)
            out += QLatin1Char(',') + (k < question.options.size() ? field(question.options.at(k)) : QString());
        out += QLatin1Char(',') + field(question.rightAnswer) + QLatin1Char(',') + field(question.explanation)
               + QLatin1Char(',') + title + QLatin1String("\r\n");
    }
    return out;
}
