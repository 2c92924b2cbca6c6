// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// The courses screen's card for the daily review: how many questions are due
// ("12 questions due for review") and the button that starts them. Takes no
// room while nothing is due.
ProgressCard {
    id: banner
    objectName: "reviewDueBanner"

    // The colour scheme's primary, as the courses screen's bar.
    property color accent: WindowColors.figure
    readonly property string text: ReviewService.dueText

    signal startReview()

    visible: ReviewService.dueCount > 0
    padding: 12

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RowLayout {
        width: parent.width
        spacing: 12

        Text {
            font.family: "Material Icons"
            font.pixelSize: 28
            color: banner.accent
            text: "event_repeat"
            Accessible.ignored: true
        }
        Label {
            objectName: "dueText"
            Layout.fillWidth: true
            text: banner.text
            font.pixelSize: 16 * AccessibilitySettings.textScale
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Button {
            objectName: "startReviewButton"
            text: qsTr("Start Review")
            highlighted: true
            Material.accent: banner.accent
            font.capitalization: Font.MixedCase
            // Tab reaches it; a click leaves the keys with the grid.
            focusPolicy: Qt.TabFocus
            Accessible.name: text
            Accessible.description: qsTr("Enter or Space")
            // Screen readers press it by its name, as the subject cards.
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: banner.startReview()
        }
    }
}
