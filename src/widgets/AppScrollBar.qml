// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Brevia

// The Material style's scroll bar, drawn in the window's animated scroll-bar
// colours. It fades in and out as the style's does; with reduced motion it
// shows and hides at once, after the same pause, and runs no animation. It is
// built on the template, not on the style's bar, because the style's
// transitions can be neither replaced (a list declared here is added to them)
// nor turned off in time for a bar that is shown from the start.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: control.interactive ? 1 : 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 13 : 4
        implicitHeight: control.interactive ? 13 : 4
        opacity: 0.0
        color: control.pressed ? WindowColors.scrollBarPressed
             : control.interactive && control.hovered ? WindowColors.scrollBarHovered
             : WindowColors.scrollBar
    }

    background: Rectangle {
        implicitWidth: control.interactive ? 16 : 4
        implicitHeight: control.interactive ? 16 : 4
        color: "#0e000000"
        opacity: 0.0
        visible: control.interactive
    }

    states: State {
        name: "active"
        when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
    }

    transitions: [
        Transition {
            to: "active"
            enabled: !AccessibilitySettings.reduceMotion
            NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 1.0 }
        },
        Transition {
            from: "active"
            enabled: !AccessibilitySettings.reduceMotion
            SequentialAnimation {
                PropertyAction { targets: [control.contentItem, control.background]; property: "opacity"; value: 1.0 }
                PauseAnimation { duration: 2450 }
                NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 0.0 }
            }
        }
    ]

    // Reduced motion: shown while active, hidden once the same pause is over.
    readonly property bool shown: state === "active"
    onShownChanged: {
        if (!shown)
            stillHold.restart()
    }
    Timer {
        id: stillHold
        interval: 2450
    }
    readonly property real stillOpacity: shown || stillHold.running ? 1.0 : 0.0
    Binding {
        target: control.contentItem
        property: "opacity"
        value: control.stillOpacity
        when: AccessibilitySettings.reduceMotion
    }
    Binding {
        target: control.background
        property: "opacity"
        value: control.stillOpacity
        when: AccessibilitySettings.reduceMotion
    }
}
