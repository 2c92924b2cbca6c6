#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "console.h"

namespace Fonts {

void registerBundled()
{
    // What the splash draws. Roboto Medium comes with the home screen, which
    // loads it while the splash shows (HomeScreen's FontLoader).
    static const char *const files[] = {
        ":/fonts/Roboto-Regular.ttf",
        ":/fonts/Roboto-Bold.ttf",
        ":/fonts/MaterialIcons-Regular.ttf",
    };
    for (const char *file : files) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            Console::writeLine(QStringLiteral("Could not load the font ") + QString::fromLatin1(file));
    }
    QFont font(QStringLiteral("Roboto"));
    QGuiApplication::setFont(font);
}

} // namespace Fonts
