// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"

#include "fonts.h"
#include "progress_bar_accessible.h"

#include <QLocale>
#include <QQuickStyle>

namespace AppSetup {

void configure()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    Fonts::registerBundled();
    ProgressBarAccessible::installFactory();
}

} // namespace AppSetup
