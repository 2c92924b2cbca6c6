// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick
import Brevia

// The colours every screen reads, following the theme service and interpolated
// linearly over 200 ms, so that a change of theme passes instead of flashing.
// The Material style's theme flips at once, so the colours it would derive from
// it (the dim, dialog and drawer surfaces, ripples, dividers, scroll bars) are
// drawn from these instead. Written only by their bindings.
QtObject {
    property color primary: ThemeService.currentTheme.primary
    property color background: ThemeService.currentTheme.background
    property color textOnBackground: ThemeService.currentTheme.onBackground
    property color surface: ThemeService.currentTheme.surface
    property color textOnSurface: ThemeService.currentTheme.onSurface
    property color card: ThemeService.currentTheme.cardColor
    property color secondary: ThemeService.currentTheme.secondary
    property color dim: ThemeService.currentTheme.dim
    property color dialog: ThemeService.currentTheme.dialog
    property color toolTip: ThemeService.currentTheme.toolTip
    property color textOnToolTip: ThemeService.currentTheme.onToolTip
    property color ripple: ThemeService.currentTheme.ripple
    property color divider: ThemeService.currentTheme.divider
    property color scrollBar: ThemeService.currentTheme.scrollBar
    property color scrollBarHovered: ThemeService.currentTheme.scrollBarHovered
    property color scrollBarPressed: ThemeService.currentTheme.scrollBarPressed

    Behavior on primary { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on background { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnBackground { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on surface { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnSurface { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on card { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on secondary { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on dim { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on dialog { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on toolTip { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnToolTip { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on ripple { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on divider { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on scrollBar { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on scrollBarHovered { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on scrollBarPressed { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
}
