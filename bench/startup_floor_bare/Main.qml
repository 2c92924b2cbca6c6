// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

Window {
    width: 1024
    height: 720
    visible: true
    title: "Bare floor"
    color: "#2196F3"

    Rectangle {
        width: parent.width
        height: 56
        color: "#1976D2"
    }

    Text {
        anchors.centerIn: parent
        text: "Brevia"
        color: "white"
        font.pixelSize: 48
        font.bold: true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 40
        text: "One question at a time"
        color: "white"
        font.pixelSize: 18
    }
}
