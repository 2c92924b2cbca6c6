// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Brevia

// The one wide button under the options; its label, icon and colours follow the
// action the quiz offers now.
AbstractButton {
    id: control

    required property int kind  // QuizScreenState.ActionKind
    required property color accent

    // Lets one click of a double click through: the second would land on the
    // button's next role (the next question's, or Skip after Try Again) and
    // pass a question over unseen.
    property ClickGate gate: null

    // A click the gate lets through, or a screen reader's press.
    signal triggered()
    onClicked: if (!gate || gate.pass()) triggered()

    readonly property bool skips: kind === QuizScreenState.ActionKind.Skip
    readonly property bool retries: kind === QuizScreenState.ActionKind.TryAgain
    readonly property string label: skips ? qsTr("Skip Question")
                                   : retries ? qsTr("Try Again")
                                   : kind === QuizScreenState.ActionKind.Finish ? qsTr("Finish")
                                   : qsTr("Next Question")
    readonly property string iconName: skips ? "skip_next" : retries ? "refresh" : "navigate_next"
    readonly property color fillColor: skips ? WindowColors.skip : retries ? WindowColors.retry : accent
    readonly property color inkColor: skips ? WindowColors.textOnSkip : ThemeService.inkOn(fillColor, ThemeService.currentTheme)

    text: label
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    // Grows with larger text.
    implicitHeight: Math.max(52, actionLabel.implicitHeight + 2 * padding)
    padding: 12

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            Text {
                id: actionIcon
                objectName: "actionIcon"
                anchors.verticalCenter: parent.verticalCenter
                text: control.iconName
                // Skip and next point along the reading direction; a right-to-left language turns them.
                transform: Scale {
                    origin.x: actionIcon.width / 2
                    xScale: !control.retries && Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1
                }
                color: control.inkColor
                font.family: "Material Icons"
                font.pixelSize: 18
                Accessible.ignored: true
            }
            Text {
                id: actionLabel
                objectName: "actionLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                color: control.inkColor
                font.pixelSize: 18 * AccessibilitySettings.textScale
                font.bold: true
                Accessible.ignored: true
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: control.fillColor

        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: control.down ? 8 : 2
        }

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: 8
            pressed: control.pressed
            anchor: control
            active: control.down || control.hovered
            color: control.skips ? "#1A000000" : "#33FFFFFF"
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: control.triggered()
}
