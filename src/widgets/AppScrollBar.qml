// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// The style's scroll bar in the window's animated scroll-bar colours.
ScrollBar {
    id: control

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 13 : 4
        implicitHeight: control.interactive ? 13 : 4
        opacity: 0.0
        color: control.pressed ? WindowColors.scrollBarPressed
             : control.interactive && control.hovered ? WindowColors.scrollBarHovered
             : WindowColors.scrollBar
    }
}
