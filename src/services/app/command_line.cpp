// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineParser>

#include <cstdio>

namespace CommandLine {

namespace {
const QString programName = QStringLiteral("brevia");

// QGuiApplication's options and the X11 platform's, as documented for Qt 6.4,
// by whether they take the next argument as their value.
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("qmljsdebugger"),
    QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("title"), QStringLiteral("icon"),
    QStringLiteral("name"), QStringLiteral("visual")};
const QStringList qtFlags = {QStringLiteral("reverse"), QStringLiteral("sync"), QStringLiteral("testability")};
}

QString version()
{
    return QStringLiteral(BREVIA_VERSION);
}

QString summary()
{
    return QStringLiteral(BREVIA_DESCRIPTION);
}

Result parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary() + QLatin1Char('.'));
    // Not addHelpOption(): its --help-all lists Qt's options, which only an
    // application object knows, and help is answered before there is one.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Display the version and exit."));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Check the question files as an import would read them, "
                                                        "storing nothing: print what would not be taken, by line, "
                                                        "and how many questions are ready. Exit status: 0 when "
                                                        "every question would be taken, 1 when some would not, 2 "
                                                        "when a file cannot be read at all."));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Show the window in this language (such as de or "
                                                           "pt-BR) instead of the system's."),
                                            QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(versionOption);
    parser.addOption(checkOption);
    parser.addOption(languageOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Question files (GIFT, Aiken, CSV or TSV) to import, or with "
                                                "--check to check."),
                                 QStringLiteral("[FILE...]"));

    const QString tryHelp = QStringLiteral("Try '%1 --help' for more information.\n").arg(programName);
    if (!parser.parse(arguments))
        return {Result::Error, QStringLiteral("%1: %2\n%3").arg(programName, parser.errorText(), tryHelp), {}, {}};
    if (parser.isSet(help)) {
        // Qt's first line names the executable only when an application object
        // exists; the program's own name reads the same either way.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options] [FILE...]").arg(programName));
        return {Result::Print, text, {}, {}};
    }
    if (parser.isSet(versionOption))
        return {Result::Print, QStringLiteral("Brevia %1\n").arg(version()), {}, {}};
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(checkOption)) {
        if (files.isEmpty())
            return {Result::Error, QStringLiteral("%1: --check needs the files to check.\n%2").arg(programName, tryHelp),
                    {}, {}};
        return {Result::Check, {}, files, {}};
    }
    return {Result::Run, {}, files, parser.value(languageOption)};
}

int report(const Result &result)
{
    const QByteArray text = result.text.toLocal8Bit();
    std::FILE *stream = result.kind == Result::Error ? stderr : stdout;
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fflush(stream);
    return result.kind == Result::Error ? 1 : 0;
}

QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Qt reads "-platform" and "--platform" alike; "-qmljsdebugger=port" carries its value.
        QStringView name(argument);
        if (i == 0 || !name.startsWith(u'-') || name == u"-" || name == u"--") {
            kept << argument;
            continue;
        }
        name = name.sliced(name.startsWith(u"--") ? 2 : 1);
        if (qtFlags.contains(name) || name.startsWith(u"qmljsdebugger="))
            continue;
        if (qtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

QStringList arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace CommandLine
