// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every Qt Test binary: once its application object exists, the
// English catalogue is installed, as the program installs it on an English
// system, so that a test reads "1 Question" where the window shows it (English's
// plural forms are in the catalogue, data/translations/brevia_en.ts).
// Only the catalogue: an English one leaves the layout direction alone.

#include "ui_language.h"

#include <QCoreApplication>

namespace {

void installEnglish()
{
    static UiLanguage english(QStringLiteral("en"));
    QCoreApplication::installTranslator(english.translator());
}

}

Q_COREAPP_STARTUP_FUNCTION(installEnglish)
