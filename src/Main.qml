// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brevia

// The window's root: title, size, the text size and the splash. Its first
// frame needs Qt Quick alone: the window is the Controls' application window
// without a style, and the splash is drawn by Qt Quick's own items. The
// window's shell (the theme's colours, the screen stack, notices and dialogs),
// which needs the Controls style, is built after that frame, a little after
// each frame, and takes the splash into its stack.
T.ApplicationWindow {
    id: window
    title: qsTr("Brevia")
    width: 1024
    height: 720
    minimumWidth: 480
    minimumHeight: 560
    visible: true
    // A right-to-left language (its catalogue sets the application's layout
    // direction) mirrors the whole window, the drawer and dialogs included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // On a screen too small for these sizes the window takes what fits.
    WindowFit { window: window }

    // The first screen, a Component; without one the window starts with the
    // splash. Tests start the window on another screen.
    property Component firstScreen: null

    // The splash, while it shows. Made here rather than by the stack, which
    // does not exist yet when the first frame is drawn.
    property SplashScreen splash: null
    Component {
        id: splashScreen
        SplashScreen {
            id: splashItem
            // Sized by bindings, not anchors: the stack takes it over.
            width: window.width
            height: window.height
            onHomeScreenWanted: homeScreen = window.homeScreenComponent()
            onReplaced: {
                window.splash = null
                splashItem.destroy()
            }
        }
    }
    Component.onCompleted: {
        if (!firstScreen)
            splash = splashScreen.createObject(contentItem)
        // Without a splash there is nothing to draw first: the shell is built at once.
        shell.setSource(Qt.resolvedUrl("WindowShell.qml"), { window: window })
    }

    // The splash builds the home screen from this while it shows. Made here, so
    // that the home screen lives in the window's context, not the splash's, and
    // only when asked, so that its types are not loaded before the first frame.
    function homeScreenComponent(): Component {
        return Qt.createComponent(Qt.resolvedUrl("screens/HomeScreen.qml"))
    }

    readonly property var theme: ThemeService.currentTheme
    readonly property bool dark: ThemeService.isDarkMode

    // The colours every screen reads, animated with the theme; also here for
    // a test that compares them with the theme's.
    readonly property QtObject colors: shell.item ? WindowColors : null

    // The accessibility settings: high contrast changes the theme's colours.
    Binding {
        target: ThemeService
        property: "highContrast"
        value: AccessibilitySettings.highContrast
    }

    // Larger text: the controls' own font follows the text size (every view's
    // own sizes read AccessibilitySettings.textScale); at 100 % the style's fonts stay.
    Binding {
        target: window
        property: "font"
        when: AccessibilitySettings.textSize !== 100
        value: Qt.font({ family: Qt.application.font.family, pixelSize: Math.round(14 * AccessibilitySettings.textScale) })
    }

    // Notices belong to the window, so they outlive the screen that asked for
    // them. Screens reach the queue through their window; the shell shows them.
    readonly property NoticeQueue notices: NoticeQueue {}

    function showNotice(text: string, color: color, durationMs: int) {
        notices.show(text, color, durationMs)
    }

    // A window closed with unsaved results asks first (the shell's dialog).
    property bool closingAnyway: false
    onClosing: close => {
        if (SaveStatus.unsavedChanges && !closingAnyway && shell.item) {
            close.accepted = false
            shell.item.askBeforeClosing()
        }
    }

    FirstFrame {
        id: firstFrame
        window: window
    }

    Loader {
        id: shell
        objectName: "windowShell"
        anchors.fill: parent
        focus: true
        // Once the splash is on screen, in pieces between its frames.
        active: !window.splash || firstFrame.shown
        asynchronous: window.splash !== null
    }
}
