// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick
import Brevia

// The colours every screen reads, following the theme service and interpolated
// linearly over 200 ms, so that a change of theme (light, dark, either in high
// contrast) passes instead of flashing.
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
    property color textOnPrimary: ThemeService.currentTheme.onSchemePrimary
    property color right: ThemeService.currentTheme.right
    property color wrong: ThemeService.currentTheme.wrong
    property color retry: ThemeService.currentTheme.retry
    property color skip: ThemeService.currentTheme.skip
    property color textOnSkip: ThemeService.currentTheme.onSkip
    property color figure: ThemeService.currentTheme.figure
    property color secondaryText: ThemeService.currentTheme.secondaryText

    // With reduced motion the colours change at once.
    readonly property bool animated: !AccessibilitySettings.reduceMotion

    Behavior on primary { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on background { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnBackground { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on surface { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnSurface { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on card { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on secondary { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on dim { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on dialog { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on toolTip { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnToolTip { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on ripple { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on divider { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on scrollBar { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on scrollBarHovered { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on scrollBarPressed { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnPrimary { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on right { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on wrong { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on retry { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on skip { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on textOnSkip { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on figure { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    Behavior on secondaryText { enabled: animated; ColorAnimation { duration: 200; easing.type: Easing.Linear } }
}
