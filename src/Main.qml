// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// The window's root: title, theme and the one screen stack. Every theme colour
// is animated, so a change of theme passes over 200 ms instead of flashing.
ApplicationWindow {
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

    // The first screen; tests start the window on another one.
    property Component firstScreen: splashScreen

    Component {
        id: splashScreen
        SplashScreen {
            onHomeScreenWanted: homeScreen = window.homeScreenComponent()
        }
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
    readonly property QtObject colors: WindowColors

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

    Material.theme: dark ? Material.Dark : Material.Light
    Material.primary: WindowColors.primary
    Material.accent: WindowColors.secondary
    Material.background: WindowColors.background
    Material.foreground: WindowColors.textOnBackground
    color: WindowColors.background

    // Notices belong to the window, so they outlive the screen that asked for
    // them. Screens reach the queue through their window.
    readonly property NoticeQueue notices: NoticeQueue {}

    function showNotice(text: string, color: color, durationMs: int) {
        notices.show(text, color, durationMs)
    }

    // A notice floats a tenth of the window's height above its bottom edge. The
    // screen on top may name a strip along the bottom edge (its
    // NoticeQueue.clearance) holding a control the notice must not cover; where
    // the notice would reach into it, it sits just above the strip instead.
    readonly property real noticeClearance: stack.currentItem ? stack.currentItem.NoticeQueue.clearance : 0
    readonly property real noticeBottomMargin: height / 10 >= noticeClearance ? height / 10 : noticeClearance + 8

    // A problem with saving is told once, by a notice, when a screen other
    // than the splash shows; a window closed with unsaved results asks first.
    property string toldSaveProblem
    function tellSaveProblem() {
        const problem = SaveStatus.problem
        if (problem === "" || problem === toldSaveProblem || !stack.currentItem
                || stack.currentItem.objectName === "splashScreen")
            return
        toldSaveProblem = problem
        showNotice(qsTr("Results cannot be saved: %1. They are kept until Brevia closes and saved as soon as that works.").arg(problem),
                   ThemeService.currentTheme.noticeError, 10000)
    }
    Connections {
        target: SaveStatus
        function onProblemChanged() { window.tellSaveProblem() }
    }
    property bool closingAnyway: false
    onClosing: close => {
        if (SaveStatus.unsavedChanges && !closingAnyway) {
            close.accepted = false
            unsavedResultsDialog.problem = SaveStatus.problem
            unsavedResultsDialog.open()
        }
    }
    UnsavedResultsDialog {
        id: unsavedResultsDialog
        onCloseAnyway: {
            window.closingAnyway = true
            window.close()
        }
    }

    StackView {
        id: stack
        onCurrentItemChanged: window.tellSaveProblem()
        objectName: "screenStack"
        anchors.fill: parent
        initialItem: window.firstScreen

        StillTransitions {
            target: stack
            none: true
            names: ["pushEnter", "pushExit", "popEnter", "popExit", "replaceEnter", "replaceExit"]
        }
    }

    // Question files dropped on the window are imported (the home screen
    // shows each in the import dialog); a drag of anything but local files is
    // refused.
    DropArea {
        objectName: "fileDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: drag => drag.accepted = QuestionSets.bringsFiles(drag.urls)
        onDropped: drop => {
            QuestionSets.openUrls(drop.urls)
            drop.acceptProposedAction()
        }
    }

    Rectangle {
        id: notice
        objectName: "notice"
        visible: window.notices.showing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: window.noticeBottomMargin
        height: noticeText.implicitHeight + 28
        radius: 4
        color: window.notices.color
        z: 1000

        Accessible.role: Accessible.AlertMessage
        Accessible.name: window.notices.text

        Text {
            id: noticeText
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            text: window.notices.text
            color: ThemeService.inkOn(window.notices.color, ThemeService.currentTheme)
            font.pixelSize: 14 * AccessibilitySettings.textScale
            wrapMode: Text.Wrap
        }
    }
}
