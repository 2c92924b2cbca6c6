// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brevia

// Takes the named transitions of a StackView or a popup away while motion is
// reduced, and gives the style's back afterwards: without a transition the
// screen, drawer or dialog is where it belongs at once.
QtObject {
    id: gate

    required property QtObject target
    required property list<string> names

    readonly property bool still: AccessibilitySettings.reduceMotion
    property var styles: ({})

    function apply() {
        for (const name of gate.names)
            gate.target[name] = gate.still ? null : gate.styles[name]
    }

    onStillChanged: apply()
    Component.onCompleted: {
        const styles = {}
        for (const name of gate.names)
            styles[name] = gate.target[name]
        gate.styles = styles
        apply()
    }
}
