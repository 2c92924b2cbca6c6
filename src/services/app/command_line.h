// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The program's few options, -h/--help, -v/--version, --check FILE... and
// --language CODE, and the question files to import (brevia FILE...). Options are answered
// before any window opens and before the store is touched.
namespace CommandLine {

struct Result
{
    enum Kind {
        Run,   // start the application, with the files to import
        Print, // print text to standard output and exit with 0
        Error, // print text to standard error and exit with 1
        Check  // check the files (QuestionFileCheck) and exit with its status
    };
    Kind kind = Run;
    QString text;
    QStringList files;  // as given, for Run and Check
    QString language;   // --language's code as given ("ar-XB"), for Run; empty: the system's
};

// arguments include the program's name first, as argv does.
Result parse(const QStringList &arguments);

// The arguments without the options every Qt application takes (-platform
// offscreen, -reverse, --display :1, ...), which QGuiApplication takes out of
// argv itself. Taken out here first, the rest is judged before any window
// system is asked for, so an error ends the same way with or without a display.
QStringList withoutQtOptions(const QStringList &arguments);

// Prints the result's text where it belongs and returns the exit code.
int report(const Result &result);

QStringList arguments(int argc, char *argv[]);

// From the project's version in CMake, the only place it is set.
QString version();

// The one-line summary, the project's description in CMake.
QString summary();

} // namespace CommandLine
