// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// A section of the progress screen while it loads: a centred spinner.
Item {
    id: spinner

    implicitHeight: 96

    BusyIndicator {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        visible: !AccessibilitySettings.reduceMotion
        running: spinner.visible && visible
        Material.accent: WindowColors.figure
    }
    // With reduced motion, a still hourglass instead.
    Text {
        objectName: "stillSpinner"
        anchors.centerIn: parent
        visible: AccessibilitySettings.reduceMotion
        text: "hourglass_empty"
        font.family: "Material Icons"
        font.pixelSize: 48
        color: WindowColors.figure
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Loading")
    }
}
