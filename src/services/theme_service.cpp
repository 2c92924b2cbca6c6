// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme_service.h"

#include "color_extension.h"
#include "contrast.h"
#include "palette.h"
#include "while_alive.h"

#include <QDebug>
#include <QPromise>

#include <memory>

// Builds the four colour sets the window can wear and holds the user's choice between them. The
// sets are layered: dark and high-contrast light start from light, high-contrast dark starts from
// dark, and each overrides what differs, so a colour changed in light() reaches the sets that do
// not assign it themselves. ThemeService keeps two flags, dark and high contrast, and Theme::of
// turns them into a fresh Theme on each read. Its constructor starts an asynchronous load of the
// dark flag; a toggle flips that flag first and signals after the write.
Theme Theme::light()
{
    // fromRgba takes the alpha from the top byte, which fromRgb would ignore: 0x99303030 is 153 of
    // 255, or 60 % opaque.
    Theme theme;
    theme.isDark = false;
    theme.primary = QColor::fromRgba(Palette::blue);
    theme.schemePrimary = QColor::fromRgba(Palette::blue);
    theme.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    theme.secondary = QColor::fromRgba(Palette::blueAccent);
    theme.onSecondary = QColor::fromRgba(0xFF000000);
    theme.error = QColor::fromRgba(0xFFB00020);
    theme.onError = QColor::fromRgba(0xFFFFFFFF);
    theme.surface = QColor::fromRgba(0xFFF5F5F5);
    theme.onSurface = QColor::fromRgba(0xFF000000);
    theme.background = QColor::fromRgba(0xFFFFFFFF);
    theme.onBackground = QColor::fromRgba(0xFF000000);
    // The light theme leaves cards as the standard light theme draws them:
    // Material 2's white card at elevation 1.
    theme.cardColor = QColor::fromRgba(0xFFFFFFFF);
    theme.cardElevation = 1;
    theme.dim = QColor::fromRgba(0x99303030);
    theme.dialog = QColor::fromRgba(0xFFFFFFFF);
    theme.toolTip = QColor::fromRgba(Palette::darkGrey);
    theme.onToolTip = QColor::fromRgba(0xFFFFFFFF);
    theme.ripple = QColor::fromRgba(0x10000000);
    theme.divider = QColor::fromRgba(0x1E000000);
    theme.scrollBar = QColor::fromRgba(0x40000000);
    theme.scrollBarHovered = QColor::fromRgba(0x60000000);
    theme.scrollBarPressed = QColor::fromRgba(0x80000000);
    theme.onSchemePrimary = QColor::fromRgba(Palette::white);
    theme.right = QColor::fromRgba(Palette::green);
    theme.wrong = QColor::fromRgba(Palette::red);
    theme.retry = QColor::fromRgba(Palette::orange);
    theme.skip = QColor::fromRgba(Palette::lightGrey);
    theme.onSkip = QColor::fromRgba(0x8A000000);
    theme.notice = QColor::fromRgba(Palette::charcoal);
    theme.noticeError = QColor::fromRgba(Palette::darkRed);
    theme.figure = QColor::fromRgba(Palette::blue);
    theme.secondaryText = QColor::fromRgba(Palette::grey);
    // The options' tiles keep their light look in the dark theme too: their
    // colours say right or wrong, not light or dark.
    theme.tile = QColor::fromRgba(Palette::white);
    // The alphas are out of 255: 0x33 is 20 %, 0x26 is 15 % and 0xCC is 80 %. What the user sees
    // therefore depends on the colour underneath.
    theme.tileBorder = QColor::fromRgba(Palette::withAlpha(Palette::grey, 0x33));
    theme.onTile = QColor::fromRgba(0xDD000000);
    theme.tileWrong = QColor::fromRgba(Palette::withAlpha(Palette::red, 0x26));
    theme.tileWrongBorder = QColor::fromRgba(Palette::withAlpha(Palette::red, 0xCC));
    theme.onTileWrong = QColor::fromRgba(Palette::red);
    theme.tileRight = QColor::fromRgba(Palette::withAlpha(Palette::green, 0x26));
    return theme;
}

