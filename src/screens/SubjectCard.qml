// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Brevia

// One subject of the courses grid, tinted in the subject's colour. The whole card,
// its Start chip included, is one button.
AbstractButton {
    id: card

    required property string name
    required property string iconName
    required property color subjectColor
    // The colour the card is drawn in: the subject's, in high contrast its
    // shade that stands out from the page.
    readonly property color ink: ThemeService.subjectInk(subjectColor, ThemeService.currentTheme)
    readonly property bool highContrast: ThemeService.currentTheme.highContrast
    required property string quizCount
    // The keyboard's current card; the grid keeps the focus itself.
    property bool focusRing: false
    // An imported set's card shows a button for its menu; every card opens
    // the menu on a right click or a press and hold.
    property bool hasMenu: false
    signal menuRequested()

    onPressAndHold: card.menuRequested()
    // A right click only: the left button's presses pass to the card.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: card.menuRequested()
    }

    function withOpacity(colour, opacity) {
        return ColorExtension.withOpacity(colour, opacity)
    }

    // "Start" and an arrow on a rounded patch; part of the card's clickable area.
    component StartChip: Rectangle {
        id: chip

        property color tint

        implicitWidth: chipRow.implicitWidth + 24
        implicitHeight: chipRow.implicitHeight + 12
        radius: 12

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Start")
                font.pixelSize: 12 * AccessibilitySettings.textScale
                font.bold: true
                color: chip.tint
                Accessible.ignored: true
            }
            // The icon font has no rounded variants: arrow_forward stands in
            // for arrow_forward_rounded.
            Text {
                id: chipArrow
                anchors.verticalCenter: parent.verticalCenter
                font.family: "Material Icons"
                font.pixelSize: 16
                color: chip.tint
                text: "arrow_forward"
                // Forward is to the left in a right-to-left language.
                transform: Scale {
                    origin.x: chipArrow.width / 2
                    xScale: Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1
                }
                Accessible.ignored: true
            }
        }
    }

    padding: 12
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    text: name

    Accessible.role: Accessible.Button
    Accessible.name: name
    // The keys are told here rather than in a tooltip, which would cover the heading.
    Accessible.description: qsTr("%1. Arrow keys move between subjects; Enter or Space opens one.").arg(quizCount)
    Accessible.onPressAction: card.clicked()

    background: Item {
        SoftShadow {
            color: card.withOpacity(card.ink, 0.1)
            offsetY: 4
            blurRadius: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: card.withOpacity(card.ink, 0.1)
            border.width: 1
            border.color: card.withOpacity(card.ink, 0.3)
        }
        Ripple {
            anchors.fill: parent
            clipRadius: 16
            anchor: card
            pressed: card.pressed
            active: card.down || card.hovered
            color: WindowColors.ripple
        }
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: 19
            color: "transparent"
            border.width: 2
            border.color: card.ink
            visible: card.focusRing
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                font.family: "Material Icons"
                font.pixelSize: 24
                color: card.ink
                text: card.iconName
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                // Beside the icon, at the card's start (its right in a right-to-left
                // language), whatever the direction of the name itself.
                horizontalAlignment: Text.AlignLeft
                text: card.name
                font.pixelSize: 14 * AccessibilitySettings.textScale
                font.bold: true
                color: card.ink
                // Larger text takes a second line rather than being cut short.
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            AppToolButton {
                objectName: "cardMenuButton"
                visible: card.hasMenu
                Layout.topMargin: -8
                Layout.rightMargin: -8
                Layout.preferredHeight: 32
                Layout.preferredWidth: 32
                iconName: "more_vert"
                iconColor: card.subjectColor
                label: qsTr("More for %1").arg(card.name)
                keyHint: qsTr("Menu key")
                focusPolicy: Qt.NoFocus
                onClicked: card.menuRequested()
            }
        }

        Item { Layout.fillHeight: true }

        Label {
            text: card.quizCount
            font.pixelSize: 12 * AccessibilitySettings.textScale
            color: card.withOpacity(card.ink, card.highContrast ? 1 : 0.7)
            Accessible.ignored: true
        }

        Item { implicitHeight: 8 }

        StartChip {
            objectName: "startChip"
            Layout.alignment: Qt.AlignRight
            tint: card.ink
            color: card.withOpacity(card.ink, 0.2)
        }
    }
}
