// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Brevia

// An icon button of a top bar. Its tooltip is its label; screen readers also
// hear the key that does the same.
ToolButton {
    id: control

    required property string iconName
    required property string label
    property string keyHint
    property color iconColor: Material.foreground
    property int iconSize: 24
    // An arrow along the reading direction (back), which a right-to-left language turns round.
    property bool directional: false

    // The screen keeps the focus, so its keys work whatever was clicked last.
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    contentItem: Text {
        text: control.iconName
        font.family: "Material Icons"
        font.pixelSize: control.iconSize
        color: control.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        transform: Scale {
            origin.x: control.contentItem.width / 2
            xScale: control.directional && Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1
        }
        Accessible.ignored: true
    }

    // The style's ripple, in the window's animated ink.
    background: Ripple {
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget

        readonly property bool square: control.contentItem.width <= control.contentItem.height

        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        clip: !square
        width: square ? parent.height / 2 : parent.width
        height: square ? parent.height / 2 : parent.height
        pressed: control.pressed
        anchor: control
        active: control.enabled && (control.down || control.visualFocus || control.hovered)
        color: WindowColors.ripple
    }

    AppToolTip {
        visible: control.hovered
        delay: 500
        text: control.label
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: keyHint.length > 0 ? qsTr("Key: %1").arg(keyHint) : ""
    Accessible.ignored: !visible
    Accessible.onPressAction: control.clicked()
}
