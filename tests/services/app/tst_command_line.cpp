// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QRegularExpression>
#include <QTest>

using CommandLine::Result;

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void helpListsTheOptionsUnderTheProgramsName();
    void qtOptionsAreSetAside_data();
    void qtOptionsAreSetAside();
    void languageIsTakenAsGiven_data();
    void languageIsTakenAsGiven();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("textPattern");
    QTest::addColumn<QStringList>("files");

    const QString version = QStringLiteral("^Brevia \\d+\\.\\d+\\.\\d+\\n$");
    QTest::newRow("no options") << QStringList{"brevia"} << int(Result::Run) << "^$" << QStringList();
    const QString usage = QStringLiteral("^Usage: brevia \\[options\\] \\[FILE\\.\\.\\.\\]\\n");
    QTest::newRow("--help") << QStringList{"brevia", "--help"} << int(Result::Print) << usage << QStringList();
    QTest::newRow("-h") << QStringList{"/usr/bin/brevia", "-h"} << int(Result::Print) << usage << QStringList();
    QTest::newRow("--version") << QStringList{"brevia", "--version"} << int(Result::Print) << version << QStringList();
    QTest::newRow("-v") << QStringList{"brevia", "-v"} << int(Result::Print) << version << QStringList();
    QTest::newRow("help before version") << QStringList{"brevia", "--version", "--help"} << int(Result::Print)
                                         << "^Usage: " << QStringList();
    QTest::newRow("unknown long option") << QStringList{"brevia", "--bogus"} << int(Result::Error)
                                         << "^brevia: Unknown option 'bogus'\\.\\nTry 'brevia --help' for more information\\.\\n$"
                                         << QStringList();
    QTest::newRow("unknown short option") << QStringList{"brevia", "-x"} << int(Result::Error)
                                          << "^brevia: Unknown option 'x'\\.\\n" << QStringList();
    QTest::newRow("unknown option beside --help") << QStringList{"brevia", "--help", "--bogus"} << int(Result::Error)
                                                  << "Unknown option 'bogus'" << QStringList();
    QTest::newRow("a value for a flag") << QStringList{"brevia", "--version=2"} << int(Result::Error)
                                        << "^brevia: Unexpected value after '--version'\\.\\n" << QStringList();
    QTest::newRow("files to open") << QStringList{"brevia", "physics.gift", "-", "/tmp/a b.csv"} << int(Result::Run)
                                   << "^$" << QStringList{"physics.gift", "-", "/tmp/a b.csv"};
    QTest::newRow("files to check") << QStringList{"brevia", "--check", "a.gift", "b.csv"} << int(Result::Check)
                                    << "^$" << QStringList{"a.gift", "b.csv"};
    QTest::newRow("files before --check") << QStringList{"brevia", "a.gift", "--check"} << int(Result::Check)
                                          << "^$" << QStringList{"a.gift"};
    QTest::newRow("--check without files") << QStringList{"brevia", "--check"} << int(Result::Error)
                                           << "^brevia: --check needs the files to check\\.\\nTry 'brevia --help'"
                                           << QStringList();
    QTest::newRow("help before check") << QStringList{"brevia", "--check", "a.gift", "--help"} << int(Result::Print)
                                       << "^Usage: " << QStringList();
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, textPattern);

    QFETCH(QStringList, files);

    const Result result = CommandLine::parse(arguments);
    QCOMPARE(int(result.kind), kind);
    QCOMPARE(result.files, files);
    QVERIFY2(QRegularExpression(textPattern).match(result.text).hasMatch(), qPrintable(result.text));
}

void TestCommandLine::helpListsTheOptionsUnderTheProgramsName()
{
    // No application object exists here, as in main before the display is opened.
    QVERIFY(!QCoreApplication::instance());
    const QString help = CommandLine::parse({"./build/src/brevia", "--help"}).text;
    QVERIFY2(help.contains(QRegularExpression("\\n  -h, --help +\\S")), qPrintable(help));
    QVERIFY2(help.contains(QRegularExpression("\\n  -v, --version +\\S")), qPrintable(help));
    QVERIFY2(help.contains(QRegularExpression("\\n  --check +\\S")), qPrintable(help));
    QVERIFY2(help.contains(QRegularExpression("\\n  --language <CODE> +\\S")), qPrintable(help));
    QVERIFY2(help.contains(QRegularExpression("\\n  FILE +Question files")), qPrintable(help));
    QVERIFY2(!help.contains("executable_name") && !help.contains("./build"), qPrintable(help));
    QVERIFY(help.endsWith('\n'));
}

void TestCommandLine::qtOptionsAreSetAside_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("none") << QStringList{"brevia"} << QStringList{"brevia"};
    QTest::newRow("platform and its value") << QStringList{"brevia", "-platform", "offscreen", "--version"}
                                            << QStringList{"brevia", "--version"};
    QTest::newRow("two dashes as Qt reads them") << QStringList{"brevia", "--platform", "xcb", "--display", ":1"}
                                                 << QStringList{"brevia"};
    QTest::newRow("flags") << QStringList{"brevia", "-reverse", "-qmljsdebugger=port:3768", "-h"}
                           << QStringList{"brevia", "-h"};
    // Errors stay to be reported, whatever stands beside them.
    QTest::newRow("unknown option kept") << QStringList{"brevia", "--version", "--bogus"}
                                         << QStringList{"brevia", "--version", "--bogus"};
    QTest::newRow("stray argument kept") << QStringList{"brevia", "-platform", "wayland", "stray"}
                                         << QStringList{"brevia", "stray"};
    QTest::newRow("option without its value") << QStringList{"brevia", "-platform"}
                                              << QStringList{"brevia", "-platform"};
    QTest::newRow("program name is never an option") << QStringList{"-platform", "-platform", "x"}
                                                     << QStringList{"-platform"};
}

void TestCommandLine::qtOptionsAreSetAside()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    QCOMPARE(CommandLine::withoutQtOptions(arguments), kept);
}

void TestCommandLine::languageIsTakenAsGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");

    QTest::newRow("none: the system's") << QStringList{"brevia"} << int(Result::Run) << QString();
    QTest::newRow("a code") << QStringList{"brevia", "--language", "ar-XB"} << int(Result::Run) << "ar-XB";
    QTest::newRow("with =, beside files") << QStringList{"brevia", "a.gift", "--language=de_DE"} << int(Result::Run)
                                          << "de_DE";
    QTest::newRow("the last of two") << QStringList{"brevia", "--language", "de", "--language", "en-XA"}
                                     << int(Result::Run) << "en-XA";
    QTest::newRow("without its code") << QStringList{"brevia", "--language"} << int(Result::Error) << QString();
}

void TestCommandLine::languageIsTakenAsGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, language);

    const Result result = CommandLine::parse(arguments);
    QCOMPARE(int(result.kind), kind);
    QCOMPARE(result.language, language);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
