// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brevia

// Replaces the named transitions of a StackView or a popup by one without
// animations while motion is reduced, and gives the style's back afterwards:
// the screen, drawer or dialog is where it belongs at once. (A transition
// that does nothing rather than none: a drawer without one never opens.)
QtObject {
    id: gate

    required property QtObject target
    required property list<string> names
    // No transition at all, as a StackView takes it (a popup needs one).
    property bool none: false

    readonly property bool reduced: AccessibilitySettings.reduceMotion
    property var styles: ({})
    // An action that does something, not nothing: a transition with nothing
    // to do never reports that it has finished, and stays "running". One
    // each, since a StackView runs its enter and exit transitions side by side.
    readonly property Component still: Component {
        Transition { PropertyAction { property: "opacity"; value: 1 } }
    }
    property var stills: ({})

    function apply() {
        if (Object.keys(gate.stills).length === 0)
            return
        for (const name of gate.names)
            gate.target[name] = gate.reduced ? (gate.none ? null : gate.stills[name]) : gate.styles[name]
    }

    onReducedChanged: apply()
    Component.onCompleted: {
        const styles = {}
        const stills = {}
        for (const name of gate.names) {
            styles[name] = gate.target[name]
            stills[name] = gate.still.createObject(gate)
        }
        gate.styles = styles
        gate.stills = stills
        apply()
    }
}
