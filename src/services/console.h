#pragma once

#include <QString>

// Plain diagnostic lines on standard output: no levels, no log file.
namespace Console {
void writeLine(const QString &line);
}
