#pragma once

// The bundled fonts: Roboto for text, Material Icons for icons drawn by name.
namespace Fonts {
// Registers the fonts compiled into the program and makes Roboto the default.
void registerBundled();
}
