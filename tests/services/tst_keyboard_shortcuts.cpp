// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_shortcuts.h"
#include "keyboard_shortcuts_model.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using KeyboardShortcuts::Shortcut;

namespace {

// Returns an empty string when the file can't be read. The parsers then find no rows, and the
// comparison with the program's own list fails instead of passing unnoticed. BREVIA_SOURCE_DIR
// must be a string literal, as it is joined to the slash at compile time.
QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(BREVIA_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The rows of the table under "## Keys": | Where | Key | Does |.
QList<Shortcut> readmeTable(const QString &readme)
{
    QList<Shortcut> rows;
    // The line breaks on both sides keep a deeper heading such as "### Keys", or a longer one,
    // from matching.
    const qsizetype start = readme.indexOf(QStringLiteral("\n## Keys\n"));
    if (start < 0)
        return rows;
    const QStringList lines = readme.mid(start).split(QLatin1Char('\n'));
    static const QRegularExpression row(QStringLiteral("^\\| (.+) \\| (.+) \\| (.+) \\|$"));
    bool inTable = false;
    // The text starts with the line break before the heading, so the first two pieces are an empty
    // string and the heading itself.
    for (const QString &line : lines.mid(2)) {
        // Prose before the table is skipped, but the first line without a bar after it ends the
        // search, so a later table is not read.
        if (!line.startsWith(QLatin1Char('|'))) {
            if (inTable)
                break;
            continue;
        }
        inTable = true;
        const auto match = row.match(line);
        // The heading row and the rule beneath it also start with a bar and must not count as
        // shortcuts.
        if (match.hasMatch() && match.captured(1) != QLatin1String("Where") && !line.startsWith(QLatin1String("|---")))
            rows.append({match.captured(1), match.captured(2), match.captured(3)});
    }
    return rows;
}

// The KEYS section of the manual page: .SS <where>, then .TP / .B <keys> / <does>.
QList<Shortcut> manualKeys(const QString &manual)
{
    QList<Shortcut> rows;
    // Takes what follows the KEYS heading up to the next .SH. Without that heading the result is
    // empty and yields no rows.
    const QStringList lines = manual.section(QStringLiteral("\n.SH KEYS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0)
                                  .split(QLatin1Char('\n'));
    // Carried over from one entry to the next until another .SS replaces it.
    QString where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An entry needs two more lines after its .TP, and only the first line of its description
        // is taken. The roff dash is translated so that "1\(en4" compares equal to "1–4".
        if (lines.at(i).startsWith(QLatin1String(".SS ")))
            where = lines.at(i).mid(4);
        else if (lines.at(i) == QLatin1String(".TP") && i + 2 < lines.size() && lines.at(i + 1).startsWith(QLatin1String(".B ")))
            rows.append({where, lines.at(i + 1).mid(3).replace(QLatin1String("\\(en"), QStringLiteral("–")), lines.at(i + 2)});
    }
    return rows;
}

QStringList described(const QList<Shortcut> &rows)
{
    QStringList lines;
    for (const Shortcut &row : rows)
        lines << QStringLiteral("%1 | %2 | %3").arg(row.where, row.keys, row.does);
    return lines;
}

} // namespace

// Holds the README and the manual page to the list the program itself uses, then checks that
// list's grouping and the model built on it. Both documents are parsed into Shortcut rows and
// compared as lines of text, so a shortcut changed in one place has to be changed in all three.
class TestKeyboardShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void documentsListTheSameKeys_data();
    void documentsListTheSameKeys();
    void everyPlaceIsOneBlock();
    void modelHasTheRows();
};

void TestKeyboardShortcuts::documentsListTheSameKeys_data()
{
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("README") << described(readmeTable(sourceFile(QStringLiteral("README.md"))));
    QTest::newRow("manual page") << described(manualKeys(sourceFile(QStringLiteral("data/brevia.1"))));
}

void TestKeyboardShortcuts::documentsListTheSameKeys()
{
    QFETCH(QStringList, listed);
    // The order counts too: a row that is missing, extra or moved in the document fails.
    QCOMPARE(listed, described(KeyboardShortcuts::all()));
}

void TestKeyboardShortcuts::everyPlaceIsOneBlock()
{
    // The dialog groups the rows by place: a place that came back later would
    // show twice.
    QStringList places;
    for (const Shortcut &row : KeyboardShortcuts::all()) {
        // Only a change of place is looked at: A, A, B passes, while A, B, A fails at the third
        // row because A is already in the list.
        if (places.isEmpty() || places.constLast() != row.where) {
            QVERIFY2(!places.contains(row.where), qPrintable(row.where));
            places << row.where;
        }
    }
    // Also keeps the test from passing on an empty list.
    QVERIFY(places.contains(QStringLiteral("Anywhere")));
}

void TestKeyboardShortcuts::modelHasTheRows()
{
    KeyboardShortcutsModel model;
    // The tester exercises the model's general contract and reports a breach as a failure of this
    // test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), KeyboardShortcuts::all().size());
    // If no row has exactly these three texts, indexOf gives -1 and the index is invalid, which
    // the next check catches before data is read.
    const QModelIndex quizDigits = model.index(int(KeyboardShortcuts::all().indexOf(
        Shortcut{QStringLiteral("Quiz"), QStringLiteral("1–4"), QStringLiteral("choose the shown options, top to bottom")})));
    QVERIFY(quizDigits.isValid());
    QCOMPARE(model.data(quizDigits, KeyboardShortcutsModel::WhereRole).toString(), QStringLiteral("Quiz"));
    QCOMPARE(model.data(quizDigits, KeyboardShortcutsModel::KeysRole).toString(), QStringLiteral("1–4"));
    QCOMPARE(model.data(quizDigits, KeyboardShortcutsModel::DoesRole).toString(),
             QStringLiteral("choose the shown options, top to bottom"));
    // QML refers to a role by its name, so renaming it would break such a view without a compile
    // error.
    QCOMPARE(model.roleNames().value(KeyboardShortcutsModel::KeysRole), QByteArray("keys"));
}

QTEST_GUILESS_MAIN(TestKeyboardShortcuts)
#include "tst_keyboard_shortcuts.moc"
