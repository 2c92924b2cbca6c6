// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

// The language the window speaks: one catalogue of the program's texts, compiled
// in under :/i18n (brevia_<language>.qm, made from data/translations/).
//
//   --language ar-XB         brevia_ar_XB.qm   (a code given wins over the system)
//   LANGUAGE=de:fr, LANG=…   the first of the system's UI languages with a
//                            catalogue, in the system's order
//   none of them has one     brevia_en.qm, English with its plural forms
//
// English is a catalogue too: "%n Questions" reads "1 Question" only through it.
// A right-to-left catalogue translates QT_LAYOUT_DIRECTION to "RTL", and
// installing it turns the application's layout direction with it.
class UiLanguage
{
public:
    // code: as given on the command line ("pt-BR", "en_XA"); empty for the system's.
    explicit UiLanguage(const QString &code = {});
    UiLanguage(const UiLanguage &) = delete;
    UiLanguage &operator=(const UiLanguage &) = delete;

    // The catalogue's language, as its file names it ("en", "ar_XB").
    QString name() const { return _name; }
    QTranslator *translator() { return &_translator; }

    // Installs the catalogue on the application and sets the layout direction it asks for.
    void install();

    // A code as the catalogues' file names spell it: "en-XA" -> "en_XA".
    static QString fileName(const QString &code);

private:
    QTranslator _translator;
    QString _name;
};
