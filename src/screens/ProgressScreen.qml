// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// The summary of every recorded attempt above the attempts themselves, newest
// first. The whole page is one ListView, with the summary card and the heading
// as its header, so only the rows in view are ever built however long the
// record grows.
//
// Not "ComponentBehavior: Bound": on Qt 6.4 the list's header, delegate and
// footer of a bound file fail with "Component is not ready" once the screen is
// created from another file's Component, as the home screen creates it.
Page {
    id: root
    objectName: "progressScreen"
    Accessible.name: qsTr("My Progress")

    readonly property alias progress: progressState
    // How far the page must be pulled beyond its top for a release to refresh.
    readonly property real refreshDistance: 56

    // The window's notices; none while the screen stands alone.
    readonly property NoticeQueue notices: (ApplicationWindow.window as Main)?.notices ?? null
    readonly property color barColor: WindowColors.surface
    readonly property color cardColor: WindowColors.card
    readonly property color blue: WindowColors.figure
    readonly property color grey: WindowColors.secondaryText
    property bool leaving: false

    function goBack() {
        if (leaving || !root.StackView.view || root.StackView.view.depth < 2)
            return
        leaving = true
        root.StackView.view.pop()
    }

    function refresh() {
        if (leaving)
            return
        page.holdsTop = true
        page.positionViewAtBeginning()
        progressState.reload()
    }

    function scrollBy(delta: real) {
        page.holdsTop = false
        const top = page.originY - page.topMargin
        const bottom = Math.max(top, page.originY + page.contentHeight + page.bottomMargin - page.height)
        page.contentY = Math.max(top, Math.min(bottom, page.contentY + delta))
    }

    focus: true
    // The keys come at the start of the push, so none reaches the screen below.
    StackView.onActivating: forceActiveFocus()
    StackView.onActivated: forceActiveFocus()

    ProgressScreenState {
        id: progressState
        // The summary waits until the rows are on screen.
        waitsForRows: true
        onAttemptsLoadingChanged: {
            if (!progressState.attemptsLoading)
                rowsFrame.restart()
        }
        onCleared: {
            if (root.notices)
                // Material's snackbar grey, lifted a step on the dark page so it stands out (Theme::notice).
                root.notices.show(qsTr("Progress data cleared successfully"),
                                  ThemeService.currentTheme.notice, 4000)
        }
    }

    // Triggered in the next frame, the one that draws the loaded rows.
    FrameAnimation {
        id: rowsFrame
        onTriggered: {
            stop()
            progressState.rowsShown()
        }
    }

    Keys.onPressed: (event) => {
        if (root.leaving)
            return
        switch (event.key) {
        case Qt.Key_Escape:
        case Qt.Key_Back:
            root.goBack()
            break
        case Qt.Key_F5:
            root.refresh()
            break
        case Qt.Key_Down:
            root.scrollBy(48)
            break
        case Qt.Key_Up:
            root.scrollBy(-48)
            break
        case Qt.Key_PageDown:
            root.scrollBy(page.height * 0.9)
            break
        case Qt.Key_PageUp:
            root.scrollBy(-page.height * 0.9)
            break
        default:
            return
        }
        event.accepted = true
    }

    header: ToolBar {
        objectName: "topBar"

        background: Rectangle {
            implicitHeight: 56
            color: root.barColor
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            AppToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                directional: true
                label: qsTr("Back")
                keyHint: qsTr("Escape")
                onClicked: root.goBack()
            }
            Label {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: qsTr("My Progress")
                font.pixelSize: 20 * AccessibilitySettings.textScale
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppToolButton {
                objectName: "clearReviewButton"
                visible: ReviewService.hasHistory
                iconName: "delete_sweep"
                label: qsTr("Clear Review History")
                onClicked: clearReviewDialog.open()
            }
            AppToolButton {
                objectName: "clearButton"
                iconName: "delete_outline"
                label: qsTr("Clear Progress Data")
                onClicked: clearDialog.open()
            }
        }
    }

    // A rounded card with a soft shadow.
    ListView {
        id: page
        objectName: "progressPage"

        // 80, or taller with larger text: the card's padding and gap, the subject and its line below.
        readonly property real rowExtent: Math.max(80, Math.ceil(8 + 24 + subjectMetrics.height + 2 + subtitleMetrics.height))
        FontMetrics {
            id: subjectMetrics
            font.pixelSize: 16 * AccessibilitySettings.textScale
        }
        FontMetrics {
            id: subtitleMetrics
            font.pixelSize: 12 * AccessibilitySettings.textScale
        }
        readonly property real pull: Math.max(0, -verticalOvershoot)
        property bool refreshArmed: false

        anchors.fill: parent
        clip: true
        model: progressState.attempts
        // Pulling beyond the top is the refresh gesture, at any length of the page.
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.VerticalFlick
        // The one unit of padding that keeps a short page pullable is no reason for a bar.
        ScrollBar.vertical: AppScrollBar {
            policy: page.contentHeight > page.height + 1.5 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        // The page opens, and refreshes, at its top. While the sections load
        // the header changes height (a spinner, then the card), and the list
        // would keep its place and show the page scrolled; until the user moves
        // it, it goes back to the top instead.
        property bool holdsTop: true
        onOriginYChanged: if (holdsTop) positionViewAtBeginning()
        onContentHeightChanged: if (holdsTop) positionViewAtBeginning()
        onMovementStarted: holdsTop = false

        onPullChanged: if (dragging && pull >= root.refreshDistance) refreshArmed = true
        onDragStarted: refreshArmed = false
        onDragEnded: {
            if (refreshArmed && pull >= root.refreshDistance)
                root.refresh()
            refreshArmed = false
        }

        header: Column {
            width: page.width
            topPadding: 16
            spacing: 0

            ProgressSpinner {
                objectName: "summarySpinner"
                width: parent.width
                visible: progressState.summaryLoading
            }

            ProgressCard {
                objectName: "summaryCard"
                fill: root.cardColor
                x: 16
                width: parent.width - 32
                visible: !progressState.summaryLoading

                ColumnLayout {
                    width: parent.width
                    spacing: 16

                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Overall Progress")
                            font.pixelSize: 18 * AccessibilitySettings.textScale
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "overallPercent"
                            text: progressState.overallPercentText
                            font.pixelSize: 18 * AccessibilitySettings.textScale
                            font.bold: true
                            color: root.blue
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Overall Progress %1").arg(text)
                        }
                    }

                    ProgressBar {
                        id: overallBar
                        objectName: "overallBar"
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        value: progressState.overallFraction
                        Accessible.name: qsTr("Overall Progress")
                        background: Rectangle {
                            implicitHeight: 10
                            radius: 5
                            color: ColorExtension.withOpacity(root.blue, 0.1)
                        }
                        contentItem: Item {
                            implicitHeight: 10
                            // Filled from where reading starts (see QuizScreen.qml).
                            Rectangle {
                                objectName: "overallFill"
                                anchors.left: parent.left
                                width: parent.width * overallBar.position
                                height: parent.height
                                radius: 5
                                color: root.blue
                                visible: width > 0
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        ProgressStatItem {
                            objectName: "coursesStat"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Courses")
                            value: progressState.coursesText
                            iconName: "book"
                        }
                        ProgressStatItem {
                            objectName: "hoursStat"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Hours")
                            value: progressState.hoursText
                            iconName: "timer"
                        }
                        ProgressStatItem {
                            objectName: "subjectsStat"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Subjects")
                            value: progressState.subjectsText
                            iconName: "category"
                        }
                    }
                }
            }

            Label {
                objectName: "recentActivityHeading"
                x: 16
                width: parent.width - 32
                topPadding: 24
                bottomPadding: 16
                text: qsTr("Recent Activity")
                font.pixelSize: 20 * AccessibilitySettings.textScale
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            ProgressSpinner {
                objectName: "activitySpinner"
                width: parent.width
                visible: progressState.attemptsLoading
            }

            Label {
                objectName: "noAttempts"
                x: 16
                width: parent.width - 32
                visible: !progressState.attemptsLoading && page.count === 0
                topPadding: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No quiz attempts yet. Complete some quizzes to see your progress!")
                font.pixelSize: 16 * AccessibilitySettings.textScale
                color: root.grey
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        delegate: Item {
            id: row

            required property int index
            required property string percentText
            required property string subject
            required property string subtitle
            required property string scoreText

            objectName: "attemptRow" + index
            width: page.width
            height: page.rowExtent

            Accessible.role: Accessible.ListItem
            Accessible.name: qsTr("%1, %2, %3, %4").arg(subject).arg(percentText).arg(scoreText).arg(subtitle)

            ProgressCard {
                fill: root.cardColor
                x: 16
                width: parent.width - 32
                height: parent.height - 8
                padding: 12

                RowLayout {
                    width: parent.width
                    height: parent.height
                    spacing: 16

                    Rectangle {
                        // Grows with larger text.
                        Layout.preferredWidth: Math.max(44, percentLabel.implicitWidth + 12)
                        Layout.preferredHeight: Layout.preferredWidth
                        radius: width / 2
                        color: ColorExtension.withOpacity(root.blue, 0.1)
                        Label {
                            id: percentLabel
                            objectName: "percent"
                            anchors.centerIn: parent
                            text: row.percentText
                            font.pixelSize: (row.percentText.length > 3 ? 12 : 14) * AccessibilitySettings.textScale
                            font.bold: true
                            color: root.blue
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "subject"
                            Layout.fillWidth: true
                            // Beside the figure, at the row's start, whatever the name's own direction.
                            horizontalAlignment: Text.AlignLeft
                            text: row.subject
                            font.pixelSize: 16 * AccessibilitySettings.textScale
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "subtitle"
                            Layout.fillWidth: true
                            text: row.subtitle
                            font.pixelSize: 12 * AccessibilitySettings.textScale
                            opacity: 0.7
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        objectName: "score"
                        text: row.scoreText
                        font.pixelSize: 16 * AccessibilitySettings.textScale
                        font.bold: true
                    }
                }
            }
        }

        footer: Column {
            width: page.width

            // What the review knows, per subject, once any question has been
            // answered: below the attempts, so that the page opens as it always has.
            Item {
                id: reviewArea
                width: parent.width
                height: reviewCard.hasFigures ? reviewCard.height + 16 : 0
                visible: reviewCard.hasFigures

                ReviewProgressCard {
                    id: reviewCard
                    fill: root.cardColor
                    accent: root.blue
                    x: 16
                    y: 16
                    width: parent.width - 32
                }
            }

            // Pads a short page so that it always scrolls, which the pull gesture needs.
            Item {
                readonly property real above: (page.headerItem ? page.headerItem.height : 0)
                                              + page.count * page.rowExtent + reviewArea.height
                width: parent.width
                height: Math.max(16, page.height + 1 - above)
            }
        }
    }

    // Follows the pull; it goes as soon as the page is let go, since the
    // sections show their own spinners while they load again.
    Rectangle {
        objectName: "refreshIndicator"
        visible: page.dragging && page.pull > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(page.pull, root.refreshDistance) - height - 4 + 16
        width: 40
        height: 40
        radius: 20
        color: root.cardColor
        border.color: ColorExtension.withOpacity(root.blue, 0.2)
        opacity: Math.min(1, page.pull / root.refreshDistance)

        Text {
            anchors.centerIn: parent
            text: "refresh"
            font.family: "Material Icons"
            font.pixelSize: 24
            color: root.blue
            rotation: 270 * Math.min(1, page.pull / root.refreshDistance)
        }
    }

    ClearReviewHistoryDialog {
        id: clearReviewDialog
        onClosed: if (!root.leaving) root.forceActiveFocus()
    }
    Connections {
        target: ReviewService
        function onHistoryCleared(removed: bool) {
            if (root.notices)
                root.notices.show(removed ? qsTr("Review history cleared") : qsTr("The review history could not be removed completely"),
                                  ThemeService.currentTheme.notice, 4000)
        }
    }

    AppDialog {
        id: clearDialog
        objectName: "clearDialog"

        title: qsTr("Clear Progress Data")
        // A click outside closes the dialog without an answer, which counts as no.
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        onAccepted: progressState.clear()
        onClosed: if (!root.leaving) root.forceActiveFocus()

        Label {
            objectName: "clearMessage"
            width: clearDialog.availableWidth
            text: qsTr("Are you sure you want to clear all progress data? This action cannot be undone.")
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        footer: DialogButtonBox {
            AppDialogButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            AppDialogButton {
                objectName: "confirmClearButton"
                text: qsTr("Clear")
                Material.foreground: WindowColors.wrong
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}
