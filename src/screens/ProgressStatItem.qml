// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevia

// One figure of the progress summary: its icon in blue, the value in bold and
// the label in small grey type, stacked and centred.
ColumnLayout {
    id: stat

    required property string label
    required property string value
    required property string iconName

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: %2").arg(label).arg(value)

    // Each line fills the column, so that the column takes the share of the
    // row it is given and the figures spread evenly across the card.
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: stat.iconName
        font.family: "Material Icons"
        font.pixelSize: 24
        color: WindowColors.figure
        Accessible.ignored: true
    }
    Label {
        objectName: "value"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: stat.value
        font.pixelSize: 16 * AccessibilitySettings.textScale
        font.bold: true
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: stat.label
        font.pixelSize: 12 * AccessibilitySettings.textScale
        color: WindowColors.secondaryText
    }
}
