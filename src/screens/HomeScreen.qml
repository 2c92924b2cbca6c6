// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import QtQml.Models
import QtQuick.Dialogs
import Brevia

// The main screen, at the bottom of the stack for the rest of the run: the
// courses as its body and a drawer that leads to the progress screen and flips
// the theme.
//
// Not "ComponentBehavior: Bound": on Qt 6.4 the drawer list's header of a bound
// file fails with "Component is not ready" once the screen is created from
// another file's Component, as the splash screen's hand-over creates it.
Page {
    id: root
    objectName: "homeScreen"
    Accessible.name: qsTr("Home")

    readonly property alias drawer: navigation
    readonly property alias courses: coursesScreen
    readonly property alias importFileDialog: importFileDialog

    readonly property color barColor: WindowColors.surface
    readonly property color primary: WindowColors.primary
    // The drawer's surface, dim, ink and divider, passing with the theme.
    readonly property color drawerColor: WindowColors.dialog
    readonly property color dimColor: WindowColors.dim
    readonly property color rippleColor: WindowColors.ripple
    readonly property color dividerColor: WindowColors.divider

    // Only while this screen is on top: a second Enter during a push finds the
    // new screen on top already and opens nothing below it.
    readonly property bool onTop: root.StackView.view !== null && root.StackView.view.currentItem === root

    function openQuiz(subject: string, color: color) {
        if (root.onTop)
            root.StackView.view.push(quizScreen, { subject: subject, color: color })
    }

    // The daily review plays on the quiz screen, in the colour scheme's primary.
    function openReview() {
        if (root.onTop)
            root.StackView.view.push(quizScreen, { subject: qsTr("Review"), color: ThemeService.currentTheme.schemePrimary,
                                                   dueReview: true })
    }

    function openProgress() {
        if (!root.onTop)
            return
        navigation.close()
        root.StackView.view.push(progressScreen)
    }

    function openSettings() {
        if (!root.onTop)
            return
        navigation.close()
        root.StackView.view.push(settingsScreen)
    }

    // The drawer makes way for the dialog (a Dialog, or the file dialog): it
    // opens once the drawer has closed and given the keys back, and then has
    // them until it closes.
    property var dialogAfterDrawer: null
    function openDialog(dialog) {
        if (!navigation.visible) {
            dialog.open()
            return
        }
        root.dialogAfterDrawer = dialog
        navigation.close()
    }
    Connections {
        target: navigation
        function onClosed() {
            if (root.dialogAfterDrawer)
                root.dialogAfterDrawer.open()
            root.dialogAfterDrawer = null
        }
    }

    // The keys go back to the screen on top when a dialog closes.
    function returnKeys() {
        const top = root.StackView.view ? root.StackView.view.currentItem : root
        if (top === root)
            coursesScreen.takeKeys()
        else if (top)
            top.forceActiveFocus()
    }

    // Question files to import, from wherever they come (the command line, a
    // later launch, a drop on the window, the file dialog), are shown one
    // after another once this screen is in the window, over whichever screen
    // is on top.
    function takeFiles() {
        if (root.StackView.view !== null)
            importDialog.importer.openFiles(QuestionSets.takeFiles())
    }
    Connections {
        target: QuestionSets
        function onFilesOpened() { root.takeFiles() }
    }

    ImportDialog {
        id: importDialog
        importer: ImportDialogState {
            store: QuestionSets.store
            onImported: title => {
                const notices = (root.ApplicationWindow.window as Main)?.notices
                if (notices)
                    notices.show(qsTr("\u201C%1\u201D is under Your Question Sets.").arg(title), PaletteColors.green, 3000)
            }
        }
        onClosed: if (!importer.active) root.returnKeys()
    }

    FileDialog {
        id: importFileDialog
        objectName: "importFileDialog"
        title: qsTr("Import Questions")
        fileMode: FileDialog.OpenFiles
        // The patterns are no words: they stay out of the translated texts.
        nameFilters: [qsTr("Question files (%1)").arg("*.gift *.aiken *.csv *.tsv *.txt"),
                      qsTr("All files (%1)").arg("*")]
        onAccepted: QuestionSets.openUrls(selectedFiles)
        onRejected: root.returnKeys()
    }

    KeyboardShortcutsDialog {
        id: shortcutsDialog
        onClosed: root.returnKeys()
    }

    AboutDialog {
        id: aboutDialog
        onClosed: root.returnKeys()
    }

    // F1 shows the keys from every screen: this one lives under them all.
    Shortcut {
        sequence: "F1"
        context: Qt.WindowShortcut
        onActivated: if (!shortcutsDialog.opened) root.openDialog(shortcutsDialog)
    }

    // The courses grid takes the keys whenever this screen comes back on top,
    // whatever had them before it was covered.
    StackView.onActivating: coursesScreen.takeKeys()
    StackView.onActivated: {
        coursesScreen.takeKeys()
        takeFiles()
    }

    Component {
        id: quizScreen
        QuizScreen {}
    }

    Component {
        id: progressScreen
        ProgressScreen {}
    }

    Component {
        id: settingsScreen
        SettingsScreen {}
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
                id: menuButton
                objectName: "menuButton"
                iconName: "menu"
                label: qsTr("Open navigation menu")
                // Tab reaches it from the grid, so the drawer opens without a pointer.
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: navigation.openWithKeys(activeFocus)
            }
            Label {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: qsTr("Velora")
                font.pixelSize: 20 * AccessibilitySettings.textScale
                font.bold: true
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // One instance for the life of the screen, so its state and its entrance
    // animation survive theme changes.
    CoursesScreen {
        id: coursesScreen
        anchors.fill: parent
        onOpenQuiz: (subject, color) => root.openQuiz(subject, color)
        onOpenReview: root.openReview()
    }

    component DrawerItem: ItemDelegate {
        id: item
        required property string iconName

        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: 16
        rightPadding: 16
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        Accessible.onPressAction: item.clicked()
        Keys.onReturnPressed: item.clicked()
        Keys.onEnterPressed: item.clicked()

        // The style's look, in the window's animated ink.
        background: Rectangle {
            implicitHeight: item.Material.delegateHeight
            color: "transparent"

            Ripple {
                width: parent.width
                height: parent.height
                clip: visible
                pressed: item.pressed
                anchor: item
                active: item.enabled && (item.down || item.visualFocus || item.hovered
                                         || (item.activeFocus && navigation.byKeys))
                color: root.rippleColor
            }
        }

        contentItem: RowLayout {
            spacing: 32
            Text {
                objectName: "icon"
                text: item.iconName
                font.family: "Material Icons"
                font.pixelSize: 24
                color: item.Material.foreground
                opacity: 0.7
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                text: item.text
                font.pixelSize: 14 * AccessibilitySettings.textScale
                font.weight: Font.Medium
                // Larger text takes another line; the item grows.
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }

    Drawer {
        id: navigation
        objectName: "navigationDrawer"

        parent: Overlay.overlay
        // From the side the menu button is on, which mirrors with the window.
        edge: Qt.application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
        width: Math.min(304, (parent ? parent.width : root.width) * 0.8)
        height: parent ? parent.height : root.height
        // The menu button is the way in; a stray drag across the grid is not.
        interactive: opened
        focus: true

        background: Item {
            // Casts the shadow; the surface above it is drawn even where shader
            // effects are not.
            Rectangle {
                anchors.fill: parent
                color: root.drawerColor
                layer.enabled: navigation.position > 0
                layer.effect: ElevationEffect {
                    elevation: navigation.Material.elevation
                    fullHeight: true
                }
            }
            Rectangle {
                anchors.fill: parent
                color: root.drawerColor
            }
        }

        Overlay.modal: Rectangle {
            color: root.dimColor
            Behavior on opacity {
                enabled: !AccessibilitySettings.reduceMotion
                NumberAnimation { duration: 150 }
            }
        }
        readonly property StillTransitions still: StillTransitions {
            target: navigation
            names: ["enter", "exit"]
        }
        // A Drawer takes no Accessible properties; its popup item, which screen
        // readers see as the dialog, does.
        Component.onCompleted: contentItem.parent.Accessible.name = qsTr("Navigation menu")

        // Opened from the keyboard, the drawer shows which item has the keys.
        property bool byKeys: false
        function openWithKeys(keys: bool) {
            byKeys = keys
            items.currentIndex = items.nextItem(-1, 1)
            open()
        }
        onOpened: (items.currentItem || items).forceActiveFocus()

        // A screen pushed from the drawer has the keys by now; they stay with it.
        onClosed: if (root.StackView.view === null || root.StackView.view.currentItem === root) coursesScreen.takeKeys()

        ListView {
            id: items
            objectName: "drawerItems"
            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true
            // Up and Down go from item to item over the dividers, and stop at the ends.
            keyNavigationEnabled: false
            Keys.onUpPressed: goTo(nextItem(currentIndex, -1))
            Keys.onDownPressed: goTo(nextItem(currentIndex, 1))
            Keys.onPressed: (event) => { navigation.byKeys = true; event.accepted = false }

            function goTo(index: int) {
                currentIndex = index
                currentItem.forceActiveFocus()
            }

            function nextItem(from: int, step: int): int {
                for (let i = from + step; i >= 0 && i < count; i += step) {
                    const entry = model.get(i)
                    if (entry && entry.focusPolicy !== Qt.NoFocus && entry.enabled)
                        return i
                }
                return from
            }

            header: Rectangle {
                objectName: "drawerHeader"
                width: items.width
                height: 176
                color: root.primary

                Column {
                    anchors.centerIn: parent
                    spacing: 10
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "school"
                        font.family: "Material Icons"
                        font.pixelSize: 60
                        color: WindowColors.textOnPrimary
                        Accessible.ignored: true
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Velora")
                        font.pixelSize: 24 * AccessibilitySettings.textScale
                        font.bold: true
                        color: WindowColors.textOnPrimary
                    }
                }
            }

            model: ObjectModel {
                DrawerItem {
                    objectName: "coursesItem"
                    iconName: "school"
                    text: qsTr("Courses")
                    onClicked: navigation.close()
                }
                DrawerItem {
                    objectName: "progressItem"
                    iconName: "timeline"
                    text: qsTr("Progress")
                    onClicked: root.openProgress()
                }
                DrawerItem {
                    objectName: "importItem"
                    iconName: "file_upload"
                    text: qsTr("Import Questions\u2026")
                    onClicked: root.openDialog(importFileDialog)
                }
                MenuSeparator {
                    objectName: "divider"
                    width: items.width
                    focusPolicy: Qt.NoFocus
                    contentItem: Rectangle {
                        implicitWidth: 200
                        implicitHeight: 1
                        color: root.dividerColor
                    }
                }
                DrawerItem {
                    objectName: "themeItem"
                    // The icon shows the theme that is on; the text, the one a click turns on.
                    iconName: ThemeService.isDarkMode ? "dark_mode" : "light_mode"
                    text: ThemeService.isDarkMode ? qsTr("Light Mode") : qsTr("Dark Mode")
                    onClicked: ThemeService.toggleTheme()
                }
                DrawerItem {
                    objectName: "settingsItem"
                    iconName: "settings"
                    text: qsTr("Settings")
                    onClicked: root.openSettings()
                }
                DrawerItem {
                    objectName: "shortcutsItem"
                    iconName: "keyboard"
                    text: qsTr("Keyboard Shortcuts")
                    onClicked: root.openDialog(shortcutsDialog)
                }
                DrawerItem {
                    objectName: "aboutItem"
                    iconName: "info"
                    text: qsTr("About Brevia")
                    onClicked: root.openDialog(aboutDialog)
                }
            }
        }
    }
}
