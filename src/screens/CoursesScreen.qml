// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// Not "ComponentBehavior: Bound": on Qt 6.4 the grid's footer of a bound file
// fails with "Component is not ready" once the screen is built from another
// file's Component (as the home screen builds it), as the drawer's header does
// in HomeScreen.qml.
//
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

    // A card's menu: export, and for a set rename and remove. The Menu key or
    // Shift+F10 opens it for the card with the keys; a right click or a press
    // and hold for any card, and a set's card has a button for it.
    function isMenuKey(event): bool {
        return event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))
    }
    function openMenu(card: Item, setId: string, byKeys: bool) {
        cardActions.openFor(card.name, setId, card, byKeys)
    }
    readonly property alias cardActions: cardActions
    CardActions {
        id: cardActions
        onDone: root.takeKeys()
    }

    // The imported sets, under the subjects; the section shows only when there is one.
    QuestionSetListModel {
        id: setList
        store: QuestionSets.store
    }

    // The grid's own bar, in the primary blue of both themes, so it reads as the
    // section below the home screen's bar.
    header: ToolBar {
        Material.background: ThemeService.currentTheme.schemePrimary
        Label {
            anchors.verticalCenter: parent.verticalCenter
            // Anchored, not placed, so that it mirrors in a right-to-left language.
            anchors.left: parent.left
            anchors.leftMargin: 16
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

            // The grid of imported sets below the subjects (in the footer), and
            // whether it has the keys.
            readonly property GridView setGrid: footerItem ? footerItem.setGrid : null
            readonly property bool setsHaveKeys: setGrid !== null && setGrid.activeFocus

            // Brings an item of the grid's content (a set card) into view.
            function showItem(item: Item) {
                const top = item.mapToItem(contentItem, 0, 0).y
                if (top - topMargin < contentY)
                    contentY = top - topMargin
                else if (top + item.height + 16 > contentY + height)
                    contentY = top + item.height + 16 - height
            }

            // Down from the last row of subjects goes to the sets, to the same column.
            function enterSets() {
                setGrid.currentIndex = Math.min(currentIndex % root.columns, setGrid.count - 1)
                setGrid.forceActiveFocus()
                showItem(setGrid.currentItem)
            }
            // Up from the first row of sets comes back to the last row of subjects.
            function leaveSets() {
                const lastRow = Math.floor((count - 1) / root.columns) * root.columns
                currentIndex = Math.min(lastRow + setGrid.currentIndex % root.columns, count - 1)
                currentItem.forceActiveFocus()
                positionViewAtIndex(currentIndex, GridView.Contain)
            }

            footer: setList.count > 0 ? setSection : null

            Keys.onPressed: event => {
                keyboardInUse = true
                if (root.isMenuKey(event) && currentItem) {
                    root.openMenu(currentItem.children[0], "", true)
                    event.accepted = true
                    return
                }
                event.accepted = false
            }
            Keys.onDownPressed: event => {
                keyboardInUse = true
                if (!setsHaveKeys && setGrid !== null && currentIndex + root.columns >= count)
                    enterSets()
                else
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
                    focusRing: grid.activeFocus && !grid.setsHaveKeys && grid.keyboardInUse && cell.GridView.isCurrentItem
                    onMenuRequested: root.openMenu(this, "", false)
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

    // "Your Question Sets": a heading and the sets' cards, in the subjects'
    // style and size, scrolling with the subjects.
    component SetSection: FocusScope {
        id: section

        readonly property alias setGrid: sets
        // Up to this many sets, every card is built at once, as the subjects' are.
        readonly property int setsBuiltAtOnce: 16

        width: grid.width - grid.leftMargin
        // Room below the last row for the random button, which floats over it.
        height: heading.height + sets.height + 16 + 72

        // Arrows the sets' grid does not take (at its edges) stop here: the
        // subjects' grid would otherwise move its own current card unseen.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Right || event.key === Qt.Key_Down)
                event.accepted = true
        }

        Label {
            id: heading
            y: 16
            height: implicitHeight + 16
            text: qsTr("Your Question Sets")
            font.pixelSize: 24 * AccessibilitySettings.textScale
            font.bold: true
        }

        GridView {
            id: sets
            objectName: "setGrid"
            y: heading.y + heading.height + 16
            width: parent.width
            height: contentHeight
            interactive: false
            keyNavigationEnabled: true
            cellWidth: grid.cellWidth
            cellHeight: grid.cellHeight
            model: setList
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Your Question Sets")

            function openSet(index: int) {
                const cell = itemAtIndex(index)
                if (cell)
                    root.openQuiz(cell.title, cell.color)
            }

            onCurrentIndexChanged: if (activeFocus && currentItem) grid.showItem(currentItem)
            Keys.onUpPressed: event => {
                grid.keyboardInUse = true
                if (currentIndex < root.columns)
                    grid.leaveSets()
                else
                    event.accepted = false
            }
            Keys.onPressed: event => {
                grid.keyboardInUse = true
                if (root.isMenuKey(event) && currentItem) {
                    root.openMenu(currentItem.card, currentItem.setId, true)
                    event.accepted = true
                    return
                }
                event.accepted = false
            }
            Keys.onReturnPressed: openSet(currentIndex)
            Keys.onEnterPressed: openSet(currentIndex)
            Keys.onSpacePressed: openSet(currentIndex)

            delegate: FocusScope {
                id: setCell

                required property int index
                required property string setId
                required property string title
                required property string quizCount
                required property string icon
                required property color color

                // A few sets' cards are built at once (setsBuiltAtOnce). Beyond
                // that, a card is built when it comes within a window's
                // height of the window (as a view's cache buffer), and then kept:
                // with a hundred sets, a start builds, draws and grows only those near.
                readonly property real topInGrid: section.y + sets.y + y
                readonly property bool nearView: topInGrid < grid.contentY + 2 * grid.height
                                                 && topInGrid + height > grid.contentY - grid.height
                // Set a moment after the change, not bound: building a card can
                // move the grid, which would ask a binding again while it runs;
                // and a new cell has its place only once the grid has laid it out.
                property bool built: false
                onNearViewChanged: if (nearView) nearCheck.restart()
                Component.onCompleted: {
                    if (sets.count <= section.setsBuiltAtOnce)
                        built = true
                    else
                        nearCheck.start()
                }
                Timer {
                    id: nearCheck
                    interval: 0
                    onTriggered: if (setCell.nearView) setCell.built = true
                }
                readonly property Item card: cardLoader.item

                width: sets.cellWidth
                height: sets.cellHeight

                Loader {
                    id: cardLoader
                    focus: true
                    active: setCell.built
                    sourceComponent: SubjectCard {
                        focus: true
                        width: grid.cardWidth
                        height: grid.cardHeight
                        name: setCell.title
                        iconName: setCell.icon
                        subjectColor: setCell.color
                        quizCount: setCell.quizCount
                        focusRing: sets.activeFocus && grid.keyboardInUse && setCell.GridView.isCurrentItem
                        hasMenu: true
                        onMenuRequested: root.openMenu(this, setCell.setId, false)
                        scale: root.screenState.entranceScale(setCell.index, sets.count, root.screenState.entranceProgress)
                        onClicked: {
                            grid.keyboardInUse = false
                            sets.currentIndex = setCell.index
                            sets.openSet(setCell.index)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: setSection
        SetSection {}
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
