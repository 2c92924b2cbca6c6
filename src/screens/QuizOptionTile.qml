// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Brevia

// One answer option as a raised card. The card keeps its light look in the dark
// theme too: its colours say right or wrong, not light or dark.
AbstractButton {
    id: control

    // The option's row of QuizScreenState.options: its text, its look and the
    // look's colours.
    required property string option
    required property int look
    required property color fillColor
    required property color borderColor
    required property color textColor
    // Whether a click is taken now; the screen also blocks it while a dialog is open.
    property bool responds: false

    // The tinted face of the card, over its white base.
    readonly property alias tint: tint

    readonly property bool markedWrong: look === QuizOptionsModel.Look.SelectedWrong
    readonly property int elevation: look === QuizOptionsModel.Look.Plain ? 2 : 0

    text: option
    // A tile that takes no click says so to screen readers too; its look is its own.
    enabled: responds
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    padding: 16
    spacing: 12

    contentItem: RowLayout {
        spacing: control.spacing

        Text {
            Layout.fillWidth: true
            text: control.option
            color: control.textColor
            font.pixelSize: 16 * AccessibilitySettings.textScale
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        // The mark's room is kept on every tile, so that no tile changes its
        // size, and none below it moves, when the mark appears.
        Item {
            implicitWidth: wrongMark.implicitWidth
            implicitHeight: wrongMark.implicitHeight

            Text {
                id: wrongMark
                objectName: "wrongMark"
                anchors.centerIn: parent
                visible: control.markedWrong
                text: "close"
                color: control.textColor
                font.family: "Material Icons"
                font.pixelSize: 24
                Accessible.ignored: true
            }
        }
    }

    // The right and wrong tints are translucent; over a white base they read
    // the same on the light and the dark page.
    background: Rectangle {
        radius: 12
        color: "white"

        layer.enabled: control.elevation > 0
        layer.effect: ElevationEffect {
            elevation: control.elevation
        }

        Rectangle {
            id: tint
            anchors.fill: parent
            radius: 12
            color: control.fillColor
            border.width: 2
            border.color: control.borderColor
        }

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: 12
            pressed: control.pressed
            anchor: control
            active: control.responds && (control.down || control.hovered)
            color: "#1A000000"
        }
    }

    HoverHandler {
        cursorShape: control.responds ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Accessible.role: Accessible.Button
    Accessible.name: option
    Accessible.onPressAction: control.clicked()
}
