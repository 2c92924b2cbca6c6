// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// At 200 % text every screen reflows: no text is cut short or runs out of the
// window, measured on the laid-out items of the real window at its usual size
// and at the smallest. The quiz's keys and the notice are tst_QuizScreen's.
TestCase {
    id: testCase
    name: "TextSize"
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

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function cleanup() {
        AccessibilitySettings.textSize = 100
    }

    function stack() {
        return findChild(window.contentItem, "screenStack")
    }

    function settle() {
        tryVerify(() => !stack().busy, 3000)
        waitForRendering(window.contentItem)
    }

    function noCutText(what) {
        // The window's root holds the screens and the overlay with the drawer and dialogs.
        const cut = QuickProbe.cutTexts(window.contentItem.parent)
        compare(cut, [], what + ": " + cut.join("; "))
    }

    function test_everyScreenReflows_data() {
        return [
            { tag: "1024 x 720", width: 1024, height: 720 },
            { tag: "480 x 560", width: 480, height: 560 },
        ]
    }

    Component {
        id: quizStateComponent
        QuizScreenState {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    // One finished quiz in the record, skipped through.
    function recordAttempt(subject) {
        const quiz = createTemporaryObject(quizStateComponent, testCase, { subject: subject })
        const restored = createTemporaryObject(spyComponent, testCase, { target: quiz, signalName: "restored" })
        restored.wait()
        quiz.restart()
        while (!quiz.isFinished)
            quiz.nextQuestion()
    }

    function initTestCase() {
        recordAttempt("Physics")
    }

    function test_everyScreenReflows(data) {
        AccessibilitySettings.textSize = 200
        window = createTemporaryObject(appWindow, testCase, { width: data.width, height: data.height })
        verify(window)
        settle()
        const home = stack().currentItem
        tryCompare(home.courses.screenState, "entranceProgress", 1, 3000)
        noCutText("the courses")

        mouseClick(findChild(home, "menuButton"))
        tryCompare(home.drawer, "position", 1)
        noCutText("the drawer")

        // The dialogs of the drawer, one after the other.
        for (const name of ["keyboardShortcutsDialog", "aboutDialog"]) {
            const dialog = findChild(home, name)
            verify(dialog, name)
            home.openDialog(dialog)
            tryVerify(() => dialog.opened, 3000)
            noCutText(name)
            dialog.close()
            tryVerify(() => !dialog.visible, 3000)
            mouseClick(findChild(home, "menuButton"))
            tryCompare(home.drawer, "position", 1)
        }

        mouseClick(findChild(home.drawer.contentItem, "settingsItem"))
        tryCompare(home.drawer, "visible", false)
        settle()
        noCutText("the settings")
        keyClick(Qt.Key_Escape)
        settle()

        home.openProgress()
        settle()
        noCutText("the progress screen")
        // A row of the record is as tall as its two lines.
        tryVerify(() => findChild(stack().currentItem, "attemptRow0"), 3000)
        const row = findChild(stack().currentItem, "attemptRow0")
        const subtitle = findChild(row, "subtitle")
        verify(subtitle.mapToItem(row, 0, subtitle.height).y <= row.height - 8,
               "the date line ends inside its card: " + subtitle.mapToItem(row, 0, subtitle.height).y + " in " + row.height)
        stack().pop()
        settle()

        home.openQuiz("Physics", "#FF9800")
        settle()
        const quiz = stack().currentItem
        tryVerify(() => quiz.quiz.hasQuestions)
        noCutText("the quiz")
        quiz.askToQuit()
        const dialog = findChild(quiz, "quitDialog")
        tryVerify(() => dialog.opened)
        noCutText("the quit dialog")
        dialog.close()
    }

    // Cards grow with the text where their 3 : 2 is too short for it (three
    // narrow columns); at 100 % they keep it.
    function test_cardsGrowWithTheText() {
        window = createTemporaryObject(appWindow, testCase, { width: 620, height: 560 })
        settle()
        const grid = findChild(stack().currentItem, "subjectGrid")
        compare(grid.cardHeight, grid.cardWidth / 1.5)
        AccessibilitySettings.textSize = 200
        waitForRendering(window.contentItem)
        verify(grid.cardHeight > grid.cardWidth / 1.5, "the cards grow: " + grid.cardHeight)
        noCutText("the courses in three narrow columns")
        // The window does not scale.
        compare(window.width, 620)
        compare(window.height, 560)
    }
}
