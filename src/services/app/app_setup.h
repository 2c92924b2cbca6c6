// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window of the application shares before its first QML is loaded:
// the en_US locale, the Material style, the bundled fonts and the progress
// bars' accessible interface.
namespace AppSetup {
void configure();
}