// The dark theme is the light one on a dark page: the colours that say right,
// wrong, skip or notice, and the option tiles, stay as they are.
Theme Theme::dark()
{
    // Whatever is not assigned below keeps its light value, such as primary, secondary and the
    // tooltip's colours. A new colour added to light() needs a line here only if it must differ on
    // a dark page.
    Theme theme = light();
    theme.isDark = true;
    // The primary stays the blue of the light theme; only this ink turns black, while
    // onSchemePrimary stays white.
    theme.onPrimary = QColor::fromRgba(0xFF000000);
    theme.error = QColor::fromRgba(0xFFCF6679);
    theme.onError = QColor::fromRgba(0xFF000000);
    theme.surface = QColor::fromRgba(0xFF212121);
    theme.onSurface = QColor::fromRgba(0xFFFFFFFF);
    theme.background = QColor::fromRgba(0xFF121212);
    theme.onBackground = QColor::fromRgba(0xFFFFFFFF);
    theme.cardColor = QColor::fromRgba(0xFF303030);
    theme.cardElevation = 2;
    theme.dim = QColor::fromRgba(0x99000000);
    theme.dialog = QColor::fromRgba(0xFF424242);
    theme.ripple = QColor::fromRgba(0x20FFFFFF);
    theme.divider = QColor::fromRgba(0x1EFFFFFF);
    theme.scrollBar = QColor::fromRgba(0x40FFFFFF);
    theme.scrollBarHovered = QColor::fromRgba(0x60FFFFFF);
    theme.scrollBarPressed = QColor::fromRgba(0x80FFFFFF);
    // The informing notice differs from the light theme's; noticeError is kept.
    theme.notice = QColor::fromRgba(Palette::darkGrey);
    return theme;
}

// High contrast: Material's darkest (light theme) and lightest (dark theme)
// shades of the same hues, on white and on black.
Theme Theme::highContrastLight()
{
    // The page, cards and dialogs keep light()'s white, and the text on them its black.
    Theme theme = light();
    theme.highContrast = true;
    theme.primary = QColor::fromRgba(0xFF0D47A1);       // Blue 900
    // Copies take the value of this moment, so primary must be set before schemePrimary, secondary
    // and figure, and wrong before error and noticeError.
    theme.schemePrimary = theme.primary;
    theme.secondary = theme.primary;
    // White replaces light()'s black, because secondary is now a dark blue.
    theme.onSecondary = QColor::fromRgba(Palette::white);
    theme.surface = QColor::fromRgba(Palette::white);
    theme.toolTip = QColor::fromRgba(0xFF212121);
    theme.divider = QColor::fromRgba(0x99000000);
    theme.scrollBar = QColor::fromRgba(0x99000000);
    theme.scrollBarHovered = QColor::fromRgba(0xBB000000);
    theme.scrollBarPressed = QColor::fromRgba(0xDD000000);
    theme.right = QColor::fromRgba(0xFF1B5E20);         // Green 900
    theme.wrong = QColor::fromRgba(0xFFB71C1C);         // Red 900
    theme.error = theme.wrong;
    theme.retry = QColor::fromRgba(0xFFBF360C);         // Deep Orange 900
    theme.skip = QColor::fromRgba(0xFFE0E0E0);          // Grey 300
    theme.onSkip = QColor::fromRgba(0xFF000000);
    theme.notice = QColor::fromRgba(0xFF212121);
    theme.noticeError = theme.wrong;
    theme.figure = theme.primary;
    theme.secondaryText = QColor::fromRgba(0xFF424242); // Grey 800
    theme.tileBorder = QColor::fromRgba(0xFF757575);    // Grey 600
    theme.onTile = QColor::fromRgba(0xFF000000);
    // The tile colours repeat the literals of wrong and right instead of deriving from them, so a
    // change of either has to be made here as well.
    theme.tileWrong = QColor::fromRgba(Palette::withAlpha(0xFFB71C1C, 0x26));
    // Opaque here, where the plain theme draws it at 80 %: contrastPairs() holds this border
    // against the page.
    theme.tileWrongBorder = QColor::fromRgba(0xFFB71C1C);
    theme.onTileWrong = QColor::fromRgba(0xFFB71C1C);
    theme.tileRight = QColor::fromRgba(Palette::withAlpha(0xFF1B5E20, 0x26));
    return theme;
}

