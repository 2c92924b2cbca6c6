// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// The grid of subjects from which every quiz starts. A card, or the random button,
// asks for a quiz through openQuiz; the window's root pushes the quiz screen.
Page {
    id: root
    Accessible.name: qsTr("Courses")

    signal openQuiz(string subject, color color)
    // The daily review of the questions due, across subjects.
    signal openReview()

    // The colour scheme's primary, blue in both themes.
    readonly property color primaryColor: ThemeService.currentTheme.schemePrimary

    // The entrance waits while the screen is built out of sight during the splash.
    readonly property CoursesScreenState screenState: CoursesScreenState {
        entranceHeld: !root.visible
        reduceMotion: AccessibilitySettings.reduceMotion
    }

    // Roboto Medium is first drawn here and in the home screen's drawer; the
    // splash goes without it, so it is loaded as this screen is built.
    FontLoader {
        source: "qrc:/fonts/Roboto-Medium.ttf"
    }
    // The screen fills the window's width as the home screen's body.
    readonly property int columns: screenState.columnsForWidth(width)

    // The grid has the keys whenever the home screen is on top, also after the
    // random button or the drawer had them.
    function takeKeys() {
        grid.forceActiveFocus()
    }

    function openSubject(index) {
        const entry = screenState.subjects[index]
        root.openQuiz(entry.name, entry.color)
    }

    // The grid's own bar, in the primary blue of both themes, so it reads as the
    // section below the home screen's bar.
    header: ToolBar {
        Material.background: ThemeService.currentTheme.schemePrimary
        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: qsTr("Courses")
            color: WindowColors.textOnPrimary
            font.pixelSize: 20 * AccessibilitySettings.textScale
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // A new day can make questions due: looked at whenever the screen shows.
        ReviewDueBanner {
            id: dueBanner
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            fill: WindowColors.card
            accent: root.primaryColor
            onStartReview: root.openReview()
        }

        Label {
            objectName: "availableSubjects"
            Layout.margins: 16
            text: qsTr("Available Subjects")
            font.pixelSize: 24 * AccessibilitySettings.textScale
            font.bold: true
        }

        GridView {
            id: grid
            objectName: "subjectGrid"

            readonly property real cardWidth: root.screenState.cardWidth(width, root.columns)
            // At 3 : 2, or as tall as the card with the longest name needs (larger text).
            readonly property real cardHeight: Math.max(root.screenState.cardHeight(cardWidth), tallestCard.implicitHeight)
            // Set by the keyboard, cleared by the mouse: the ring shows only while
            // the keys are in use.
            property bool keyboardInUse: false

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Available Subjects")
            // Each cell holds its card and the 12 units of spacing after it, so the
            // right and bottom insets are what is left of 16. GridView counts its
            // columns in the width less the margins: with a right margin the last
            // column would not fit.
            leftMargin: 16
            topMargin: 16
            bottomMargin: 4
            cellWidth: cardWidth + 12
            cellHeight: cardHeight + 12
            model: root.screenState.subjects
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {}

            Keys.onPressed: event => {
                keyboardInUse = true
                event.accepted = false
            }
            Keys.onReturnPressed: root.openSubject(currentIndex)
            Keys.onEnterPressed: root.openSubject(currentIndex)
            Keys.onSpacePressed: root.openSubject(currentIndex)

            // Laid out (a hidden item is not), never seen.
            SubjectCard {
                id: tallestCard
                x: -2 * width
                opacity: 0
                enabled: false
                width: grid.cardWidth
                name: root.screenState.subjects.reduce((a, b) => b.name.length > a.length ? b.name : a, "")
                iconName: "school"
                subjectColor: "black"
                quizCount: root.screenState.subjects.length > 0 ? root.screenState.subjects[0].quizCount : ""
                Accessible.ignored: true
            }

            // The grid gives its current cell the focus, and the cell its card:
            // the card a screen reader announces is the one Enter opens.
            delegate: FocusScope {
                id: cell

                required property int index
                required property var modelData

                width: grid.cellWidth
                height: grid.cellHeight

                SubjectCard {
                    focus: true
                    width: grid.cardWidth
                    height: grid.cardHeight
                    name: cell.modelData.name
                    iconName: cell.modelData.icon
                    subjectColor: cell.modelData.color
                    quizCount: cell.modelData.quizCount
                    focusRing: grid.activeFocus && grid.keyboardInUse && cell.GridView.isCurrentItem
                    // Grows about its centre in the entrance animation.
                    scale: root.screenState.entranceScale(cell.index, grid.count, root.screenState.entranceProgress)
                    onClicked: {
                        grid.keyboardInUse = false
                        grid.currentIndex = cell.index
                        root.openSubject(cell.index)
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "randomQuizButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        leftPadding: 16
        rightPadding: 20
        implicitHeight: 48
        radius: height / 2
        Material.background: root.primaryColor
        Material.foreground: WindowColors.textOnPrimary
        Material.elevation: 6
        // Tab reaches it; a click leaves the keys with the grid.
        focusPolicy: Qt.TabFocus
        text: qsTr("Start Random Quiz")

        Accessible.name: text
        Accessible.description: qsTr("Enter or Space")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Row {
            spacing: 12

            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.family: "Material Icons"
                font.pixelSize: 24
                color: WindowColors.textOnPrimary
                text: "quiz"
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Start Random Quiz")
                font.pixelSize: 14 * AccessibilitySettings.textScale
                font.weight: Font.Medium
                color: WindowColors.textOnPrimary
            }
        }

        onClicked: root.openSubject(root.screenState.pickRandomIndex())
    }

    // R starts the review from anywhere on this screen while the banner shows;
    // a screen pushed above hides this one, and an open dialog blocks it.
    Shortcut {
        sequence: "R"
        context: Qt.WindowShortcut
        enabled: root.visible && dueBanner.visible
        onActivated: root.openReview()
    }

    onVisibleChanged: if (visible) ReviewService.refresh()
}
