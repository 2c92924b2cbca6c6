// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls

// A button of an AppDialog's button row. Enter and Space both press it when it
// has the focus, as on every other control; the label reads as written, not in
// capitals, and screen readers press it by its text.
Button {
    id: control

    flat: true
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    Accessible.name: text
    Accessible.onPressAction: control.clicked()
}
