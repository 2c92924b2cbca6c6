// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui_language.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

// Run with LANGUAGE=ar_XB:de and LANG=de_DE.UTF-8 (tests/CMakeLists.txt): the
// system's first UI language is the right-to-left pseudo-locale.
class TestUiLanguage : public QObject
{
    Q_OBJECT
private slots:
    void pseudoCatalogueTranslatesEveryMessage_data();
    void pseudoCatalogueTranslatesEveryMessage();
    void layoutDirectionFollowsTheCatalogue_data();
    void layoutDirectionFollowsTheCatalogue();
    void optionWinsOverTheSystem_data();
    void optionWinsOverTheSystem();
    void englishHasItsPluralForms_data();
    void englishHasItsPluralForms();

private:
    struct Message
    {
        QString context;
        QString source;
        QString comment;
        bool numerus = false;
    };
    static QList<Message> sourceMessages();
};

namespace {

// %1, %L2, %n, in order, without duplicates removed.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

}

QList<TestUiLanguage::Message> TestUiLanguage::sourceMessages()
{
    QFile file(QStringLiteral(BREVIA_SOURCE_DIR "/data/translations/brevia_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes")});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            messages.last().comment = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

void TestUiLanguage::pseudoCatalogueTranslatesEveryMessage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("accented") << "en-XA";
    QTest::newRow("right to left") << "ar-XB";
}

void TestUiLanguage::pseudoCatalogueTranslatesEveryMessage()
{
    QFETCH(QString, code);
    UiLanguage language(code);
    QCOMPARE(language.name(), UiLanguage::fileName(code));

    const QList<Message> messages = sourceMessages();
    // The source catalogue holds every text of the window, among them these.
    QVERIFY2(messages.size() > 100, qPrintable(QString::number(messages.size())));
    for (const Message &message : messages) {
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        // A count of 1 and one of 3, for the forms of a text with a count.
        for (const int n : message.numerus ? QList<int>{1, 3} : QList<int>{-1}) {
            const QString translated =
                language.translator()->translate(context, source, comment.isEmpty() ? nullptr : comment.constData(), n);
            const QString where = message.context + u" / "_s + message.source + u" -> "_s + translated;
            QVERIFY2(!translated.isEmpty() && translated != message.source, qPrintable(where));
            QStringList expected = placeholders(message.source);
            // English's singular forms ("Missed once", "Not taken:") may leave the count out.
            if (n == 1)
                expected.removeAll(u"%n"_s);
            QStringList kept = placeholders(translated);
            if (n == 1)
                kept.removeAll(u"%n"_s);
            QVERIFY2(kept == expected, qPrintable(where));
        }
    }
}

void TestUiLanguage::layoutDirectionFollowsTheCatalogue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Each row after a row of the other direction, which it must turn back.
    QTest::newRow("right to left") << "ar-XB" << Qt::RightToLeft;
    QTest::newRow("English") << "en" << Qt::LeftToRight;
    QTest::newRow("right to left again") << "ar_XB" << Qt::RightToLeft;
    QTest::newRow("accented") << "en-XA" << Qt::LeftToRight;
    QTest::newRow("the system's (ar_XB here)") << QString() << Qt::RightToLeft;
}

void TestUiLanguage::layoutDirectionFollowsTheCatalogue()
{
    QFETCH(QString, code);
    QFETCH(Qt::LayoutDirection, direction);
    UiLanguage language(code);
    language.install();
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

void TestUiLanguage::optionWinsOverTheSystem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("no option: the system's first") << QString() << "ar_XB";
    QTest::newRow("an option") << "en-XA" << "en_XA";
    QTest::newRow("an option with underscores") << "en_XA" << "en_XA";
    QTest::newRow("English") << "en" << "en";
    QTest::newRow("a region without a catalogue") << "en-GB" << "en";
    QTest::newRow("with an encoding") << "en_XA.UTF-8" << "en_XA";
    QTest::newRow("a language without a catalogue") << "de" << "en";
    QTest::newRow("no language at all") << "zz-ZZ" << "en";
}

void TestUiLanguage::optionWinsOverTheSystem()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(UiLanguage(code).name(), name);
}

void TestUiLanguage::englishHasItsPluralForms_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("one set question") << "QuestionSetListModel"_ba << "%n Question(s)"_ba << 1 << "1 Question";
    QTest::newRow("36 set questions") << "QuestionSetListModel"_ba << "%n Question(s)"_ba << 36 << "36 Questions";
    QTest::newRow("missed once") << "MostMissedModel"_ba << "Missed %n time(s)"_ba << 1 << "Missed once";
    QTest::newRow("missed twice") << "MostMissedModel"_ba << "Missed %n time(s)"_ba << 2 << "Missed 2 times";
    QTest::newRow("no question due") << "ReviewService"_ba << "%n question(s) due for review"_ba << 0
                                     << "0 questions due for review";
}

void TestUiLanguage::englishHasItsPluralForms()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(int, n);
    QFETCH(QString, text);
    // What an unknown language falls back on too.
    UiLanguage language(QStringLiteral("zz"));
    QCOMPARE(language.name(), u"en"_s);
    language.install();
    QCOMPARE(QCoreApplication::translate(context, source, nullptr, n), text);
}

QTEST_MAIN(TestUiLanguage)
#include "tst_ui_language.moc"
