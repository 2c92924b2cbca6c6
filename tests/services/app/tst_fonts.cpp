// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include "subject_catalogue.h"
#include "fonts.h"

// The icon font is cut down to the icons the application draws; an icon left
// out would show as its name in letters.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsEveryIconAsOneGlyph_data();
    void drawsEveryIconAsOneGlyph();
    void theCutDownFontHoldsLittleElse();
    void fontsAreStoredUncompressed();

private:
    static int glyphCount(const QString &text);
};

void TestFonts::initTestCase()
{
    Fonts::registerBundled();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Roboto")));
}

int TestFonts::glyphCount(const QString &text)
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(24);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int count = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        count += run.glyphIndexes().size();
    return count;
}

// Every icon name written in the QML files (an iconName or an icon font's text)
// and every subject's icon.
void TestFonts::drawsEveryIconAsOneGlyph_data()
{
    QTest::addColumn<QString>("name");
    QSet<QString> names;
    static const QRegularExpression iconLine(QStringLiteral(R"((iconName|text)\s*:.*)"));
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z][a-z0-9_]*)")re"));
    QDirIterator files(QStringLiteral(":/qt/qml/Brevia"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const auto match = iconLine.match(line);
            if (!match.hasMatch())
                continue;
            auto literals = literal.globalMatch(match.captured(0));
            while (literals.hasNext())
                names.insert(literals.next().captured(1));
        }
    }
    QVERIFY2(names.size() > 10, "the QML files were not found in the resources");
    for (const auto &subject : SubjectCatalogue::builtIn())
        names.insert(subject.icon);
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    for (const QString &name : std::as_const(sorted))
        QTest::newRow(qPrintable(name)) << name;
}

void TestFonts::drawsEveryIconAsOneGlyph()
{
    QFETCH(QString, name);
    QCOMPARE(glyphCount(name), 1);
}

void TestFonts::theCutDownFontHoldsLittleElse()
{
    // Names that the full font draws as icons but this application does not use.
    QCOMPARE(glyphCount(QStringLiteral("alarm")), 5);
    QFile font(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    QVERIFY(font.open(QIODevice::ReadOnly));
    QVERIFY2(font.size() < 64 * 1024, qPrintable(QString::number(font.size())));
}

// The font database and FreeType read a font stored uncompressed where it lies
// in the program; a compressed one would be unpacked into memory by each.
void TestFonts::fontsAreStoredUncompressed()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    QStringList seen;
    while (fonts.hasNext()) {
        const QResource font(fonts.next());
        QVERIFY2(font.compressionAlgorithm() == QResource::NoCompression, qPrintable(font.fileName()));
        seen.append(font.fileName());
    }
    QCOMPARE(seen.size(), 4);
}

// The system may hold the full icon font under the same family name; the test
// sees only the fonts the program brings.
int main(int argc, char *argv[])
{
    QTemporaryDir config;
    QFile fontsConf(config.filePath(QStringLiteral("fonts.conf")));
    if (!config.isValid() || !fontsConf.open(QIODevice::WriteOnly))
        return 1;
    fontsConf.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    fontsConf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fontsConf.fileName()));
    QGuiApplication app(argc, argv);
    TestFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
