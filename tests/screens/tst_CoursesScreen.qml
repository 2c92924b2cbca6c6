// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Brevia
import BreviaTest

TestCase {
    id: testCase
    name: "CoursesScreen"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: fixture
        CoursesScreen {}
    }

    SignalSpy {
        id: openSpy
        signalName: "openQuiz"
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function cleanup() {
        openSpy.clear()
        openSpy.target = null
        while (setList.count > 0)
            compare(QuestionSets.removeSet(setList.data(setList.index(0, 0), Qt.UserRole + 1)), "")
    }

    // The imported sets, to add and remove them as the window does.
    QuestionSetListModel {
        id: setList
        store: QuestionSets.store
    }
    ImportDialogState {
        id: importer
        store: QuestionSets.store
    }
    readonly property url sampleGift: Qt.resolvedUrl("../../data/samples/solar-system.gift")
    readonly property url sampleCsv: Qt.resolvedUrl("../../data/samples/chemical-elements.csv")

    function importSamples(urls) {
        importer.openUrls(urls)
        while (importer.active)
            verify(importer.importSet(), importer.error)
        compare(setList.count, urls.length)
    }

    function setCard(screen, index) {
        const grid = findChild(screen, "subjectGrid")
        verify(grid.setGrid, "the sets' section is shown")
        const cell = grid.setGrid.itemAtIndex(index)
        verify(cell, "set cell " + index + " is built")
        grid.showItem(cell)
        tryVerify(() => cell.card !== null, 5000, "set card " + index + " is built")
        return cell.card
    }

    function createScreen(width) {
        const screen = createTemporaryObject(fixture, testCase, { width: width, height: 600 })
        verify(screen)
        openSpy.target = screen
        const grid = findChild(screen, "subjectGrid")
        verify(grid)
        tryCompare(screen.screenState, "entranceProgress", 1.0, 3000)
        return screen
    }

    function card(screen, index) {
        const grid = findChild(screen, "subjectGrid")
        grid.positionViewAtIndex(index, GridView.Contain)
        const cell = grid.itemAtIndex(index)
        verify(cell, "card " + index + " is built")
        return cell.children[0]
    }

    function test_columns_data() {
        return [
            { tag: "600 gives 2", width: 600, columns: 2 },
            { tag: "601 gives 3", width: 601, columns: 3 },
        ]
    }

    function test_columns(data) {
        const screen = createScreen(data.width)
        compare(screen.columns, data.columns)
        const grid = findChild(screen, "subjectGrid")
        // The last card of the first row and the first of the second.
        const lastInRow = grid.itemAtIndex(data.columns - 1)
        const nextRow = grid.itemAtIndex(data.columns)
        compare(lastInRow.y, grid.itemAtIndex(0).y)
        verify(nextRow.y > lastInRow.y)
        compare(nextRow.x, grid.itemAtIndex(0).x)
        // Cards sit 16 from both sides and are 1.5 times as wide as high.
        const first = card(screen, 0)
        const last = card(screen, data.columns - 1)
        compare(first.mapToItem(grid, 0, 0).x, 16)
        fuzzyCompare(last.mapToItem(grid, last.width, 0).x, grid.width - 16, 0.01)
        fuzzyCompare(first.width, 1.5 * first.height, 0.01)
    }

    function test_cardClickOpensItsSubject_data() {
        return [
            { tag: "Geography, on the card", index: 7, name: "Geography", color: "#4CAF50", onChip: false },
            { tag: "Physics, on the Start chip", index: 2, name: "Physics", color: "#FF9800", onChip: true },
        ]
    }

    function test_cardClickOpensItsSubject(data) {
        const screen = createScreen(800)
        const target = card(screen, data.index)
        const spot = data.onChip ? findChild(target, "startChip") : target
        mouseClick(spot)
        compare(openSpy.count, 1)
        compare(openSpy.signalArguments[0][0], data.name)
        verify(Qt.colorEqual(openSpy.signalArguments[0][1], data.color))
    }

    function test_keysMoveTheFocusAndOpen_data() {
        return [
            { tag: "Enter after right", keys: [Qt.Key_Right], open: Qt.Key_Return, name: "Science" },
            { tag: "keypad Enter after down", keys: [Qt.Key_Down], open: Qt.Key_Enter, name: "Chemistry" },
            { tag: "Space after down, down, right, left, right",
              keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Right, Qt.Key_Left, Qt.Key_Right], open: Qt.Key_Space, name: "Geography" },
        ]
    }

    function test_keysMoveTheFocusAndOpen(data) {
        const screen = createScreen(800)  // three columns
        const grid = findChild(screen, "subjectGrid")
        grid.forceActiveFocus()
        compare(grid.currentIndex, 0)
        for (const key of data.keys)
            keyClick(key)
        const current = grid.currentItem.children[0]
        compare(current.name, data.name)
        verify(findChild(current, "focusRing").visible)
        verify(!findChild(grid.itemAtIndex(0).children[0], "focusRing").visible)
        keyClick(data.open)
        compare(openSpy.count, 1)
        compare(openSpy.signalArguments[0][0], data.name)
    }

    // A screen reader hears the card the keys are on: it is the focused
    // accessible object, with the subject as its name and the count first in
    // its description, in a named grid on a named page.
    function test_screenReaderHearsTheCurrentCard_data() {
        return [
            { tag: "first card", keys: [], name: "Mathematics" },
            { tag: "after right", keys: [Qt.Key_Right], name: "Science" },
            { tag: "after down, right", keys: [Qt.Key_Down, Qt.Key_Right], name: "Biology" },
        ]
    }

    function test_screenReaderHearsTheCurrentCard(data) {
        const screen = createScreen(800)  // three columns
        const grid = findChild(screen, "subjectGrid")
        grid.forceActiveFocus()
        for (const key of data.keys)
            keyClick(key)
        const current = grid.currentItem.children[0]
        compare(current.name, data.name)
        const focused = QuickProbe.focusedAccessible(screen.Window.window)
        compare(focused.object, current)
        compare(focused.role, Accessible.Button)
        compare(focused.name, data.name)
        verify(focused.focused)
        verify(focused.description.startsWith(current.quizCount + "."), focused.description)

        compare(QuickProbe.accessible(grid).name, "Available Subjects")
        compare(QuickProbe.accessible(screen).name, "Courses")
    }

    function test_randomButtonOpensACatalogueSubject() {
        const screen = createScreen(800)
        const button = findChild(screen, "randomQuizButton")
        compare(button.Accessible.name, "Start Random Quiz")
        mouseClick(button)
        compare(openSpy.count, 1)
        const names = screen.screenState.subjects.map(entry => entry.name)
        const index = names.indexOf(openSpy.signalArguments[0][0])
        verify(index >= 0)
        verify(Qt.colorEqual(openSpy.signalArguments[0][1], screen.screenState.subjects[index].color))
    }

    function test_cardsGrowInAndStayGrown() {
        const screen = createTemporaryObject(fixture, testCase, { width: 800, height: 600 })
        const grid = findChild(screen, "subjectGrid")
        tryVerify(() => grid.itemAtIndex(12) !== null)
        const state = screen.screenState
        for (const index of [0, 12])
            compare(grid.itemAtIndex(index).children[0].scale, state.entranceScale(index, 13, state.entranceProgress))
        tryCompare(state, "entranceProgress", 1.0, 3000)
        for (let index = 0; index < grid.count; ++index)
            compare(card(screen, index).scale, 1)
    }

    function test_cardsAreAccessibleButtons() {
        const screen = createScreen(800)
        const target = card(screen, 10)
        compare(target.Accessible.role, Accessible.Button)
        compare(target.Accessible.name, "Political Science")
        // The keys are told to screen readers; a card shows no tooltip.
        compare(target.Accessible.description, target.quizCount + ". Arrow keys move between subjects; Enter or Space opens one.")
        const button = findChild(screen, "randomQuizButton")
        compare(button.Accessible.description, "Enter or Space")
    }

    // Hovering a card shows no tooltip over the heading.
    function test_cardsHaveNoToolTip() {
        const screen = createScreen(800)
        const target = card(screen, 1)
        mouseMove(target)
        wait(1500)
        verify(target.hovered)
        // Popups show in the window's overlay, a child of its root item, made
        // when the first popup is.
        let root = target
        while (root.parent)
            root = root.parent
        const overlay = Array.from(root.children).find(item => String(item).startsWith("QQuickOverlay"))
        const shown = overlay ? Array.from(overlay.children).filter(item => item.visible) : []
        compare(shown.length, 0, "no popup is shown: " + shown)
    }

    // Without sets the screen is as it always was: no heading, no second grid.
    // With one, its section follows the subjects, and appears and goes with the sets.
    function test_setsSectionOnlyWithSets() {
        const screen = createScreen(800)
        const grid = findChild(screen, "subjectGrid")
        compare(grid.footerItem, null)
        compare(grid.setGrid, null)
        importSamples([sampleGift])
        tryVerify(() => grid.setGrid !== null)
        compare(grid.setGrid.count, 1)
        compare(QuickProbe.accessible(grid.setGrid).name, "Your Question Sets")
        const first = setCard(screen, 0)
        verify(first.mapToItem(grid.contentItem, 0, 0).y > card(screen, 12).mapToItem(grid.contentItem, 0, 0).y)
        compare(first.width, card(screen, 0).width)
        compare(first.height, card(screen, 0).height)
        compare(QuestionSets.removeSet(setList.data(setList.index(0, 0), Qt.UserRole + 1)), "")
        tryCompare(grid, "footerItem", null)
    }

    function test_setCardReadsAndOpensLikeASubject_data() {
        return [
            { tag: "on the card", onChip: false },
            { tag: "on the Start chip", onChip: true },
        ]
    }

    function test_setCardReadsAndOpensLikeASubject(data) {
        importSamples([sampleGift, sampleCsv])
        const screen = createScreen(800)
        const target = setCard(screen, 1)
        compare(target.name, "The Solar System")
        compare(target.quizCount, "36 Questions")
        compare(target.Accessible.role, Accessible.Button)
        compare(target.Accessible.name, "The Solar System")
        verify(target.Accessible.description.startsWith("36 Questions."))
        findChild(screen, "subjectGrid").showItem(target)
        mouseClick(data.onChip ? findChild(target, "startChip") : target)
        compare(openSpy.count, 1)
        compare(openSpy.signalArguments[0][0], "The Solar System")
        verify(Qt.colorEqual(openSpy.signalArguments[0][1], target.subjectColor))
    }

    // Down from the last row of subjects goes to the sets, in the same column
    // or the last set; Up from the first row of sets comes back; the card with
    // the keys is what a screen reader hears, and Enter opens it.
    function test_keysGoDownToTheSetsAndBack_data() {
        const down = Qt.Key_Down
        return [
            { tag: "from the lone last subject", keys: [down, down, down, down, down], setIndex: 0, back: 12 },
            // 11 has no subject below it: the sets are next. Up goes to the
            // last row's card nearest the column.
            { tag: "from the third column to the last set",
              keys: [Qt.Key_Right, Qt.Key_Right, down, down, down, down], setIndex: 1, back: 12 },
            { tag: "right within the sets", keys: [down, down, down, down, down, Qt.Key_Right], setIndex: 1, back: 12 },
        ]
    }

    // With many sets a start builds only the set cards near the window, and
    // only those grow in the entrance; the others are built as they come near,
    // by scrolling or by the keys. (A few sets are all built at once.)
    function test_farSetCardsAreBuiltWhenNear() {
        const urls = []
        for (let i = 0; i < 36; ++i)
            urls.push(sampleGift)
        importer.openUrls(urls)
        for (let i = 0; importer.active; ++i) {
            importer.title = "Set " + i
            verify(importer.importSet(), importer.error)
        }
        compare(setList.count, 36)

        const screen = createScreen(800)
        const grid = findChild(screen, "subjectGrid")
        const built = () => {
            const result = []
            for (let i = 0; i < grid.setGrid.count; ++i) {
                if (grid.setGrid.itemAtIndex(i).card)
                    result.push(i)
            }
            return result
        }
        compare(grid.setGrid.count, 36)
        const atStart = built()
        verify(atStart.length < 18, "built at the start: " + atStart)
        verify(grid.setGrid.itemAtIndex(35).card === null)

        // The keys go down to the last set, which is built and shown.
        grid.forceActiveFocus()
        for (let i = 0; i < 17; ++i)
            keyClick(Qt.Key_Down)
        verify(grid.setsHaveKeys)
        compare(grid.setGrid.currentIndex, 33)
        const current = grid.setGrid.currentItem.card
        verify(current, "the current set card is built")
        verify(current.activeFocus, "and has the keys")
        verify(findChild(current, "focusRing").visible)
        compare(current.scale, 1)
        const top = current.mapToItem(grid, 0, 0).y
        verify(top >= 0 && top + current.height <= grid.height, "in view at " + top)
        compare(QuickProbe.focusedAccessible(screen.Window.window).object, current)

        // Back at the top, what was built stays.
        grid.contentY = grid.originY - grid.topMargin
        verify(built().length > atStart.length)
        verify(grid.setGrid.itemAtIndex(33).card !== null)
    }

    function test_keysGoDownToTheSetsAndBack(data) {
        importSamples([sampleGift, sampleCsv])
        const screen = createScreen(800)  // three columns: 13 subjects end with one on the last row
        const grid = findChild(screen, "subjectGrid")
        grid.forceActiveFocus()
        for (const key of data.keys)
            keyClick(key)
        verify(grid.setsHaveKeys)
        compare(grid.setGrid.currentIndex, data.setIndex)
        const current = grid.setGrid.currentItem.card
        verify(findChild(current, "focusRing").visible)
        verify(!findChild(grid.currentItem.children[0], "focusRing").visible, "one ring only")
        const focused = QuickProbe.focusedAccessible(screen.Window.window)
        compare(focused.object, current)
        compare(focused.name, current.name)
        // The card is scrolled into view.
        const top = current.mapToItem(grid, 0, 0).y
        verify(top >= 0 && top + current.height <= grid.height, "in view at " + top)
        // Arrows at the sets' edges do not move the subjects' card unseen.
        const subjectBefore = grid.currentIndex
        keyClick(Qt.Key_Down)
        compare(grid.currentIndex, subjectBefore)
        verify(grid.setsHaveKeys)

        keyClick(Qt.Key_Return)
        compare(openSpy.count, 1)
        compare(openSpy.signalArguments[0][0], current.name)

        keyClick(Qt.Key_Up)
        verify(!grid.setsHaveKeys)
        compare(grid.currentIndex, data.back)
        verify(grid.currentItem.children[0].activeFocus)
        verify(findChild(grid.currentItem.children[0], "focusRing").visible)
    }

    function menuItem(screen, name) {
        const menu = screen.cardActions.menu
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).objectName === name)
                return menu.itemAt(i)
        }
        fail("no menu item " + name)
    }

    function shownMenuItems(screen) {
        const menu = screen.cardActions.menu
        const names = []
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).visible)
                names.push(menu.itemAt(i).text)
        }
        return names
    }

    // A card's menu: a subject's exports its questions; a set's also renames
    // and removes it. The Menu key (or Shift+F10) opens it for the card with
    // the keys, with its first item ready for Enter.
    function test_cardMenus_data() {
        return [
            { tag: "a subject by the Menu key", set: false, key: Qt.Key_Menu, modifiers: Qt.NoModifier,
              items: ["Export as GIFT\u2026", "Export as CSV\u2026"] },
            { tag: "a set by Shift+F10", set: true, key: Qt.Key_F10, modifiers: Qt.ShiftModifier,
              items: ["Rename\u2026", "Export as GIFT\u2026", "Export as CSV\u2026", "Remove\u2026"] },
        ]
    }

    function test_cardMenus(data) {
        importSamples([sampleGift])
        const screen = createScreen(800)
        const grid = findChild(screen, "subjectGrid")
        grid.forceActiveFocus()
        if (data.set) {
            for (let i = 0; i < 5; ++i)
                keyClick(Qt.Key_Down)
            verify(grid.setsHaveKeys)
        }
        keyClick(data.key, data.modifiers)
        const menu = screen.cardActions.menu
        tryVerify(() => menu.opened)
        compare(shownMenuItems(screen), data.items)
        compare(menu.itemAt(menu.currentIndex).text, data.items[0])
        compare(screen.cardActions.title, data.set ? "The Solar System" : "Mathematics")

        // Export: the save dialog suggests the title as the file's name.
        keyClick(Qt.Key_Down)
        if (data.set)
            keyClick(Qt.Key_Down)  // past Rename… to Export as CSV…
        keyClick(Qt.Key_Return)
        const exporter = screen.cardActions.exportDialog
        tryVerify(() => exporter.visible)
        compare(exporter.fileMode, 2)  // FileDialog.SaveFile
        const suggested = decodeURIComponent(String(exporter.selectedFile))
        verify(suggested.endsWith(data.set ? "/The Solar System.csv" : "/Mathematics.csv"), suggested)
        compare(exporter.nameFilters, ["CSV files (*.csv)"])
        exporter.reject()
        tryVerify(() => !exporter.visible)
        tryVerify(() => data.set ? grid.setsHaveKeys : grid.currentItem.children[0].activeFocus,
                  2000, "the keys are back on the card")
    }

    // Rename asks for a free title; Remove asks first, and the card goes.
    function test_renameAndRemoveASet() {
        importSamples([sampleGift])
        const screen = createScreen(800)
        const grid = findChild(screen, "subjectGrid")
        const target = setCard(screen, 0)
        grid.showItem(target)
        const button = findChild(target, "cardMenuButton")
        verify(button.visible)
        compare(button.Accessible.name, "More for The Solar System")
        mouseClick(button)
        const menu = screen.cardActions.menu
        tryVerify(() => menu.opened)
        mouseClick(menuItem(screen, "renameItem"))
        const rename = findChild(screen.cardActions, "renameDialog")
        tryVerify(() => rename.opened)
        const field = findChild(rename.contentItem, "renameTitle")
        tryVerify(() => field.activeFocus)
        compare(field.text, "The Solar System")
        field.text = "physics"
        const problem = findChild(rename.contentItem, "renameProblem")
        verify(problem.visible)
        verify(problem.text.includes("built-in subject"), problem.text)
        verify(!findChild(rename.footer, "renameButton").enabled)
        keyClick(Qt.Key_Return)
        verify(rename.opened, "a taken title is not taken")
        field.text = "Our Planets"
        verify(!problem.visible)
        keyClick(Qt.Key_Return)
        tryVerify(() => !rename.visible)
        compare(setList.data(setList.index(0, 0), Qt.UserRole + 2), "Our Planets")
        tryCompare(setCard(screen, 0), "name", "Our Planets")

        // Remove, after its question.
        const card = setCard(screen, 0)
        grid.showItem(card)
        mouseClick(card, card.width / 2, card.height / 2, Qt.RightButton)
        tryVerify(() => menu.opened)
        compare(openSpy.count, 0, "a right click opens the menu, not the quiz")
        mouseClick(menuItem(screen, "removeItem"))
        const remove = findChild(screen.cardActions, "removeDialog")
        tryVerify(() => remove.opened)
        compare(remove.title, "Remove \u201COur Planets\u201D?")
        verify(findChild(remove.contentItem, "removeMessage").text.includes("Finished attempts stay in the record."))
        mouseClick(findChild(remove.footer, "removeCancelButton"))
        tryVerify(() => !remove.visible)
        compare(setList.count, 1)
        card.menuRequested()
        tryVerify(() => menu.opened)
        mouseClick(menuItem(screen, "removeItem"))
        tryVerify(() => remove.opened)
        mouseClick(findChild(remove.footer, "removeButton"))
        tryCompare(setList, "count", 0)
        tryCompare(grid, "footerItem", null)
    }
}
