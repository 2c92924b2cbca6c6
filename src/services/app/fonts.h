// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bundled fonts: Roboto for text, Material Icons for icons drawn by name.
// The icon font is cut down at build time to the icons in src/fonts/icons.txt.
namespace Fonts {
// Registers the fonts the first screen needs and makes Roboto the default.
void registerBundled();
}
