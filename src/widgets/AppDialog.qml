// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Brevia

// A modal dialog centred in the window, on the theme's dialog surface over the
// theme's dim. Both come from the window's animated colours, so they pass with
// the rest of the window when the theme changes.
Dialog {
    id: dialog

    readonly property color surfaceColor: WindowColors.dialog
    readonly property color dimColor: WindowColors.dim

    // The style draws the button row on its dialog colour, which follows the
    // background: the dialog's own surface, not the page's.
    Material.background: surfaceColor

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 48 : 420)
    modal: true
    focus: true

    background: Item {
        // Casts the shadow; the surface above it is drawn even where shader
        // effects are not.
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: dialog.surfaceColor
            layer.enabled: dialog.Material.elevation > 0
            layer.effect: ElevationEffect {
                elevation: dialog.Material.elevation
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: dialog.surfaceColor
        }
    }

    header: Label {
        text: dialog.title
        visible: dialog.title
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16 * AccessibilitySettings.textScale
        background: PaddedRectangle {
            radius: 2
            color: dialog.surfaceColor
            bottomPadding: -2
            clip: true
        }
    }

    Overlay.modal: Rectangle {
        color: dialog.dimColor
        Behavior on opacity {
            enabled: !AccessibilitySettings.reduceMotion
            NumberAnimation { duration: 150 }
        }
    }
    readonly property StillTransitions still: StillTransitions {
        target: dialog
        names: ["enter", "exit"]
    }
}
