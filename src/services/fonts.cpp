#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "console.h"

namespace Fonts {

void registerBundled()
{
    static const char *const files[] = {
        ":/fonts/Roboto-Regular.ttf",
        ":/fonts/Roboto-Medium.ttf",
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
