// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// A tooltip that reads the same in both themes: light text on an opaque box of
// the style's tooltip grey. Its own colours, so the window's text colour does
// not reach it.
ToolTip {
    id: tip
    objectName: "toolTip"

    contentItem: Text {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: ThemeService.currentTheme.onToolTip
    }

    background: Rectangle {
        implicitHeight: tip.Material.tooltipHeight
        color: ThemeService.currentTheme.toolTip
        radius: 2
    }
}