Theme Theme::highContrastDark()
{
    // Starting from dark() brings isDark, the white text on page and bars, and the card elevation
    // of 2.
    Theme theme = dark();
    theme.highContrast = true;
    theme.primary = QColor::fromRgba(0xFF90CAF9);       // Blue 200
    theme.schemePrimary = theme.primary;
    theme.onPrimary = QColor::fromRgba(0xFF000000);
    theme.onSchemePrimary = QColor::fromRgba(0xFF000000);
    // onSecondary needs no line: the black of light() comes through dark() and suits this pale
    // blue.
    theme.secondary = theme.primary;
    theme.background = QColor::fromRgba(0xFF000000);
    theme.surface = QColor::fromRgba(0xFF121212);
    theme.cardColor = QColor::fromRgba(0xFF1E1E1E);
    theme.dialog = QColor::fromRgba(0xFF212121);
    theme.dim = QColor::fromRgba(0xCC000000);
    theme.toolTip = QColor::fromRgba(0xFFE0E0E0);
    theme.onToolTip = QColor::fromRgba(0xFF000000);
    theme.ripple = QColor::fromRgba(0x33FFFFFF);
    theme.divider = QColor::fromRgba(0x99FFFFFF);
    theme.scrollBar = QColor::fromRgba(0x99FFFFFF);
    theme.scrollBarHovered = QColor::fromRgba(0xBBFFFFFF);
    theme.scrollBarPressed = QColor::fromRgba(0xDDFFFFFF);
    theme.right = QColor::fromRgba(0xFFA5D6A7);         // Green 200
    theme.wrong = QColor::fromRgba(0xFFEF9A9A);         // Red 200
    theme.error = theme.wrong;
    theme.retry = QColor::fromRgba(0xFFFFCC80);         // Orange 200
    theme.skip = QColor::fromRgba(0xFFE0E0E0);
    theme.onSkip = QColor::fromRgba(0xFF000000);
    // This fill is light, so inkOn() gives black text on it, where the plain dark theme has white
    // on a dark notice.
    theme.notice = QColor::fromRgba(0xFFEEEEEE);
    theme.noticeError = theme.wrong;
    theme.figure = theme.primary;
    theme.secondaryText = QColor::fromRgba(0xFFE0E0E0);
    // The tiles stay light, as in the dark theme, in the light high-contrast colours.
    const Theme light = highContrastLight();
    // From here on, light is the local Theme, which hides the static function of that name.
    // Copying the tiles keeps both high-contrast themes alike when highContrastLight() changes.
    theme.tile = light.tile;
    theme.tileBorder = light.tileBorder;
    theme.onTile = light.onTile;
    theme.tileWrong = light.tileWrong;
    theme.tileWrongBorder = light.tileWrongBorder;
    theme.onTileWrong = light.onTileWrong;
    theme.tileRight = light.tileRight;
    return theme;
}

// High contrast is decided first, then brightness; for example (true, true) gives
// highContrastDark() and (true, false) gives dark().
Theme Theme::of(bool dark, bool highContrast)
{
    if (highContrast)
        return dark ? highContrastDark() : highContrastLight();
    // The parameter dark hides the function dark(), hence the qualified name; light() has no such
    // clash.
    return dark ? Theme::dark() : light();
}

// Hands shadeFor a test that a candidate shade must pass. The chip is tinted with the candidate
// itself, so its colour is worked out anew for each one rather than once from the subject.
QColor Theme::subjectInk(const QColor &subject) const
{
    // Plain themes show the subject's colour as it is, with no contrast measured.
    if (!highContrast)
        return subject;
    // The subject's card is its colour at 10 %, its Start chip at 20 %, over the
    // page. A little above the minimum, so that no rounding of the drawn colours
    // takes it below.
    const double minimum = Contrast::textMinimum + 0.05;
    // With a text minimum of 4.5, a shade needs 4.55 against both page and chip. The 10 % card
    // needs no test of its own, since its tint lies between the two.
    return Contrast::shadeFor(subject, isDark, [this, minimum](const QColor &ink) {
        const QColor chip = Contrast::over(ColorExtension::withOpacity(ink, 0.2), background);
        return Contrast::ratio(ink, background) >= minimum && Contrast::ratio(ink, chip) >= minimum;
    });
}

// Outside high contrast the fill is not looked at: the answer is white, in the light theme and the
// dark one.
QColor Theme::inkOn(const QColor &fill) const
{
    return highContrast ? Contrast::blackOrWhiteOn(fill) : QColor(Qt::white);
}

