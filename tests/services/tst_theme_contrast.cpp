// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"
#include "palette.h"
#include "question_set_list.h"
#include "subject_catalogue.h"
#include "theme_service.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

struct NamedTheme
{
    const char *name;
    Theme theme;
};

QList<NamedTheme> allThemes()
{
    return {{"light", Theme::light()},
            {"dark", Theme::dark()},
            {"high contrast light", Theme::highContrastLight()},
            {"high contrast dark", Theme::highContrastDark()}};
}

// The colours cards are drawn in: each built-in subject's, and the tints the
// imported sets take turns at.
QList<CatalogueEntry> cardColours()
{
    QList<CatalogueEntry> cards = SubjectCatalogue::builtIn();
    const QList<QColor> &tints = QuestionSetListModel::colors();
    for (qsizetype i = 0; i < tints.size(); ++i) {
        CatalogueEntry set;
        set.name = QStringLiteral("imported set tint %1").arg(i + 1);
        set.color = tints.at(i);
        cards.append(set);
    }
    return cards;
}

// A theme's pairs and, per card colour, its name on the page and on its Start chip.
QList<ContrastPair> pairsOf(const Theme &theme)
{
    QList<ContrastPair> pairs = theme.contrastPairs();
    for (const CatalogueEntry &subject : cardColours()) {
        const QColor ink = theme.subjectInk(subject.color);
        const QColor chip = Contrast::over(QColor::fromRgba(Palette::withAlpha(ink.rgba(), 0x33)), theme.background);
        pairs.append({QStringLiteral("%1 on the page").arg(subject.name), ink, theme.background, Contrast::textMinimum});
        pairs.append({QStringLiteral("%1 on its Start chip").arg(subject.name), ink, chip, Contrast::textMinimum});
    }
    return pairs;
}

QString figure(double ratio)
{
    // Rounded down, so that a figure shown as 4.50 is never 4.497.
    return QString::number(std::floor(ratio * 100) / 100, 'f', 2);
}

// The README's table: one row per pair, one column per theme, the pairs under
// their minimum marked. Subjects are one row each for the page and the chip:
// the lowest of them.
QString readmeTable()
{
    const QList<NamedTheme> themes = allThemes();
    QString table = QStringLiteral("| Pair | Needs |");
    for (const NamedTheme &theme : themes)
        table += QStringLiteral(" %1 |").arg(QLatin1String(theme.name));
    table += QStringLiteral("\n|---|---|");
    for (qsizetype i = 0; i < themes.size(); ++i)
        table += QStringLiteral("---|");
    table += u'\n';
    const QList<ContrastPair> names = themes.constFirst().theme.contrastPairs();
    const auto cell = [](double ratio, double minimum) {
        return ratio >= minimum ? figure(ratio) : QStringLiteral("**%1**").arg(figure(ratio));
    };
    for (qsizetype row = 0; row < names.size(); ++row) {
        table += QStringLiteral("| %1 | %2 |").arg(names.at(row).name, figure(names.at(row).minimum).chopped(1));
        for (const NamedTheme &theme : themes) {
            const ContrastPair pair = theme.theme.contrastPairs().at(row);
            table += QStringLiteral(" %1 |").arg(cell(Contrast::ratio(pair.foreground, pair.background), pair.minimum));
        }
        table += u'\n';
    }
    const QList<CatalogueEntry> subjects = cardColours();
    for (const bool onChip : {false, true}) {
        table += QStringLiteral("| subject and set names %1 (the lowest of %2) | 4.5 |")
                     .arg(onChip ? QStringLiteral("on their Start chips") : QStringLiteral("on the page"))
                     .arg(subjects.size());
        for (const NamedTheme &theme : themes) {
            double lowest = 21;
            for (const CatalogueEntry &subject : subjects) {
                const QColor ink = theme.theme.subjectInk(subject.color);
                const QColor chip = Contrast::over(QColor::fromRgba(Palette::withAlpha(ink.rgba(), 0x33)), theme.theme.background);
                lowest = std::min(lowest, Contrast::ratio(ink, onChip ? chip : theme.theme.background));
            }
            table += QStringLiteral(" %1 |").arg(cell(lowest, Contrast::textMinimum));
        }
        table += u'\n';
    }
    return table;
}

} // namespace

Q_DECLARE_METATYPE(QColor)

// The colours of the four themes against WCAG 2.2's minimums: every pair of the
// high-contrast themes reaches it; the default themes stay as they are, and the
// README shows every figure.
class TestThemeContrast : public QObject
{
    Q_OBJECT
private slots:
    void highContrastPairsReachTheirMinimum_data();
    void highContrastPairsReachTheirMinimum();
    void defaultThemesKeepTheirColours();
    void subjectsAndInkFollowTheTheme();
    void everyThemeNamesTheSamePairs();
    void readmeShowsTheFigures();
};

void TestThemeContrast::highContrastPairsReachTheirMinimum_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    for (const NamedTheme &theme : allThemes()) {
        if (!theme.theme.highContrast)
            continue;
        for (const ContrastPair &pair : pairsOf(theme.theme))
            QTest::addRow("%s: %s", theme.name, qPrintable(pair.name)) << pair.foreground << pair.background << pair.minimum;
    }
}

