// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// Run with LANGUAGE=ar_XB (tests/CMakeLists.txt), the right-to-left
// pseudo-locale: its catalogue turns the application's layout direction, and
// the window mirrors, measured where it is drawn.
TestCase {
    id: testCase
    name: "RightToLeft"
    when: windowShown

    Component {
        id: homeScreen
        HomeScreen {}
    }

    Component {
        id: appWindow
        Main {
            width: 1024
            height: 720
            firstScreen: homeScreen
        }
    }

    Component {
        id: plainHome
        Item {
            objectName: "home"
        }
    }

    Component {
        id: plainWindow
        Main {
            width: 1024
            height: 720
            firstScreen: plainHome
        }
    }

    Component {
        id: quizComponent
        QuizScreen {}
    }

    Component {
        id: progressComponent
        ProgressScreen {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    SignalSpy {
        id: themeLoaded
        target: ThemeService
        signalName: "changed"
    }

    function initTestCase() {
        if (themeLoaded.count === 0)
            themeLoaded.wait()
        themeLoaded.target = null
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
    }

    function init() {
        // The window of the test before goes first (see tst_PseudoLocaleTexts).
        wait(0)
        failOnWarning(QuickProbe.failingWarning)
    }

    // An item's left and right edges in the window.
    function span(item) {
        const left = item.mapToItem(null, 0, 0).x
        return { left: left, right: left + item.width }
    }

    function homeWindow() {
        const window = createTemporaryObject(appWindow, testCase)
        verify(window)
        const stack = findChild(window.contentItem, "screenStack")
        tryVerify(() => stack.currentItem && !stack.busy)
        window.requestActivate()
        tryVerify(() => window.active)
        return { window: window, home: stack.get(0) }
    }

    function test_menuButtonAndTitleAreMirrored() {
        const f = homeWindow()
        const menu = span(findChild(f.home, "menuButton"))
        const title = span(findChild(f.home, "title"))
        verify(menu.left > f.window.width / 2, "the menu button is on the right: " + JSON.stringify(menu))
        verify(title.right < menu.left, "the title is left of it: " + JSON.stringify(title))
    }

    function test_drawerOpensFromTheRight() {
        const f = homeWindow()
        const drawer = f.home.drawer
        compare(drawer.edge, Qt.RightEdge)
        mouseClick(findChild(f.home, "menuButton"))
        tryVerify(() => drawer.opened)
        const panel = span(drawer.contentItem)
        fuzzyCompare(panel.right, f.window.width, 1)
        verify(panel.left > f.window.width / 2, JSON.stringify(panel))
        // Its items' icons lead on the right too.
        const item = span(findChild(drawer.contentItem, "progressItem"))
        const icon = span(findChild(findChild(drawer.contentItem, "progressItem"), "icon"))
        verify(item.right - icon.right < icon.left - item.left, "the icon is at the item's right: " + JSON.stringify([item, icon]))
    }

    function test_subjectCardsRunFromTheRight() {
        const f = homeWindow()
        const grid = findChild(f.home, "subjectGrid")
        tryVerify(() => grid.count > 1 && grid.itemAtIndex(1) !== null)
        const first = span(grid.itemAtIndex(0))
        const second = span(grid.itemAtIndex(1))
        verify(first.left > second.left, "the first card is right of the second: " + JSON.stringify([first, second]))
    }

    function openFromDrawer(f, itemName) {
        mouseClick(findChild(f.home, "menuButton"))
        tryVerify(() => f.home.drawer.opened)
        mouseClick(findChild(f.home.drawer.contentItem, itemName))
        tryVerify(() => !f.home.drawer.visible)
    }

    function test_settingsStartOnTheRight() {
        const f = homeWindow()
        openFromDrawer(f, "settingsItem")
        let screen = null
        tryVerify(() => (screen = findChild(f.window.contentItem, "settingsScreen")) !== null && !screen.StackView.view.busy)
        // The settings' column is narrower than the window: it keeps to the right.
        const heading = span(findChild(screen, "themeHeading"))
        verify(heading.right > f.window.width - 40 && heading.left > 24, JSON.stringify(heading))
        const light = span(findChild(screen, "lightChoice"))
        verify(light.right > f.window.width / 2, JSON.stringify(light))
    }

    function test_shortcutKeysAreOnTheRight() {
        const f = homeWindow()
        openFromDrawer(f, "shortcutsItem")
        const dialog = findChild(f.home, "keyboardShortcutsDialog")
        tryVerify(() => dialog.opened)
        let keys = null
        tryVerify(() => (keys = findChild(dialog.contentItem, "keys")) !== null)
        const does = span(findChild(keys.parent, "does"))
        verify(span(keys).left >= does.right, "the keys, then what they do, from the right: "
               + JSON.stringify([span(keys), does]))
    }

    function openQuiz(subject) {
        const window = createTemporaryObject(plainWindow, testCase)
        verify(window)
        const stack = findChild(window.contentItem, "screenStack")
        const screen = stack.push(quizComponent, { subject: subject, color: "#FF9800" }, StackView.Immediate)
        verify(screen)
        const restored = createTemporaryObject(spyComponent, testCase, { target: screen.quiz, signalName: "restored" })
        restored.wait()
        screen.quiz.restart()
        window.requestActivate()
        tryVerify(() => screen.activeFocus)
        return { window: window, stack: stack, screen: screen, quiz: screen.quiz }
    }

    function test_quizIsMirrored() {
        const f = openQuiz("Physics")
        const back = span(findChild(f.screen, "backButton"))
        const quit = span(findChild(f.screen, "quitButton"))
        verify(back.left > quit.left, "Back is on the right, Quit on the left: " + JSON.stringify([back, quit]))
        const progress = span(findChild(f.screen, "progressText"))
        const score = span(findChild(f.screen, "scoreText"))
        verify(progress.left > score.left, "the progress reads first, on the right: " + JSON.stringify([progress, score]))
        // The bar fills as much as the progress says, from the right.
        const bar = span(findChild(f.screen, "progressBar").contentItem)
        const fill = span(findChild(f.screen, "progressFill"))
        fuzzyCompare(fill.right, bar.right, 1)
        fuzzyCompare(fill.right - fill.left, (bar.right - bar.left) * f.quiz.progressFraction, 1)
        verify(f.quiz.progressFraction < 0.5, "the first question of many: " + f.quiz.progressFraction)

        // A wrong answer's mark ends the tile, on its left.
        const wrong = f.quiz.currentOptions.find(option => option !== ReviewControl.rightAnswer("Physics", f.quiz.questionText))
        const index = f.quiz.currentOptions.indexOf(wrong)
        f.quiz.checkAnswer(wrong)
        const tile = findChild(f.screen, "option" + index)
        const mark = findChild(tile, "wrongMark")
        tryVerify(() => mark.visible)
        const tileSpan = span(tile)
        const markSpan = span(mark)
        verify(markSpan.right - tileSpan.left < tileSpan.right - markSpan.left,
               "the mark is at the tile's left: " + JSON.stringify([tileSpan, markSpan]))
    }

    function test_resultAndProgressRowsAreMirrored() {
        const played = openQuiz("Physics")
        // One right, so that the overall progress has something to show.
        played.quiz.checkAnswer(ReviewControl.rightAnswer("Physics", played.quiz.questionText))
        while (!played.quiz.isFinished)
            played.quiz.nextQuestion()
        const result = findChild(played.screen, "resultDialog")
        tryVerify(() => result.opened)
        const content = span(result.contentItem)
        const review = span(findChild(result.contentItem, "reviewMistakesButton"))
        verify(Math.abs(review.right - content.right) < 2,
               "Review Mistakes keeps to the dialog's right: " + JSON.stringify([content, review]))
        for (const name of ["resultScore", "resultPercent"])
            compare(findChild(result.contentItem, name).effectiveHorizontalAlignment, Text.AlignRight, name)
        const done = span(findChild(result.footer, "doneButton"))
        const retry = span(findChild(result.footer, "retryButton"))
        verify(done.left > retry.left, "Done is right of Retry: " + JSON.stringify([done, retry]))
        mouseClick(findChild(result.footer, "doneButton"))
        tryVerify(() => played.stack.depth === 1 && !played.stack.busy)

        const window = played.window
        const screen = played.stack.push(progressComponent, {}, StackView.Immediate)
        verify(screen)
        let row = null
        tryVerify(() => (row = findChild(screen, "attemptRow0")) !== null)
        const percent = span(findChild(row, "percent"))
        const subject = span(findChild(row, "subject"))
        const score = span(findChild(row, "score"))
        verify(percent.left > subject.right && subject.left > score.right,
               "percent, subject, score from the right: " + JSON.stringify([percent, subject, score]))
        const back = span(findChild(screen, "backButton"))
        verify(back.left > window.width / 2, "Back is on the right: " + JSON.stringify(back))
        // The overall bar fills from the right, as far as its value says.
        const overall = findChild(screen, "overallFill")
        // The record is read beside the window.
        tryVerify(() => overall.width > 0, 5000, "an attempt with a score")
        const track = span(overall.parent)
        const fill = span(overall)
        fuzzyCompare(fill.right, track.right, 1)
        fuzzyCompare(overall.width, (track.right - track.left) * overall.parent.parent.value, 1)
    }
}
