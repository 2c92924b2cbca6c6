// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

// Qt 6.4's Wayland plugin crashes (SIGSEGV in QWaylandInputContext::textInput(),
// QTBUG-114671, mended in Qt 6.5) when the compositor offers a text-input
// protocol but no seat: it asks the missing seat's text input as soon as a Text
// wants the input direction. A compositor without a seat has no keyboard, so
// there is nothing to type with; Brevia then asks for Qt's own compose input
// method, which never speaks the text-input protocol. With a seat, or when the
// user chose an input method, nothing changes.
namespace WaylandInputMethod {

// The input method to ask for before the application object is made, or empty
// for Qt's own choice. `arguments` are the program's (for -platform), and the
// seat is asked only when the window would open on Wayland.
QByteArray choose(const QStringList &arguments, const std::function<bool()> &compositorHasSeat);

// Connects to the compositor Qt would connect to and says whether it announces
// a seat. True when that cannot be told (no libwayland-client, no compositor):
// then Qt's own choice stands.
bool compositorHasSeat();

// choose() with the real compositor, put into QT_IM_MODULE.
void applyBeforeApplication(const QStringList &arguments);

} // namespace WaylandInputMethod
