// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// What the window holds besides the splash: the theme's colours, the one
// screen stack, notices, dropped files and the question before closing with
// unsaved results. Built once the window has shown its first frame; the stack
// starts with the window's first screen, or takes the splash over.
Item {
    id: shell

    required property Main window

    // The style follows the theme on the window itself, so that popups, which
    // are not the shell's children, follow it too.
    Binding { target: shell.window.Material; property: "theme"; value: shell.window.dark ? Material.Dark : Material.Light }
    Binding { target: shell.window.Material; property: "primary"; value: WindowColors.primary }
    Binding { target: shell.window.Material; property: "accent"; value: WindowColors.secondary }
    Binding { target: shell.window.Material; property: "background"; value: WindowColors.background }
    Binding { target: shell.window.Material; property: "foreground"; value: WindowColors.textOnBackground }
    Binding { target: shell.window; property: "color"; value: WindowColors.background }

    // A notice floats a tenth of the window's height above its bottom edge. The
    // screen on top may name a strip along the bottom edge (its
    // NoticeQueue.clearance) holding a control the notice must not cover; where
    // the notice would reach into it, it sits just above the strip instead.
    readonly property real noticeClearance: stack.currentItem ? stack.currentItem.NoticeQueue.clearance : 0
    readonly property real noticeBottomMargin: height / 10 >= noticeClearance ? height / 10 : noticeClearance + 8

    // A problem with saving is told once, by a notice, when a screen other
    // than the splash shows.
    property string toldSaveProblem
    function tellSaveProblem() {
        const problem = SaveStatus.problem
        if (problem === "" || problem === toldSaveProblem || !stack.currentItem
                || stack.currentItem.objectName === "splashScreen")
            return
        toldSaveProblem = problem
        shell.window.showNotice(qsTr("Results cannot be saved: %1. They are kept until Brevia closes and saved as soon as that works.").arg(problem),
                                ThemeService.currentTheme.noticeError, 10000)
    }
    Connections {
        target: SaveStatus
        function onProblemChanged() { shell.tellSaveProblem() }
    }

    // Asked by the window when it is closed while some results are unsaved.
    function askBeforeClosing() {
        unsavedResultsDialog.problem = SaveStatus.problem
        unsavedResultsDialog.open()
    }
    UnsavedResultsDialog {
        id: unsavedResultsDialog
        onCloseAnyway: {
            shell.window.closingAnyway = true
            shell.window.close()
        }
    }

    StackView {
        id: stack
        onCurrentItemChanged: shell.tellSaveProblem()
        objectName: "screenStack"
        anchors.fill: parent
        initialItem: shell.window.splash ?? shell.window.firstScreen

        StillTransitions {
            target: stack
            none: true
            names: ["pushEnter", "pushExit", "popEnter", "popExit", "replaceEnter", "replaceExit"]
        }
    }
    Component.onCompleted: {
        if (shell.window.splash)
            shell.window.splash.stack = stack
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
        visible: shell.window.notices.showing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: shell.noticeBottomMargin
        height: noticeText.implicitHeight + 28
        radius: 4
        color: shell.window.notices.color
        z: 1000

        Accessible.role: Accessible.AlertMessage
        Accessible.name: shell.window.notices.text

        Text {
            id: noticeText
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            text: shell.window.notices.text
            color: ThemeService.inkOn(shell.window.notices.color, ThemeService.currentTheme)
            font.pixelSize: 14 * AccessibilitySettings.textScale
            wrapMode: Text.Wrap
        }
    }
}
