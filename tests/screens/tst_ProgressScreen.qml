// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The progress view inside the real window, over a stand-in home screen: what it
// shows with no attempts and with a few, the clear dialog's three outcomes, its
// keys and the pull-to-refresh gesture. The figures' rules are tested in C++.
TestCase {
    id: testCase
    name: "ProgressScreen"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: homeComponent
        Item {
            objectName: "home"
        }
    }

    Component {
        id: windowComponent
        Main {
            width: 800
            height: 900
            firstScreen: homeComponent
        }
    }

    Component {
        id: progressComponent
        ProgressScreen {}
    }

    Component {
        id: quizStateComponent
        QuizScreenState {}
    }

    Component {
        id: progressStateComponent
        ProgressScreenState {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
        clearRecord()
    }

    function clearRecord() {
        const state = createTemporaryObject(progressStateComponent, testCase)
        const cleared = createTemporaryObject(spyComponent, testCase, { target: state, signalName: "cleared" })
        state.clear()
        cleared.wait()
    }

    // Plays a whole quiz on `subject` through its state, answering the first
    // `right` questions right and skipping the rest, which records one attempt.
    // Returns the number of questions.
    function recordAttempt(subject, right) {
        const quiz = createTemporaryObject(quizStateComponent, testCase, { subject: subject })
        const restored = createTemporaryObject(spyComponent, testCase, { target: quiz, signalName: "restored" })
        restored.wait()
        quiz.restart()
        for (let question = 0; !quiz.isFinished; ++question) {
            if (question < right) {
                for (const option of quiz.currentOptions.slice()) {
                    if (quiz.answerState === QuizScreenState.AnswerState.AnsweredRight)
                        break
                    quiz.checkAnswer(option)
                }
                compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredRight)
            }
            quiz.nextQuestion()
        }
        compare(quiz.score, right)
        return quiz.questionCount
    }

    function open(size) {
        const win = createTemporaryObject(windowComponent, testCase, size || {})
        verify(win)
        const stack = findChild(win.contentItem, "screenStack")
        verify(stack)
        const screen = stack.push(progressComponent)
        verify(screen)
        tryVerify(() => !stack.busy)
        win.requestActivate()
        tryVerify(() => win.active, 5000, "the window is active, so keys reach it")
        tryVerify(() => screen.activeFocus, 5000, "the screen has the focus")
        waitForLoads(screen)
        return { win: win, stack: stack, screen: screen, page: findChild(screen, "progressPage") }
    }

    function waitForLoads(screen) {
        tryVerify(() => !screen.progress.summaryLoading && !screen.progress.attemptsLoading)
    }

    function child(fixture, name) {
        const item = findChild(fixture.screen, name) || findChild(fixture.win.contentItem, name)
        verify(item, name + " exists")
        return item
    }

    function statValue(fixture, name) {
        return findChild(child(fixture, name), "value").text
    }

    // Counts the spinner's comings and goings: a reload starts the summary's spinner.
    function reloadSpy(fixture) {
        return createTemporaryObject(spyComponent, testCase,
                                     { target: fixture.screen.progress, signalName: "summaryLoadingChanged" })
    }

    function summaryTexts(fixture) {
        return [child(fixture, "overallPercent").text, statValue(fixture, "coursesStat"),
                statValue(fixture, "hoursStat"), statValue(fixture, "subjectsStat")]
    }

    function rowTexts(fixture) {
        const rows = []
        for (let index = 0; index < fixture.page.count; ++index) {
            fixture.page.positionViewAtIndex(index, ListView.Contain)
            const row = child(fixture, "attemptRow" + index)
            rows.push([findChild(row, "percent").text, findChild(row, "subject").text,
                       findChild(row, "score").text].join(" | "))
        }
        return rows
    }

    function test_noAttempts() {
        const f = open()
        compare(summaryTexts(f), ["0.0%", "0", "0.0", "0"])
        compare(child(f, "overallBar").value, 0)
        // The three figures share the card's width evenly.
        const card = child(f, "summaryCard")
        const stats = ["coursesStat", "hoursStat", "subjectsStat"]
        for (let i = 0; i < stats.length; ++i) {
            const stat = child(f, stats[i])
            const centre = stat.mapToItem(card, stat.width / 2, 0).x
            fuzzyCompare(centre, card.padding + (card.width - 2 * card.padding) * (2 * i + 1) / 6, 2)
        }
        compare(f.page.count, 0)
        const empty = child(f, "noAttempts")
        verify(empty.visible)
        compare(empty.text, "No quiz attempts yet. Complete some quizzes to see your progress!")
        verify(child(f, "recentActivityHeading").visible)
        // A short page still scrolls, so that it can be pulled.
        verify(f.page.contentHeight > f.page.height)
    }

    function test_attemptsNewestFirst() {
        const physics = recordAttempt("Physics", 2)
        const chemistry = recordAttempt("Chemistry", 0)
        const f = open()
        tryCompare(f.page, "count", 2)
        compare(rowTexts(f), ["0% | Chemistry | 0/" + chemistry,
                              Math.round(200 / physics) + "% | Physics | 2/" + physics])
        const subtitle = findChild(child(f, "attemptRow0"), "subtitle").text
        verify(/^[A-Z][a-z]{2} \d{1,2}, \d{4} \u2022 \dmin$/.test(subtitle), subtitle)
        compare(summaryTexts(f), [(100 / physics).toFixed(1) + "%", "2", "0.0", "2"])
        verify(!child(f, "noAttempts").visible)
    }

    function test_clearDialog_data() {
        return [
            { tag: "Cancel", answer: "cancel", clears: false },
            { tag: "outside", answer: "outside", clears: false },
            { tag: "Escape", answer: "escape", clears: false },
            { tag: "Clear", answer: "clear", clears: true },
        ]
    }

    function test_clearDialog(data) {
        recordAttempt("Biology", 1)
        const f = open()
        tryCompare(f.page, "count", 1)

        const clearButton = child(f, "clearButton")
        compare(clearButton.Accessible.name, "Clear Progress Data")
        compare(findChild(clearButton, "toolTip").text, "Clear Progress Data")
        mouseClick(clearButton)
        const dialog = child(f, "clearDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Clear Progress Data")
        compare(child(f, "clearMessage").text,
                "Are you sure you want to clear all progress data? This action cannot be undone.")
        const cancel = child(f, "cancelButton")
        const confirm = child(f, "confirmClearButton")
        compare(cancel.Accessible.name, "Cancel")
        compare(confirm.Accessible.name, "Clear")

        const notice = child(f, "notice")
        if (data.answer === "cancel")
            mouseClick(cancel)
        else if (data.answer === "outside")
            mouseClick(f.win.contentItem, 5, f.win.height - 5)
        else if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(confirm)
        tryVerify(() => !dialog.visible)

        if (data.clears) {
            tryVerify(() => notice.visible)
            compare(notice.Accessible.name, "Progress data cleared successfully")
            waitForLoads(f.screen)
            compare(f.page.count, 0)
            verify(child(f, "noAttempts").visible)
            compare(summaryTexts(f), ["0.0%", "0", "0.0", "0"])
        } else {
            wait(100)
            verify(!notice.visible)
            compare(f.page.count, 1)
            compare(summaryTexts(f)[1], "1")
        }
        // Escape closed only the dialog; the screen is still open.
        compare(f.stack.depth, 2)
        tryVerify(() => f.screen.activeFocus)
    }

    function test_keys() {
        const f = open()
        const reloads = reloadSpy(f)
        keyClick(Qt.Key_F5)
        // The loads may already have finished by the time the key is released.
        verify(reloads.count > 0)
        waitForLoads(f.screen)

        keyClick(Qt.Key_Escape)
        tryCompare(f.stack, "depth", 1)
        compare(f.stack.currentItem.objectName, "home")
    }

    // With a record longer than the page, the page opens at its top, and F5
    // brings it back there, "Overall Progress" in view under the bar.
    function test_opensAndRefreshesAtTheTop_data() {
        return [
            { tag: "1024 x 720", width: 1024, height: 720 },
            { tag: "480 x 560", width: 480, height: 560 },
        ]
    }

    function test_opensAndRefreshesAtTheTop(data) {
        for (let i = 0; i < 7; ++i)
            recordAttempt(i % 2 ? "Physics" : "Chemistry", i)
        const f = open({ width: data.width, height: data.height })
        tryCompare(f.page, "count", 7)
        const cardTop = () => child(f, "summaryCard").mapToItem(f.page, 0, 0).y
        waitForRendering(f.page)
        compare(cardTop(), 16, "the summary card lies at the top of the page")
        verify(f.page.contentHeight > f.page.height, "the page is longer than the window")

        keyClick(Qt.Key_PageDown)
        verify(cardTop() < 0, "scrolled down")
        keyClick(Qt.Key_F5)
        waitForLoads(f.screen)
        waitForRendering(f.page)
        compare(cardTop(), 16, "back at the top after a refresh")
    }

    // The page and its progress bar are named; the bar tells its value.
    function test_accessibleNamesAndValue() {
        recordAttempt("Physics", 3)
        const f = open()
        compare(QuickProbe.accessible(f.screen).name, "My Progress")
        const bar = QuickProbe.accessible(child(f, "overallBar"))
        compare(bar.role, Accessible.ProgressBar)
        compare(bar.name, "Overall Progress")
        compare([bar.minimum, bar.value, bar.maximum], [0, f.screen.progress.overallFraction, 1])
        verify(f.screen.progress.overallFraction > 0)
    }

    function test_backControl() {
        const f = open()
        const back = child(f, "backButton")
        compare(back.Accessible.name, "Back")
        mouseClick(back)
        tryCompare(f.stack, "depth", 1)
    }

    function test_pullToRefresh_data() {
        return [
            { tag: "pulled far enough", distance: 200, reloads: true },
            { tag: "pulled a little", distance: 80, reloads: false },
        ]
    }

    function test_pullToRefresh(data) {
        const f = open()
        const indicator = child(f, "refreshIndicator")
        const x = f.page.width / 2
        mousePress(f.page, x, 20)
        for (let y = 20; y <= 20 + data.distance; y += 10)
            mouseMove(f.page, x, y)
        tryVerify(() => f.page.dragging)
        verify(indicator.visible)
        const reloads = reloadSpy(f)
        mouseRelease(f.page, x, 20 + data.distance)
        // The indicator goes at once; the sections show their own spinners.
        verify(!indicator.visible)
        waitForLoads(f.screen)
        compare(reloads.count > 0, data.reloads)
    }
}
