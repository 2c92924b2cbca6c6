// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The Keyboard Shortcuts and About Brevia dialogs in the real window: opened from
// the drawer and by F1, their keys and names, what they list, and the smallest
// window.
TestCase {
    id: testCase
    name: "InfoDialogs"
    when: windowShown

    Component {
        id: homeScreen
        HomeScreen {}
    }

    Component {
        id: appWindow
        Main {
            firstScreen: homeScreen
        }
    }

    KeyboardShortcutsModel {
        id: shortcuts
    }

    property var window: null

    SignalSpy {
        id: themeLoaded
        target: ThemeService
        signalName: "changed"
    }

    function initTestCase() {
        if (themeLoaded.count === 0)
            themeLoaded.wait()
        themeLoaded.target = null
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
        window = createTemporaryObject(appWindow, testCase)
        verify(window)
        tryVerify(() => stack().currentItem && stack().busy === false)
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => findChild(home(), "subjectGrid").activeFocus)
    }

    function stack() {
        return findChild(window.contentItem, "screenStack")
    }

    function home() {
        return stack().get(0)
    }

    function dialogNamed(name) {
        const dialog = findChild(home(), name)
        verify(dialog, name)
        return dialog
    }

    function openFromDrawer(itemName) {
        mouseClick(findChild(home(), "menuButton"))
        tryVerify(() => home().drawer.opened)
        const item = findChild(home().drawer.contentItem, itemName)
        verify(item, itemName)
        mouseClick(item)
    }

    function waitOpen(dialog) {
        tryVerify(() => dialog.opened)
        const close = findChild(dialog, "closeButton")
        tryVerify(() => close.activeFocus, 5000, "Close has the keys")
        return close
    }

    function test_drawerOpensTheDialog_data() {
        return [
            { tag: "shortcuts, Escape", item: "shortcutsItem", label: "Keyboard Shortcuts", icon: "keyboard",
              dialog: "keyboardShortcutsDialog", key: Qt.Key_Escape },
            { tag: "shortcuts, Enter on Close", item: "shortcutsItem", label: "Keyboard Shortcuts", icon: "keyboard",
              dialog: "keyboardShortcutsDialog", key: Qt.Key_Return },
            { tag: "about, Space on Close", item: "aboutItem", label: "About Brevia", icon: "info",
              dialog: "aboutDialog", key: Qt.Key_Space },
            { tag: "about, Escape", item: "aboutItem", label: "About Brevia", icon: "info",
              dialog: "aboutDialog", key: Qt.Key_Escape },
        ]
    }

    // The drawer gives way to the dialog, whose title is the item's name; the
    // key closes it and the grid has the keys again.
    function test_drawerOpensTheDialog(data) {
        mouseClick(findChild(home(), "menuButton"))
        tryVerify(() => home().drawer.opened)
        const item = findChild(home().drawer.contentItem, data.item)
        compare(item.Accessible.name, data.label)
        compare(findChild(item, "icon").text, data.icon)
        mouseClick(item)
        const dialog = dialogNamed(data.dialog)
        const close = waitOpen(dialog)
        tryVerify(() => !home().drawer.visible)
        compare(dialog.title, data.label)
        compare(close.Accessible.name, "Close")

        keyClick(data.key)
        tryVerify(() => !dialog.visible)
        tryVerify(() => findChild(home(), "subjectGrid").activeFocus, 5000, "the grid has the keys again")
    }

    function test_f1ShowsTheKeysOnEveryScreen_data() {
        return [
            { tag: "courses", open: () => {}, top: "homeScreen" },
            { tag: "quiz", open: () => home().courses.openQuiz("Physics", "#FF9800"), top: "quizScreen" },
            { tag: "progress", open: () => home().openProgress(), top: "progressScreen" },
        ]
    }

    function test_f1ShowsTheKeysOnEveryScreen(data) {
        data.open()
        tryVerify(() => !stack().busy && stack().currentItem.objectName === data.top)
        const top = stack().currentItem
        if (top !== home())
            tryVerify(() => top.activeFocus)
        const dialog = dialogNamed("keyboardShortcutsDialog")
        keyClick(Qt.Key_F1)
        waitOpen(dialog)
        // A second F1 leaves it open.
        keyClick(Qt.Key_F1)
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(stack().currentItem, top)
        if (top === home())
            tryVerify(() => findChild(home(), "subjectGrid").activeFocus)
        else
            tryVerify(() => top.activeFocus, 5000, "the screen on top has the keys again")
    }

    // Every row of the table, each under its place and named for screen readers.
    function test_shortcutsListEveryKey() {
        const dialog = dialogNamed("keyboardShortcutsDialog")
        keyClick(Qt.Key_F1)
        waitOpen(dialog)
        const rows = findChild(dialog.contentItem, "shortcutRows")
        verify(rows)
        compare(rows.count, shortcuts.rowCount())
        verify(rows.count > 0)
        compare(rows.Accessible.name, "Keyboard Shortcuts")
        for (let i = 0; i < rows.count; ++i) {
            rows.positionViewAtIndex(i, ListView.Contain)
            const row = rows.itemAtIndex(i)
            verify(row, "row " + i)
            compare(findChild(row, "keys").text, row.keys)
            compare(row.Accessible.name, row.keys + ": " + row.does)
        }
        const last = rows.itemAtIndex(rows.count - 1)
        compare(last.where, "Anywhere")
        compare(last.Accessible.name, "F1: show these keys")
    }

    function test_aboutNamesTheProgramAndItsParts() {
        openFromDrawer("aboutItem")
        const dialog = dialogNamed("aboutDialog")
        waitOpen(dialog)
        const about = dialog.about
        compare(findChild(dialog.contentItem, "version").text, "Version " + about.version)
        compare(findChild(dialog.contentItem, "summary").text, about.summary)
        verify(findChild(dialog.contentItem, "license").text.indexOf("GPL-3.0-or-later") >= 0)
        const folder = findChild(dialog.contentItem, "dataFolder")
        compare(folder.text, about.dataFolder)
        compare(folder.Accessible.name, "Your data is kept in " + about.dataFolder)
        compare(findChild(dialog.contentItem, "openFolderButton").Accessible.name, "Open Data Folder")

        const listed = []
        const column = findChild(dialog.contentItem, "version").parent
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "component")
                listed.push(column.children[i].Accessible.name)
        }
        compare(listed.length, about.components.length)
        for (const name of ["Qt ", "RapidJSON ", "Roboto ", "Material Icons "])
            verify(listed.some(line => line.startsWith(name)), name + " is listed: " + listed)
        verify(listed.every(line => /: [A-Za-z0-9.-]+$/.test(line)), "each with its licence: " + listed)
    }

    // "Read the Licence" shows the whole text in the dialog; Back returns.
    function test_licenceTextIsAKeyAway() {
        openFromDrawer("aboutItem")
        const dialog = dialogNamed("aboutDialog")
        waitOpen(dialog)
        const button = findChild(dialog.contentItem, "licenseButton")
        compare(button.Accessible.name, "Read the Licence")
        button.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "title", "Licence")
        const text = findChild(dialog.contentItem, "licenseText")
        verify(text.visible)
        verify(text.text.trim().startsWith("GNU GENERAL PUBLIC LICENSE"))
        verify(text.text.indexOf("END OF TERMS AND CONDITIONS") > 0)
        const back = findChild(dialog, "backButton")
        tryVerify(() => back.activeFocus)
        compare(back.Accessible.name, "Back")

        const view = findChild(dialog.contentItem, "licenseView")
        keyClick(Qt.Key_Down)
        verify(view.contentY > 0, "Down scrolls the text")
        keyClick(Qt.Key_Space)
        tryCompare(dialog, "title", "About Brevia")
        verify(dialog.opened)
        verify(findChild(dialog.contentItem, "version").visible)
    }

    function test_dialogsFitTheSmallestWindow_data() {
        return [
            { tag: "shortcuts", dialog: "keyboardShortcutsDialog", view: "shortcutRows" },
            { tag: "about", dialog: "aboutDialog", view: "aboutDetails" },
        ]
    }

    // At 480 x 560 the dialog stays inside the window and its content scrolls
    // with the arrows.
    function test_dialogsFitTheSmallestWindow(data) {
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        tryCompare(window.contentItem, "height", window.minimumHeight)
        const dialog = dialogNamed(data.dialog)
        dialog.open()
        waitOpen(dialog)
        tryVerify(() => dialog.height > 0)
        const topLeft = dialog.background.mapToItem(window.contentItem, 0, 0)
        verify(topLeft.x >= 0 && topLeft.y >= 0, "the dialog starts inside: " + topLeft)
        verify(topLeft.x + dialog.width <= window.width && topLeft.y + dialog.height <= window.height,
               "the dialog ends inside: " + topLeft + " " + dialog.width + " x " + dialog.height)
        const view = findChild(dialog.contentItem, data.view)
        verify(view.contentHeight > view.height, "the content is taller than the room")
        const before = view.contentY
        keyClick(Qt.Key_Down)
        verify(view.contentY > before, "Down scrolls")
        keyClick(Qt.Key_Up)
        compare(view.contentY, before)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
    }
}
