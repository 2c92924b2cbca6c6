// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The home screen inside the real window: its drawer, the theme item before and
// after a toggle, and the screens it pushes.
TestCase {
    id: testCase
    name: "HomeScreen"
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

    property var window: null

    // The theme service notifies once its stored choice is loaded; a toggle made
    // before that would be undone by the load.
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
    }

    // The courses grid has the keys whenever the home screen is on top.
    // The screen that left is still in the focus chain while the stack moves,
    // so a Tab pressed then could land on it: wait for the stack to settle.
    function verifyGridHasFocus() {
        const grid = findChild(home(), "subjectGrid")
        verify(grid)
        tryVerify(() => !stack().busy, 5000, "the screens have stopped moving")
        tryVerify(() => grid.activeFocus, 5000, "the courses grid has the focus")
    }

    function cleanup() {
        while (setList.count > 0)
            compare(QuestionSets.removeSet(setList.data(setList.index(0, 0), Qt.UserRole + 1)), "")
        // The theme service outlives the window; leave it light for the next test.
        if (ThemeService.isDarkMode) {
            ThemeService.toggleTheme()
            tryCompare(ThemeService, "isDarkMode", false)
        }
    }

    function stack() {
        return findChild(window.contentItem, "screenStack")
    }

    function home() {
        return stack().get(0)
    }

    function openDrawer() {
        const menu = findChild(home(), "menuButton")
        verify(menu)
        compare(menu.Accessible.name, "Open navigation menu")
        mouseClick(menu)
        tryVerify(() => home().drawer.opened)
        compare(home().drawer.position, 1)
    }

    function drawerItem(name) {
        const item = findChild(home().drawer.contentItem, name)
        verify(item, name)
        return item
    }

    function iconOf(item) {
        return findChild(item, "icon").text
    }

    function test_drawerOffersTheThreeItems() {
        openDrawer()
        const courses = drawerItem("coursesItem")
        const progress = drawerItem("progressItem")
        compare(courses.Accessible.name, "Courses")
        compare(iconOf(courses), "school")
        compare(progress.Accessible.name, "Progress")
        compare(iconOf(progress), "timeline")
        verify(findChild(home().drawer.contentItem, "drawerHeader").visible)
    }

    function test_themeItemFollowsTheService() {
        verify(!ThemeService.isDarkMode)
        openDrawer()
        const themeItem = drawerItem("themeItem")
        compare(themeItem.Accessible.name, "Dark Mode")
        compare(iconOf(themeItem), "light_mode")

        mouseClick(themeItem)
        tryCompare(themeItem, "text", "Light Mode")
        compare(iconOf(themeItem), "dark_mode")
        verify(window.dark)
        // The drawer stays open through the toggle.
        verify(home().drawer.opened)
        compare(home().drawer.position, 1)

        mouseClick(themeItem)
        tryCompare(themeItem, "text", "Dark Mode")
        compare(iconOf(themeItem), "light_mode")
        verify(home().drawer.opened)
    }

    function test_coursesOnlyClosesTheDrawer() {
        const courses = home().courses
        openDrawer()
        mouseClick(drawerItem("coursesItem"))
        tryCompare(home().drawer, "position", 0)
        compare(stack().depth, 1)
        compare(home().courses, courses)
        verifyGridHasFocus()
    }

    function test_progressClosesTheDrawerThenPushes() {
        openDrawer()
        mouseClick(drawerItem("progressItem"))
        tryCompare(stack(), "depth", 2)
        tryCompare(home().drawer, "position", 0)
        tryVerify(() => !stack().busy && !home().drawer.visible)
        compare(stack().currentItem.objectName, "progressScreen")

        // Back returns to the home screen with the drawer closed.
        const back = findChild(stack().currentItem, "backButton")
        mouseClick(back)
        tryCompare(stack(), "depth", 1)
        tryVerify(() => !stack().busy)
        compare(stack().currentItem, home())
        verify(!home().drawer.opened)
        verifyGridHasFocus()
    }

    function grid() {
        return findChild(home(), "subjectGrid")
    }

    function waitForTop(name) {
        tryVerify(() => !stack().busy && stack().currentItem.objectName === name, 5000, name + " is on top")
    }

    // Every way onto a screen above the home screen leaves the keys with that
    // screen, and coming back gives them to the grid; no key reaches a covered screen.
    function test_keysBelongToTheScreenOnTop_data() {
        return [
            { tag: "card click", way: "cardClick", top: "quizScreen" },
            { tag: "Enter on a card", way: "cardEnter", top: "quizScreen" },
            { tag: "random button click", way: "randomClick", top: "quizScreen" },
            { tag: "drawer item by mouse", way: "drawerMouse", top: "progressScreen" },
            { tag: "drawer item by keyboard", way: "drawerKeys", top: "progressScreen" },
        ]
    }

    function test_keysBelongToTheScreenOnTop(data) {
        verifyGridHasFocus()
        tryCompare(home().courses.screenState, "entranceProgress", 1.0, 3000)
        switch (data.way) {
        case "cardClick": {
            const cell = grid().itemAtIndex(1)
            verify(cell)
            mouseClick(cell.children[0])
            break
        }
        case "cardEnter":
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            break
        case "randomClick":
            mouseClick(findChild(home(), "randomQuizButton"))
            break
        case "drawerMouse":
            openDrawer()
            mouseClick(drawerItem("progressItem"))
            break
        case "drawerKeys":
            openDrawer()
            tryVerify(() => drawerItem("coursesItem").activeFocus || home().drawer.activeFocus)
            if (!drawerItem("coursesItem").activeFocus)
                keyClick(Qt.Key_Down)
            verify(drawerItem("coursesItem").activeFocus, "the drawer's first item has the keys")
            keyClick(Qt.Key_Down)
            verify(drawerItem("progressItem").activeFocus)
            keyClick(Qt.Key_Return)
            break
        }
        tryCompare(stack(), "depth", 2)
        waitForTop(data.top)
        tryVerify(() => !home().drawer.visible)
        const top = stack().currentItem
        const gridIndex = grid().currentIndex
        tryVerify(() => top.activeFocus, 5000, "the new screen has the keys")

        // Keys the grid would take do nothing below.
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Down)
        if (data.top === "quizScreen") {
            top.quiz.restart()
            keyClick(Qt.Key_Return)
            compare(top.quiz.currentQuestionIndex, 1, "Enter skipped the question on the quiz screen")
        } else {
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_F5)
        }
        wait(50)
        compare(stack().depth, 2, "no screen was opened below")
        compare(stack().currentItem, top)
        compare(grid().currentIndex, gridIndex, "the covered grid did not move")
        verify(top.activeFocus)

        // Escape leaves; back on the home screen the grid has the keys.
        keyClick(Qt.Key_Escape)
        tryCompare(stack(), "depth", 1)
        waitForTop("homeScreen")
        verifyGridHasFocus()
        const before = grid().currentIndex
        keyClick(Qt.Key_Right)
        compare(grid().currentIndex, before + 1, "arrows move over the grid again")
        keyClick(Qt.Key_Return)
        tryCompare(stack(), "depth", 2)
        waitForTop("quizScreen")
        stack().currentItem.goBack()
        tryCompare(stack(), "depth", 1)
    }

    // Tab leads from the grid to "Start Random Quiz", which Enter presses.
    function test_tabReachesTheRandomButton() {
        verifyGridHasFocus()
        const button = findChild(home(), "randomQuizButton")
        keyClick(Qt.Key_Tab)
        tryVerify(() => button.activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(stack(), "depth", 2)
        waitForTop("quizScreen")
        keyClick(Qt.Key_Escape)
        tryCompare(stack(), "depth", 1)
        verifyGridHasFocus()
    }

    // Without a pointer: Tab reaches the menu button, Enter or Space opens the
    // drawer, the arrows go over its items (not the divider) and Enter presses
    // one; Escape closes it and the grid has the keys again.
    function test_drawerByKeys_data() {
        return [
            { tag: "Enter", key: Qt.Key_Return },
            { tag: "Space", key: Qt.Key_Space },
        ]
    }

    function test_drawerByKeys(data) {
        verifyGridHasFocus()
        const menu = findChild(home(), "menuButton")
        for (let i = 0; i < 3 && !menu.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(menu.activeFocus, "Tab reaches the menu button")
        keyClick(data.key)
        tryVerify(() => home().drawer.opened)
        const focused = () => window.activeFocusItem ? window.activeFocusItem.objectName : ""
        tryCompare(window, "activeFocusItem", drawerItem("coursesItem"))
        keyClick(Qt.Key_Down)
        compare(focused(), "progressItem")
        keyClick(Qt.Key_Down)
        compare(focused(), "importItem")
        keyClick(Qt.Key_Down)
        compare(focused(), "themeItem", "Down passes over the divider")
        keyClick(Qt.Key_Down)
        compare(focused(), "settingsItem")
        keyClick(Qt.Key_Down)
        compare(focused(), "shortcutsItem")
        keyClick(Qt.Key_Down)
        compare(focused(), "aboutItem")
        keyClick(Qt.Key_Down)
        compare(focused(), "aboutItem", "Down stops at the last item")
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(focused(), "themeItem")
        keyClick(Qt.Key_Return)
        tryVerify(() => ThemeService.isDarkMode)
        keyClick(Qt.Key_Up)
        compare(focused(), "importItem")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !home().drawer.visible)
        verifyGridHasFocus()

        // Once more, to the progress screen.
        for (let i = 0; i < 3 && !menu.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(menu.activeFocus, "Tab reaches the menu button")
        keyClick(data.key)
        tryVerify(() => home().drawer.opened)
        keyClick(Qt.Key_Down)
        compare(focused(), "progressItem")
        keyClick(Qt.Key_Return)
        waitForTop("progressScreen")
        keyClick(Qt.Key_Escape)
        tryCompare(stack(), "depth", 1)
        verifyGridHasFocus()

        // And to the settings, whose first choice takes the keys.
        for (let i = 0; i < 3 && !menu.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(menu.activeFocus, "Tab reaches the menu button")
        keyClick(data.key)
        tryVerify(() => home().drawer.opened)
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Down)
        compare(focused(), "settingsItem")
        keyClick(data.key)
        waitForTop("settingsScreen")
        tryCompare(window, "activeFocusItem", findChild(stack().currentItem, "lightChoice"))
        keyClick(Qt.Key_Escape)
        tryCompare(stack(), "depth", 1)
        verifyGridHasFocus()
    }

    // The page and the open drawer are named for screen readers.
    function test_accessibleNames() {
        compare(QuickProbe.accessible(home()).name, "Home")
        openDrawer()
        const drawer = QuickProbe.accessible(home().drawer.contentItem.parent)
        compare(drawer.name, "Navigation menu")
    }

    function test_subjectOpensItsQuiz() {
        home().courses.openQuiz("Physics", "#FF9800")
        tryCompare(stack(), "depth", 2)
        tryVerify(() => !stack().busy)
        const quiz = stack().currentItem
        compare(quiz.objectName, "quizScreen")
        compare(quiz.subject, "Physics")
        compare(quiz.color, Qt.color("#FF9800"))
        quiz.goBack()
        tryCompare(stack(), "depth", 1)
    }

    QuestionSetListModel {
        id: setList
        store: QuestionSets.store
    }

    // Files handed to the window (the command line, a later launch, a drop, the
    // file dialog: all through QuestionSets) are shown one after another in
    // the import dialog; each one imported is a card at once, a notice says
    // where, and the keys go back to the grid at the end.
    function test_filesHandedInAreImportedOneAfterAnother() {
        verifyGridHasFocus()
        QuestionSets.openUrls([Qt.resolvedUrl("../../data/samples/solar-system.gift"),
                               "https://example.org/not-a-file.gift",
                               Qt.resolvedUrl("../../data/samples/chemical-elements.csv")])
        const dialog = findChild(window.contentItem, "importDialog") || findChild(home(), "importDialog")
        verify(dialog, "the import dialog exists")
        tryVerify(() => dialog.opened)
        compare(dialog.importer.fileName, "solar-system.gift")
        compare(dialog.importer.waiting, 1, "the web address is not taken")
        const title = findChild(dialog.contentItem, "importTitle")
        tryVerify(() => title.activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(setList, "count", 1)
        const notice = findChild(window.contentItem, "notice")
        tryVerify(() => notice.visible)
        compare(notice.Accessible.name, "\u201CThe Solar System\u201D is under Your Question Sets.")
        tryVerify(() => dialog.opened && dialog.importer.fileName === "chemical-elements.csv")
        mouseClick(findChild(dialog.footer, "importButton"))
        tryCompare(setList, "count", 2)
        tryVerify(() => !dialog.visible)
        const grid = findChild(home(), "subjectGrid")
        tryVerify(() => grid.setGrid !== null && grid.setGrid.count === 2)
        verifyGridHasFocus()
    }

    // "Import Questions…" in the drawer opens the file dialog for question
    // files once the drawer has closed; cancelled, the keys go back to the grid.
    function test_importItemOpensTheFileDialog() {
        openDrawer()
        const item = drawerItem("importItem")
        compare(item.Accessible.name, "Import Questions\u2026")
        compare(iconOf(item), "file_upload")
        mouseClick(item)
        const files = home().importFileDialog
        tryVerify(() => files.visible)
        verify(!home().drawer.visible)
        compare(files.nameFilters[0], "Question files (*.gift *.aiken *.csv *.tsv *.txt)")
        compare(files.fileMode, 1)  // FileDialog.OpenFiles
        files.reject()
        tryVerify(() => !files.visible)
        verifyGridHasFocus()
    }
}
