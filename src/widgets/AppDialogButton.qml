// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A flat text button of a dialog's button row. Space presses it, as the style
// does, and so do Enter and Return; screen readers press it by its text.
Button {
    id: control

    flat: true
    // The labels read as written, not in capitals.
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
}