QList<ContrastPair> Theme::contrastPairs() const
{
    const double text = Contrast::textMinimum;
    const double graphics = Contrast::graphicsMinimum;
    // The tints are translucent, so they are blended over the tile first; the text has to stand
    // out from the colour that results, not from the tint alone.
    const QColor tileRightFace = Contrast::over(tileRight, tile);
    const QColor tileWrongFace = Contrast::over(tileWrong, tile);
    // The rows only state pairs and minimums; nothing is measured here, and the plain themes are
    // listed in the same way. Translucent foregrounds, such as scrollBar, enter with their alpha.
    return {
        {QStringLiteral("text on the page"), onBackground, background, text},
        {QStringLiteral("text and icons of the top bars"), onSurface, surface, text},
        {QStringLiteral("text on cards"), onBackground, cardColor, text},
        {QStringLiteral("text in dialogs and the drawer"), onBackground, dialog, text},
        {QStringLiteral("tooltips"), onToolTip, toolTip, text},
        {QStringLiteral("text on the primary bars and buttons"), onSchemePrimary, schemePrimary, text},
        {QStringLiteral("headings in the primary colour"), primary, background, text},
        {QStringLiteral("links and keys in dialogs"), secondary, dialog, text},
        {QStringLiteral("\"Correct!\" notice"), inkOn(right), right, text},
        {QStringLiteral("\"Wrong\" notice"), inkOn(wrong), wrong, text},
        {QStringLiteral("passed result in the dialog"), right, dialog, text},
        {QStringLiteral("failed result, destructive buttons"), wrong, dialog, text},
        {QStringLiteral("\"Try Again\""), inkOn(retry), retry, text},
        {QStringLiteral("\"Skip Question\""), onSkip, skip, text},
        {QStringLiteral("notices that inform"), inkOn(notice), notice, text},
        {QStringLiteral("notice that results cannot be saved"), inkOn(noticeError), noticeError, text},
        {QStringLiteral("progress figures on their card"), figure, cardColor, text},
        {QStringLiteral("labels under the figures"), secondaryText, cardColor, text},
        {QStringLiteral("option text"), onTile, tile, text},
        {QStringLiteral("option text, right answer"), onTile, tileRightFace, text},
        {QStringLiteral("option text and cross, wrong answer"), onTileWrong, tileWrongFace, text},
        {QStringLiteral("focus rings and checked controls"), secondary, background, graphics},
        {QStringLiteral("option border on the page"), tileBorder, background, graphics},
        {QStringLiteral("wrong option's border on the page"), tileWrongBorder, background, graphics},
        {QStringLiteral("scroll bars"), scrollBar, background, graphics},
    };
}

ThemeService::ThemeService(QObject *parent) : QObject(parent)
{
    _loadTheme();
}

// If the store cannot be obtained, _preferences stays null, the choice stays as it is and later
// toggles change only the value in memory.
void ThemeService::_loadTheme()
{
    PreferencesStore::obtain()
        .then(whileAlive(this,
                         [this](PreferencesStore *store) {
                             // Kept before the value is read, so that a read that throws still
                             // leaves toggleTheme() a store to write to.
                             _preferences = store;
                             // A value of another type throws here: the load ends without a
                             // notification, and the next toggle overwrites it.
                             _isDarkMode = store->getBool(darkModeKey).value_or(false);
                             Q_EMIT changed();
                         }))
        .onFailed([](const std::exception &error) {
            qWarning().noquote() << "Loading the theme choice failed:" << error.what();
        });
}

// Nothing is stored here, so changed() is emitted inside the call, unlike after a toggle.
void ThemeService::setHighContrast(bool on)
{
    // Setting the same value again must not make every binding on the theme run anew.
    if (on == _highContrast)
        return;
    _highContrast = on;
    Q_EMIT changed();
}

// Both branches end in one future, so notifying and error handling are written once, whether or
// not there is a store.
QFuture<void> ThemeService::toggleTheme()
{
    _isDarkMode = !_isDarkMode;
    QFuture<void> stored;
    if (_preferences) {
        stored = _preferences->setBool(darkModeKey, _isDarkMode);
    } else {
        // A QPromise cannot be copied, so the queued lambda shares it; this also keeps it alive
        // until that turn. Destroyed unfinished, it would cancel its future.
        auto nextTurn = std::make_shared<QPromise<void>>();
        nextTurn->start();
        stored = nextTurn->future();
        // Finishing at once would run the continuation below as soon as it is attached, and
        // changed() would be emitted before toggleTheme() has returned.
        QMetaObject::invokeMethod(this, [nextTurn] { nextTurn->finish(); }, Qt::QueuedConnection);
    }
    return stored.then(whileAlive(this, [this] { Q_EMIT changed(); })).onFailed([](const std::exception &error) {
        qWarning().noquote() << "Saving the theme choice failed:" << error.what();
        // Thrown again so that the returned future fails too; without it the caller would see a
        // successful write.
        throw;
    });
}
