// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brevia

// The splash screen's emblem: a book whose front cover swings open and half shut
// while its page turns over and back, in a five-second loop. Four flat layers
// (ground shadow, back cover, page, front cover) are centred in a clipped box of
// size × 0.75 size and turned in perspective about their pivots.
Item {
    id: root

    property real size: 200

    // Read from the theme on every change; the same blue in both themes.
    readonly property color primary: ThemeService.currentTheme.primary
    readonly property color darkenedPrimary: ColorExtension.darken(primary)

    // For tests and screenshots, which hold the loop at a chosen t.
    readonly property alias bookState: book

    implicitWidth: size
    implicitHeight: size * 0.75
    clip: true

    AnimatedBookState {
        id: book
        size: root.size
        // Still with reduced motion.
        running: !AccessibilitySettings.reduceMotion
    }

    // 1: no fill of its own; only its shadow shows, sinking as the cover opens.
    Item {
        objectName: "groundShadow"
        anchors.centerIn: parent
        width: root.size * 0.8
        height: root.size * 0.75

        SoftShadow {
            color: "#4D000000"
            blurRadius: 10
            spreadRadius: 2
            offsetY: book.shadowOffsetY
        }
    }

    // 2: the back cover never turns.
    Item {
        objectName: "backCover"
        anchors.centerIn: parent
        width: root.size * 0.8
        height: root.size * 0.75

        SoftShadow {
            color: "#33000000"
            blurRadius: 5
            spreadRadius: 1
            offsetY: 3
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: root.darkenedPrimary
        }
    }

    // 3: the page, hinged at the middle of its right edge.
    Item {
        objectName: "page"
        anchors.centerIn: parent
        width: root.size * 0.8
        height: root.size * 0.7
        transform: Matrix4x4 { matrix: book.pageTransform }

        SoftShadow {
            color: "#1A000000"
            blurRadius: 3
            spreadRadius: 1
            offsetY: 2
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "#FFFFFF"
        }
    }

    // 4: the front cover, hinged at the middle of its left edge, with the emblem's icon.
    Item {
        objectName: "frontCover"
        anchors.centerIn: parent
        width: root.size * 0.8
        height: root.size * 0.75
        transform: Matrix4x4 { matrix: book.coverTransform }

        SoftShadow {
            color: "#33000000"
            blurRadius: 5
            spreadRadius: 1
            offsetY: 3
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: root.primary
        }
        Text {
            anchors.centerIn: parent
            font.family: "Material Icons"
            font.pixelSize: root.size * 0.3
            color: "#FFFFFF"
            text: "menu_book"
        }
    }
}
