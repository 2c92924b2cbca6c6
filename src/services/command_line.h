#pragma once

#include <QString>
#include <QStringList>

// The program's few options, -h/--help and -v/--version. They are answered
// before any window opens and before the store is touched.
namespace CommandLine {

struct Result
{
    enum Kind {
        Run,   // start the application
        Print, // print text to standard output and exit with 0
        Error  // print text to standard error and exit with 1
    };
    Kind kind = Run;
    QString text;
};

// arguments include the program's name first, as argv does.
Result parse(const QStringList &arguments);

// Prints the result's text where it belongs and returns the exit code.
int report(const Result &result);

QStringList arguments(int argc, char *argv[]);

// From the project's version in CMake, the only place it is set.
QString version();

} // namespace CommandLine