void TestThemeContrast::highContrastPairsReachTheirMinimum()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    const double ratio = Contrast::ratio(foreground, background);
    QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1, below %4:1")
                                              .arg(foreground.name(QColor::HexArgb), background.name(QColor::HexArgb))
                                              .arg(ratio, 0, 'f', 2)
                                              .arg(minimum)));
}

void TestThemeContrast::defaultThemesKeepTheirColours()
{
    // The colours the screens drew from the palette before the themes named them.
    for (const Theme &theme : {Theme::light(), Theme::dark()}) {
        QVERIFY(!theme.highContrast);
        QCOMPARE(theme.onSchemePrimary.rgba(), Palette::white);
        QCOMPARE(theme.right.rgba(), Palette::green);
        QCOMPARE(theme.wrong.rgba(), Palette::red);
        QCOMPARE(theme.retry.rgba(), Palette::orange);
        QCOMPARE(theme.skip.rgba(), Palette::lightGrey);
        QCOMPARE(theme.onSkip.rgba(), 0x8A000000u);
        QCOMPARE(theme.noticeError.rgba(), Palette::darkRed);
        QCOMPARE(theme.figure.rgba(), Palette::blue);
        QCOMPARE(theme.secondaryText.rgba(), Palette::grey);
        QCOMPARE(theme.tile.rgba(), Palette::white);
        QCOMPARE(theme.tileBorder.rgba(), Palette::withAlpha(Palette::grey, 0x33));
        QCOMPARE(theme.onTile.rgba(), 0xDD000000u);
        QCOMPARE(theme.tileWrong.rgba(), Palette::withAlpha(Palette::red, 0x26));
        QCOMPARE(theme.tileWrongBorder.rgba(), Palette::withAlpha(Palette::red, 0xCC));
        QCOMPARE(theme.onTileWrong.rgba(), Palette::red);
        QCOMPARE(theme.tileRight.rgba(), Palette::withAlpha(Palette::green, 0x26));
    }
    QCOMPARE(Theme::light().notice.rgba(), Palette::charcoal);
    QCOMPARE(Theme::dark().notice.rgba(), Palette::darkGrey);
    QCOMPARE(Theme::of(false, false), Theme::light());
    QCOMPARE(Theme::of(true, false), Theme::dark());
    QCOMPARE(Theme::of(false, true), Theme::highContrastLight());
    QCOMPARE(Theme::of(true, true), Theme::highContrastDark());
}

void TestThemeContrast::subjectsAndInkFollowTheTheme()
{
    // By default a subject is drawn in its own colour and text on a fill is white.
    for (const Theme &theme : {Theme::light(), Theme::dark()}) {
        for (const CatalogueEntry &subject : SubjectCatalogue::builtIn())
            QCOMPARE(theme.subjectInk(subject.color), subject.color);
        QCOMPARE(theme.inkOn(QColor::fromRgba(Palette::orange)), QColor(Qt::white));
    }
    // In high contrast a subject keeps its hue as far as it can: darker on
    // white, lighter on black, and no change where it reads already.
    const QColor amber = QColor::fromRgba(0xFFFFC107);
    const QColor onWhite = Theme::highContrastLight().subjectInk(amber);
    const QColor onBlack = Theme::highContrastDark().subjectInk(amber);
    QVERIFY(onWhite.lightnessF() < amber.lightnessF());
    QCOMPARE(onBlack, amber);
    QCOMPARE(onWhite.hslHue(), amber.hslHue());
    QCOMPARE(Theme::highContrastLight().inkOn(QColor::fromRgba(0xFFFFCC80)), QColor(Qt::black));
    QCOMPARE(Theme::highContrastLight().inkOn(QColor::fromRgba(0xFF0D47A1)), QColor(Qt::white));
}

void TestThemeContrast::everyThemeNamesTheSamePairs()
{
    // The README's rows line the themes up by position.
    QStringList names;
    for (const ContrastPair &pair : Theme::light().contrastPairs())
        names << pair.name;
    QCOMPARE(names.size(), QSet<QString>(names.cbegin(), names.cend()).size());
    for (const NamedTheme &theme : allThemes()) {
        QStringList those;
        for (const ContrastPair &pair : theme.theme.contrastPairs())
            those << pair.name;
        QCOMPARE(those, names);
    }
}

void TestThemeContrast::readmeShowsTheFigures()
{
    // BREVIA_WRITE_CONTRAST_TABLE=1 writes the table into the README instead.
    const QString path = QStringLiteral(BREVIA_SOURCE_DIR "/README.md");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString readme = QString::fromUtf8(file.readAll());
    file.close();
    static const QRegularExpression section(QStringLiteral("(<!-- contrast table -->\n)(.*?)(<!-- end of contrast table -->)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = section.match(readme);
    QVERIFY2(match.hasMatch(), "the README has no contrast table between its markers");
    const QString expected = readmeTable();
    if (qEnvironmentVariableIntValue("BREVIA_WRITE_CONTRAST_TABLE") == 1) {
        readme.replace(match.capturedStart(2), match.capturedLength(2), expected);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(readme.toUtf8()) > 0);
        return;
    }
    QCOMPARE(match.captured(2), expected);
}

QTEST_GUILESS_MAIN(TestThemeContrast)
#include "tst_theme_contrast.moc"
