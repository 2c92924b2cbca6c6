// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include "console.h"

namespace {

int registerFromResource(const QString &path)
{
    // The fonts are compiled in uncompressed, so these are their bytes where
    // they lie in the program: neither the font database nor FreeType copies them.
    const QResource resource(path);
    if (!resource.isValid())
        return -1;
    return QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
}

} // namespace

namespace Fonts {

void registerBundled()
{
    // What the splash draws. Roboto Medium comes with the home screen, which
    // loads it while the splash shows (CoursesScreen's FontLoader).
    static const char *const files[] = {
        ":/fonts/Roboto-Regular.ttf",
        ":/fonts/Roboto-Bold.ttf",
        ":/fonts/MaterialIcons-Regular.ttf",
    };
    for (const char *file : files) {
        if (registerFromResource(QString::fromLatin1(file)) < 0)
            Console::writeLine(QStringLiteral("Could not load the font ") + QString::fromLatin1(file));
    }
    QFont font(QStringLiteral("Roboto"));
    QGuiApplication::setFont(font);
}

} // namespace Fonts
