// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The quiz view inside the real window: what it shows in each answer state, its
// dialogs, the notices it asks the window for, and its keys. The rules behind the
// figures are QuizScreenState's and are tested in C++.
TestCase {
    id: testCase
    name: "QuizScreen"
    width: 200
    height: 200
    visible: true
    when: windowShown

    readonly property color physicsOrange: "#FF9800"
    // Turns a colour literal into a colour.
    property color colorProbe

    Component {
        id: windowComponent
        Main {
            width: 800
            height: 900
            firstScreen: homeComponent
        }
    }

    Component {
        id: homeComponent
        Item {
            objectName: "home"
        }
    }

    Component {
        id: quizComponent
        QuizScreen {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function cleanup() {
        AccessibilitySettings.textSize = 100
    }

    // Opens `subject` the way the courses screen does, over a home screen (and
    // `screensBelow` more), in a window of `size` if given, and waits until the
    // run's restore has run.
    // A run restored from an earlier test is started afresh unless `keepRestored`.
    function openQuiz(subject, keepRestored, screensBelow, size) {
        AccessibilitySettings.textSize = size && size.textSize ? size.textSize : 100
        const win = createTemporaryObject(windowComponent, testCase,
                                          size ? { width: size.width, height: size.height } : {})
        verify(win)
        const stack = findChild(win.contentItem, "screenStack")
        verify(stack)
        compare(stack.depth, 1)
        for (let i = 0; i < (screensBelow || 0); ++i)
            verify(stack.push(homeComponent, { objectName: "below" + i }, StackView.Immediate))
        const screen = stack.push(quizComponent, { subject: subject, color: testCase.physicsOrange },
                                  StackView.Immediate)
        verify(screen, "the quiz screen is pushed")
        const restored = createTemporaryObject(spyComponent, testCase,
                                               { target: screen.quiz, signalName: "restored" })
        restored.wait()
        if (!keepRestored)
            screen.quiz.restart()
        win.requestActivate()
        tryVerify(() => win.active, 5000, "the window is active, so keys reach it")
        tryVerify(() => screen.activeFocus, 5000, "the pushed screen has the focus")
        return { win: win, stack: stack, screen: screen, quiz: screen.quiz }
    }

    // Controls of the screen, its dialogs (popups owned by the screen) and the
    // window's notice.
    function child(fixture, name) {
        const item = findChild(fixture.screen, name) || findChild(fixture.win.contentItem, name)
        verify(item, name + " exists")
        return item
    }

    // Tiles out of view are built a moment after the others.
    function tile(fixture, index) {
        tryVerify(() => findChild(fixture.screen, "option" + index) !== null, 2000, "option" + index + " is built")
        return child(fixture, "option" + index)
    }

    function tileIndexOf(fixture, option) {
        return fixture.quiz.currentOptions.indexOf(option)
    }

    function shown(item) {
        return item !== null && item.visible
    }

    // Tries the options in turn until one is right; a right choice after wrong
    // ones still earns the point.
    function answerRight(quiz) {
        for (const option of quiz.currentOptions) {
            quiz.checkAnswer(option)
            if (quiz.answerState === QuizScreenState.AnswerState.AnsweredRight)
                return option
        }
        fail("no option of \"" + quiz.questionText + "\" is right")
    }

    // Finds a question whose first shown option is wrong and chooses it. Each
    // question has one right option of four, so a few questions are enough.
    function answerWrong(quiz) {
        while (true) {
            const option = quiz.currentOptions[0]
            quiz.checkAnswer(option)
            if (quiz.answerState === QuizScreenState.AnswerState.AnsweredWrong)
                return option
            verify(!quiz.isLastQuestion, "a wrong first option was found before the last question")
            quiz.nextQuestion()
        }
    }

    function goToLastQuestion(quiz) {
        while (!quiz.isLastQuestion)
            quiz.nextQuestion()
    }

    // Channel by channel in 8 bits: animated theme colours need not share the
    // colour spec of a literal.
    function compareColor(actual, expected, what) {
        testCase.colorProbe = expected
        const e = testCase.colorProbe
        const same = ["r", "g", "b", "a"].every(c => Math.round(actual[c] * 255) === Math.round(e[c] * 255))
        verify(same, what + ": " + actual + " is not " + expected)
    }

    // The answer states and what the screen shows in each of them.
    function test_controlsPerAnswerState_data() {
        return [
            { tag: "unanswered", play: "none", showAnswer: true, action: "Skip Question",
              actionIcon: "skip_next", actionFill: "#EEEEEE", actionInk: "#8A000000",
              selected: "none", respond: true },
            { tag: "answered wrong", play: "wrong", showAnswer: false, action: "Try Again",
              actionIcon: "refresh", actionFill: "#FF9800", actionInk: "#FFFFFF",
              selected: "wrong", respond: true },
            { tag: "answered right", play: "right", showAnswer: false, action: "Next Question",
              actionIcon: "navigate_next", actionFill: testCase.physicsOrange, actionInk: "#FFFFFF",
              selected: "right", respond: false },
            { tag: "revealed", play: "hint", showAnswer: false, action: "Next Question",
              actionIcon: "navigate_next", actionFill: testCase.physicsOrange, actionInk: "#FFFFFF",
              selected: "right", respond: false },
            { tag: "right on the last question", play: "lastRight", showAnswer: false, action: "Finish",
              actionIcon: "navigate_next", actionFill: testCase.physicsOrange, actionInk: "#FFFFFF",
              selected: "right", respond: false },
            { tag: "revealed on the last question", play: "lastHint", showAnswer: false, action: "Finish",
              actionIcon: "navigate_next", actionFill: testCase.physicsOrange, actionInk: "#FFFFFF",
              selected: "right", respond: false },
            { tag: "try again after a wrong choice", play: "wrongThenAgain", showAnswer: true,
              action: "Skip Question", actionIcon: "skip_next", actionFill: "#EEEEEE",
              actionInk: "#8A000000", selected: "none", respond: true },
        ]
    }

    function test_controlsPerAnswerState(data) {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        let selected = ""
        switch (data.play) {
        case "wrong": selected = answerWrong(quiz); break
        case "right": selected = answerRight(quiz); break
        case "hint": quiz.showHint(); selected = quiz.selectedAnswer; break
        case "lastRight": goToLastQuestion(quiz); selected = answerRight(quiz); break
        case "lastHint": goToLastQuestion(quiz); quiz.showHint(); selected = quiz.selectedAnswer; break
        case "wrongThenAgain": {
            const order = quiz.currentOptions.slice()
            answerWrong(quiz)
            const shownOrder = quiz.currentOptions.slice()
            mouseClick(child(f, "actionButton"))
            compare(quiz.currentOptions, shownOrder, "Try Again keeps the options in their order")
            break
        }
        }

        // The top bar: the back arrow and "Quit Quiz" always, "Show Answer" only while unanswered.
        verify(shown(child(f, "backButton")))
        verify(shown(child(f, "quitButton")))
        compare(shown(child(f, "showAnswerButton")), data.showAnswer)
        compare(child(f, "title").text, "Physics Quiz")
        verify(child(f, "title").font.bold)

        // The action button.
        const action = child(f, "actionButton")
        verify(action.visible)
        compare(action.text, data.action)
        compare(action.Accessible.name, data.action)
        compare(child(f, "actionLabel").text, data.action)
        compare(child(f, "actionIcon").text, data.actionIcon)
        compareColor(action.background.color, data.actionFill, "action background")
        compareColor(child(f, "actionLabel").color, data.actionInk, "action label")
        compareColor(child(f, "actionIcon").color, data.actionInk, "action icon")
        compare(child(f, "actionLabel").font.pixelSize, 18)
        verify(child(f, "actionLabel").font.bold)

        // The four tiles: only the selected one is marked.
        compare(quiz.currentOptions.length, 4)
        for (let i = 0; i < 4; ++i) {
            const t = tile(f, i)
            const isSelected = data.selected !== "none" && t.option === selected
            const label = t.contentItem.children[0]
            const mark = findChild(t, "wrongMark")
            compare(t.option, quiz.currentOptions[i], "tiles follow the shown order")
            compare(t.Accessible.name, t.option)
            compare(t.responds, data.respond, "tile " + i + " responds")
            compare(t.background.radius, 12)
            compare(t.tint.border.width, 2)
            compare(label.font.pixelSize, 16)
            compare(label.font.weight, Font.Medium)
            if (isSelected && data.selected === "wrong") {
                compareColor(t.tint.color, "#26F44336", "wrong tile background")
                compareColor(t.tint.border.color, "#CCF44336", "wrong tile border")
                compareColor(label.color, "#F44336", "wrong tile text")
                verify(mark.visible, "the wrong tile carries the close mark")
                compare(t.elevation, 0)
                verify(!t.background.layer.enabled, "the wrong tile is flat")
            } else if (isSelected) {
                compareColor(t.tint.color, "#264CAF50", "right tile background")
                compareColor(t.tint.border.color, "#339E9E9E", "right tile border")
                compareColor(label.color, "#DD000000", "right tile text")
                verify(!mark.visible)
                compare(t.elevation, 0)
                verify(!t.background.layer.enabled, "the right tile is flat")
            } else {
                compareColor(t.tint.color, "#FFFFFF", "plain tile background")
                compareColor(t.tint.border.color, "#339E9E9E", "plain tile border")
                compareColor(label.color, "#DD000000", "plain tile text")
                verify(!mark.visible)
                compare(t.elevation, 2)
                verify(t.background.layer.enabled, "a plain tile is raised")
            }
        }
    }

    function test_clickingTiles() {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        const wrong = answerWrong(quiz)
        quiz.clearAnswer()
        // A wrong tile marks itself; the others still respond, and a later right
        // choice turns the question right.
        mouseClick(tile(f, tileIndexOf(f, wrong)))
        compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredWrong)
        compare(quiz.selectedAnswer, wrong)
        for (let i = 0; i < 4 && quiz.answerState !== QuizScreenState.AnswerState.AnsweredRight; ++i)
            mouseClick(tile(f, i))
        compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredRight)
        const right = quiz.selectedAnswer
        // Once right, no tile responds.
        const other = (tileIndexOf(f, right) + 1) % 4
        mouseClick(tile(f, other))
        compare(quiz.selectedAnswer, right)
        compare(tile(f, other).elevation, 2)
    }

    // The four tiles are kept from one question to the next and show the new
    // options; making them anew for every question left memory behind.
    function test_tilesFollowTheQuestions() {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        const tiles = [0, 1, 2, 3].map(i => tile(f, i))
        for (let question = 0; question < 3; ++question) {
            for (let i = 0; i < 4; ++i) {
                compare(tile(f, i), tiles[i], "tile " + i + " is the same item")
                compare(tiles[i].option, quiz.currentOptions[i])
                compare(tiles[i].elevation, 2)
            }
            answerRight(quiz)
            compare(tiles[tileIndexOf(f, quiz.selectedAnswer)].elevation, 0)
            quiz.nextQuestion()
            compare(quiz.currentQuestionIndex, question + 1)
        }
        // At the top: the question, which heads the list, in view.
        compare(child(f, "optionList").contentY, child(f, "optionList").originY - child(f, "optionList").topMargin)
    }

    function test_progressLine() {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        answerRight(quiz)
        quiz.nextQuestion()
        answerRight(quiz)
        quiz.nextQuestion()
        // Third question after two right answers.
        const n = quiz.questionCount
        compare(child(f, "scoreText").text, "Score: 2/3")
        compare(child(f, "progressText").text, "Progress: " + Math.round(300 / n) + "%")
        compare(child(f, "progressText").Accessible.name, child(f, "progressText").text)
        for (const name of ["progressText", "scoreText"]) {
            compareColor(child(f, name).color, testCase.physicsOrange, name)
            compare(child(f, name).font.pixelSize, 16)
            verify(child(f, name).font.bold)
        }
        const bar = child(f, "progressBar")
        fuzzyCompare(bar.visualPosition, 3 / n, 1e-9)
        compare(bar.background.height, 10)
        compare(bar.background.radius, 5)
        // The track is the accent at 0.1, alpha 0x1A.
        const track = bar.background.color
        compareColor(Qt.rgba(track.r, track.g, track.b, 1), testCase.physicsOrange, "track")
        compare(Math.round(track.a * 255), 0x1A)
        const question = child(f, "questionText")
        compare(question.text, quiz.questionText)
        compare(question.Accessible.role, Accessible.StaticText)
        compare(question.font.pixelSize, 24)
        verify(question.font.bold)
    }

    // The texts on the window's background follow the theme; the tiles and the
    // grey action button keep their light look, which the design fixes.
    function test_darkThemeKeepsTextReadable() {
        const f = openQuiz("Physics")
        const question = child(f, "questionText")
        const title = child(f, "title")
        compareColor(question.color, f.win.theme.onBackground, "question text, light")
        ThemeService.toggleTheme()
        try {
            tryVerify(() => f.win.theme.isDark, 5000, "the window takes the dark theme")
            // The theme's colours pass over 200 ms.
            tryVerify(() => Math.round(question.color.r * 255) === Math.round(f.win.theme.onBackground.r * 255),
                      2000, "the question takes the dark theme's foreground: " + question.color)
            compareColor(question.color, f.win.theme.onBackground, "question text, dark")
            compareColor(title.color, f.win.theme.onBackground, "title, dark")
            compareColor(tile(f, 0).tint.color, "#FFFFFF", "tile, dark")
            compareColor(tile(f, 0).contentItem.children[0].color, "#DD000000", "tile text, dark")
            compareColor(child(f, "actionLabel").color, "#8A000000", "skip label, dark")
            compareColor(child(f, "progressText").color, testCase.physicsOrange, "progress line, dark")
        } finally {
            ThemeService.toggleTheme()
            tryVerify(() => !f.win.theme.isDark, 5000, "the light theme is stored again")
        }
    }

    function test_subjectWithoutQuestions() {
        const f = openQuiz("Astrology", true)
        verify(shown(child(f, "backButton")))
        verify(!shown(child(f, "showAnswerButton")))
        verify(!shown(child(f, "quitButton")))
        compare(child(f, "title").text, "Astrology Quiz")
        verify(!child(f, "title").font.bold)
        const message = child(f, "noQuestions")
        verify(message.visible)
        compare(message.text, "No questions available for this subject.")
        compare(findChild(f.screen, "quizBody"), null, "no quiz controls exist")
        // Centred in the window.
        const centre = message.mapToItem(f.win.contentItem, message.width / 2, message.height / 2)
        fuzzyCompare(centre.x, f.win.width / 2, 1)
        // Keys other than Escape do nothing; Escape leaves.
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_H)
        compare(f.stack.depth, 2)
        keyClick(Qt.Key_Escape)
        compare(f.stack.depth, 1)
    }

    function test_backArrowLeavesAtOnce_data() {
        return [
            { tag: "click", how: "click" },
            { tag: "Escape", how: "escape" },
            { tag: "screen reader", how: "accessible" },
        ]
    }

    function test_backArrowLeavesAtOnce(data) {
        const f = openQuiz("Physics", false, 1)
        const back = child(f, "backButton")
        compare(back.Accessible.name, "Back")
        compare(findChild(back, "toolTip").text, "Back")
        if (data.how === "click")
            mouseClick(back)
        else if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            back.Accessible.pressAction()
        verify(!child(f, "quitDialog").visible, "no dialog asks first")
        // A second Escape during the pop cannot take the screen below too.
        keyClick(Qt.Key_Escape)
        tryCompare(f.stack, "busy", false)
        compare(f.stack.depth, 2)
        compare(f.stack.currentItem.objectName, "below0")
    }

    function test_quitDialog_data() {
        return [
            { tag: "Cancel", how: "cancel", leaves: false },
            { tag: "Escape", how: "escape", leaves: false },
            { tag: "click outside", how: "outside", leaves: false },
            { tag: "Quit", how: "quit", leaves: true },
            { tag: "Quit by screen reader", how: "accessibleQuit", leaves: true },
            { tag: "Enter on Quit", how: "key", button: "quitButton", key: Qt.Key_Return, leaves: true },
            { tag: "keypad Enter on Quit", how: "key", button: "quitButton", key: Qt.Key_Enter, leaves: true },
            { tag: "Space on Quit", how: "key", button: "quitButton", key: Qt.Key_Space, leaves: true },
            { tag: "Enter on Cancel", how: "key", button: "cancelButton", key: Qt.Key_Return, leaves: false },
        ]
    }

    function test_quitDialog(data) {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        const quitAction = child(f, "quitButton")
        compare(quitAction.Accessible.name, "Quit Quiz")
        compare(findChild(quitAction, "toolTip").text, "Quit Quiz")
        mouseClick(quitAction)
        const dialog = child(f, "quitDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Quit Quiz?")
        verify(dialog.modal)
        const cancel = findChild(dialog.footer, "cancelButton")
        const quit = findChild(dialog.footer, "quitButton")
        compare(cancel.text, "Cancel")
        compare(quit.text, "Quit")
        verify(cancel.mapToItem(null, 0, 0).x < quit.mapToItem(null, 0, 0).x, "Cancel is left of Quit")
        compareColor(quit.contentItem.color, "#F44336", "Quit text")
        compare(findChild(dialog.contentItem, "quitMessage").text,
                "Are you sure you want to quit? Your progress will be lost.")
        // Centred in the window.
        const centre = dialog.contentItem.mapToItem(null, dialog.contentItem.width / 2, 0)
        fuzzyCompare(centre.x, f.win.width / 2, 1)

        // While it is open the screen takes no keys.
        const index = quiz.currentQuestionIndex
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_H)
        compare(quiz.answerState, QuizScreenState.AnswerState.Unanswered)
        compare(quiz.currentQuestionIndex, index)

        switch (data.how) {
        case "cancel": mouseClick(cancel); break
        case "escape": keyClick(Qt.Key_Escape); break
        case "outside": mouseClick(tile(f, 0)); break
        case "quit": mouseClick(quit); break
        case "accessibleQuit": quit.Accessible.pressAction(); break
        case "key": pressByKeys(findChild(dialog.footer, data.button), data.key); break
        }
        if (data.leaves) {
            // The screen goes, and its dialog with it.
            tryCompare(f.stack, "depth", 1)
            compare(f.stack.currentItem.objectName, "home")
        } else {
            tryCompare(dialog, "visible", false)
            compare(f.stack.depth, 2)
            compare(f.stack.currentItem, f.screen)
            // The click outside only closed the dialog; the tile under it was not chosen.
            compare(quiz.answerState, QuizScreenState.AnswerState.Unanswered)
            compare(quiz.currentQuestionIndex, index)
            tryVerify(() => f.screen.activeFocus, 1000, "the screen has its keys back")
            keyClick(Qt.Key_H)
            compare(quiz.answerState, QuizScreenState.AnswerState.Revealed)
        }
    }

    // Tab brings the focus to the dialog's button, then the key presses it.
    function pressByKeys(button, key) {
        for (let i = 0; i < 4 && !button.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(button.activeFocus, button.text + " has the focus")
        keyClick(key)
    }

    // The result dialog shows the finished run's figures; the pass colour needs
    // more than half (a real comparison).
    function test_resultDialog_data() {
        return [
            { tag: "16 of 30", subject: "Biology", count: 30, score: 16,
              scoreText: "Score: 16/30", percent: "53.3%", color: "#4CAF50" },
            { tag: "15 of 30", subject: "Biology", count: 30, score: 15,
              scoreText: "Score: 15/30", percent: "50.0%", color: "#F44336" },
            { tag: "15 of 29", subject: "Political Science", count: 29, score: 15,
              scoreText: "Score: 15/29", percent: "51.7%", color: "#4CAF50" },
            { tag: "0 of 29", subject: "Political Science", count: 29, score: 0,
              scoreText: "Score: 0/29", percent: "0.0%", color: "#F44336" },
            { tag: "31 of 31", subject: "Physics", count: 31, score: 31,
              scoreText: "Score: 31/31", percent: "100.0%", color: "#4CAF50" },
        ]
    }

    function test_resultDialog(data) {
        const f = openQuiz(data.subject)
        const quiz = f.quiz
        compare(quiz.questionCount, data.count, data.subject + " has " + data.count + " questions")
        const dialog = child(f, "resultDialog")
        // Right answers first, then skips; the last step finishes the run.
        for (let i = 0; i < data.count; ++i) {
            verify(!dialog.visible, "the dialog waits for the last question")
            if (i < data.score) {
                answerRight(quiz)
                mouseClick(child(f, "actionButton"))
            } else {
                keyClick(Qt.Key_Return)
            }
        }
        tryCompare(dialog, "opened", true)
        verify(quiz.isFinished)
        compare(dialog.title, "Quiz Completed!")
        const score = findChild(dialog.contentItem, "resultScore")
        const percent = findChild(dialog.contentItem, "resultPercent")
        compare(score.text, data.scoreText)
        compare(score.text, quiz.resultScoreText)
        compare(score.font.pixelSize, 24)
        verify(score.font.bold)
        compare(percent.text, data.percent)
        compare(percent.text, quiz.resultPercentText)
        compare(percent.font.pixelSize, 20)
        compareColor(percent.color, data.color, "percentage")
        const done = findChild(dialog.footer, "doneButton")
        const retry = findChild(dialog.footer, "retryButton")
        verify(done.mapToItem(null, 0, 0).x < retry.mapToItem(null, 0, 0).x, "Done is left of Retry")
    }

    function test_resultDialogButtons_data() {
        return [
            { tag: "Done", how: "done" },
            { tag: "Done by screen reader", how: "accessibleDone" },
            { tag: "Retry", how: "retry" },
            { tag: "Enter on Done", how: "key", button: "doneButton", key: Qt.Key_Return },
            { tag: "Enter on Retry", how: "key", button: "retryButton", key: Qt.Key_Return },
        ]
    }

    function test_resultDialogButtons(data) {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        goToLastQuestion(quiz)
        answerRight(quiz)
        keyClick(Qt.Key_Space)
        const dialog = child(f, "resultDialog")
        tryCompare(dialog, "opened", true)
        const score = findChild(dialog.contentItem, "resultScore").text

        // Only its buttons close it: not Escape, not a click outside, and the
        // screen behind takes nothing.
        keyClick(Qt.Key_Escape)
        mouseClick(f.win.contentItem, 5, f.win.height - 5)
        keyClick(Qt.Key_Return)
        verify(dialog.visible)
        compare(f.stack.depth, 2)
        verify(quiz.isFinished)

        if (data.how === "done") {
            mouseClick(findChild(dialog.footer, "doneButton"))
        } else if (data.how === "accessibleDone") {
            findChild(dialog.footer, "doneButton").Accessible.pressAction()
        } else if (data.how === "key" && data.button === "doneButton") {
            pressByKeys(findChild(dialog.footer, "doneButton"), data.key)
        } else {
            if (data.how === "key")
                pressByKeys(findChild(dialog.footer, "retryButton"), data.key)
            else
                mouseClick(findChild(dialog.footer, "retryButton"))
            verify(!quiz.isFinished)
            compare(quiz.currentQuestionIndex, 0)
            compare(quiz.score, 0)
            // The dialog keeps the finished run's figures while it fades out.
            compare(findChild(dialog.contentItem, "resultScore").text, score)
            tryCompare(dialog, "visible", false)
            compare(f.stack.depth, 2)
            tryVerify(() => f.screen.activeFocus, 1000, "the screen has its keys back")
            keyClick(Qt.Key_Return)
            compare(quiz.currentQuestionIndex, 1)
            return
        }
        tryCompare(f.stack, "depth", 1)
        compare(f.stack.currentItem.objectName, "home")
    }

    // A wrong choice at once followed by the right one: the window shows the red
    // notice, then the green one, each on its own.
    function test_noticesFollowOneAnother() {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        const wrong = answerWrong(quiz)
        quiz.clearAnswer()
        const notice = child(f, "notice")
        // Let the notices of finding a wrong option go.
        tryVerify(() => !notice.visible, 10000)

        keyClick(Qt.Key_1 + tileIndexOf(f, wrong))
        for (let i = 0; i < 4 && quiz.answerState !== QuizScreenState.AnswerState.AnsweredRight; ++i) {
            if (quiz.currentOptions[i] !== wrong)
                keyClick(Qt.Key_1 + i)
        }
        compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredRight)
        const text = notice.children[0]
        verify(notice.visible)
        compare(text.text, "Wrong answer! Try again.")
        compareColor(notice.color, "#F44336", "first notice")
        // Wrong options tried on the way each queue their own red notice; the green one comes last.
        tryCompare(text, "text", "Correct! Well done!", 10000)
        compareColor(notice.color, "#4CAF50", "last notice")
        verify(notice.visible)
        tryVerify(() => !notice.visible, 5000)
        // Bottom, 10 from the sides, lifted by a tenth of the window's height.
        compare(notice.x, 10)
        compare(notice.width, f.win.width - 20)
    }

    function rectIn(item, win) {
        const p = item.mapToItem(win.contentItem, 0, 0)
        return { top: p.y, bottom: p.y + item.height, left: p.x, right: p.x + item.width }
    }

    function windowSizes() {
        return [
            { tag: "480 x 560, the smallest", width: 480, height: 560 },
            { tag: "480 x 680", width: 480, height: 680 },
            { tag: "600 x 600", width: 600, height: 600 },
            { tag: "1280 x 560", width: 1280, height: 560 },
            { tag: "1024 x 600", width: 1024, height: 600 },
            { tag: "1024 x 719", width: 1024, height: 719 },
            { tag: "1024 x 720", width: 1024, height: 720 },
            { tag: "800 x 900", width: 800, height: 900 },
            { tag: "1600 x 1200", width: 1600, height: 1200 },
            { tag: "480 x 560 at 200 % text", width: 480, height: 560, textSize: 200 },
            { tag: "1024 x 720 at 200 % text", width: 1024, height: 720, textSize: 200 },
        ]
    }

    // The action button sits at the bottom at every size and the options take
    // the height between it and the question, whether a notice shows or not.
    function test_optionsTakeTheHeightLeft_data() {
        return windowSizes()
    }

    function test_optionsTakeTheHeightLeft(data) {
        const f = openQuiz("Physics", false, 0, { width: data.width, height: data.height })
        tryVerify(() => !child(f, "notice").visible, 10000)
        waitForRendering(f.screen)
        const action = rectIn(child(f, "actionButton"), f.win)
        const list = child(f, "optionList")
        const options = rectIn(list, f.win)
        compare(action.bottom, data.height - 16, "the action button rests 16 above the bottom edge")
        compare(action.top, options.bottom + 12, "the options reach down to the action button")
        // In a wide window the four options of a one-line question are whole.
        if (data.width >= 1024 && child(f, "questionText").lineCount === 1) {
            const last = tile(f, 3)
            verify(last.mapToItem(list, 0, 0).y + last.height <= list.height,
                   "the fourth option ends inside the list's " + list.height + " units")
        }

        // A notice changes none of it.
        answerWrong(f.quiz)
        verify(child(f, "notice").visible)
        waitForRendering(f.screen)
        compare(rectIn(child(f, "actionButton"), f.win).bottom, data.height - 16)
        compare(rectIn(list, f.win).bottom, options.bottom)
    }

    // The notice keeps its place, 10 from the sides and lifted by a tenth of the
    // window's height, wherever it does not cover "Try Again"; where it would,
    // it sits just above the button.
    function test_noticeLeavesTheActionButtonFree_data() {
        return windowSizes()
    }

    function test_noticeLeavesTheActionButtonFree(data) {
        const f = openQuiz("Physics", false, 0, { width: data.width, height: data.height })
        const notice = child(f, "notice")
        tryVerify(() => !notice.visible, 10000)
        answerWrong(f.quiz)
        verify(notice.visible)
        const action = child(f, "actionButton")
        compare(action.text, "Try Again")
        const n = rectIn(notice, f.win)
        const a = rectIn(action, f.win)
        compare(n.left, 10)
        compare(n.right, data.width - 10)
        const placed = data.height - data.height / 10
        if (placed <= a.top)
            fuzzyCompare(n.bottom, placed, 0.5)
        else
            compare(n.bottom, a.top - 8, "the notice sits just above the action button")
        verify(a.bottom <= n.top || a.top >= n.bottom, "the action button (" + a.top + " to " + a.bottom
               + ") and the notice (" + n.top + " to " + n.bottom + ") do not overlap")
        verify(a.bottom <= data.height, "the action button lies inside the window")

        // Back on the home screen the notice returns to its place.
        keyClick(Qt.Key_Escape)
        tryCompare(f.stack, "depth", 1)
        if (notice.visible)
            fuzzyCompare(rectIn(notice, f.win).bottom, placed, 0.5)
    }

    // Goes to the question whose text and options take the most height, as
    // laid out in the fixture's window.
    function goToTallestQuestion(f) {
        const quiz = f.quiz
        const list = child(f, "optionList")
        const question = child(f, "questionText")
        let tallest = -1
        let text = ""
        for (let i = 0; i < quiz.questionCount; ++i) {
            waitForRendering(f.screen)
            const height = question.height + list.contentHeight
            if (height > tallest) {
                tallest = height
                text = quiz.questionText
            }
            if (quiz.isLastQuestion)
                break
            quiz.nextQuestion()
        }
        quiz.restart()
        while (quiz.questionText !== text && !quiz.isLastQuestion)
            quiz.nextQuestion()
        compare(quiz.questionText, text)
        waitForRendering(f.screen)
    }

    function test_overflowingOptionsShowTheirScrollBar_data() {
        return [
            { tag: "480 x 560, long question", width: 480, height: 560, long: true },
            { tag: "1024 x 720", width: 1024, height: 720, long: false },
        ]
    }

    // Options that do not fit show a scroll bar without any interaction; options
    // that fit show none.
    function test_overflowingOptionsShowTheirScrollBar(data) {
        const f = openQuiz("Economics", false, 0, { width: data.width, height: data.height })
        if (data.long)
            goToTallestQuestion(f)
        const list = child(f, "optionList")
        waitForRendering(list)
        const bar = list.ScrollBar.vertical
        const overflows = list.contentHeight + list.topMargin + list.bottomMargin > list.height + 0.5
        compare(overflows, data.long, "the options overflow only in the small window")
        if (overflows) {
            // It fades in, on a slow machine over more than one frame.
            tryVerify(() => bar.visible && bar.contentItem.opacity > 0.5 && bar.size < 1, 2000,
                      "the scroll bar shows: visible " + bar.visible + ", opacity " + bar.contentItem.opacity)
            wait(3500)
            verify(bar.visible && bar.contentItem.opacity > 0.5, "the scroll bar stays")
        } else {
            verify(!bar.visible || bar.contentItem.opacity === 0, "no scroll bar when the options fit")
        }
    }

    function test_keyChoiceScrollsTheOptionIntoView_data() {
        return [
            { tag: "4 from the top", from: "top", key: Qt.Key_4, index: 3 },
            { tag: "4 from the top at 200 % text", from: "top", key: Qt.Key_4, index: 3, textSize: 200 },
            // The question scrolls with the options, so up to 150 % the first
            // option is in view even at the end of the list; at 200 % it is not.
            { tag: "1 from the end at 200 % text", from: "end", key: Qt.Key_1, index: 0, textSize: 200 },
        ]
    }

    // In the smallest window a key choice brings the chosen tile into view.
    function test_keyChoiceScrollsTheOptionIntoView(data) {
        const f = openQuiz("Economics", false, 0, { width: 480, height: 560, textSize: data.textSize })
        goToTallestQuestion(f)
        const list = child(f, "optionList")
        const t = tile(f, data.index)
        waitForRendering(list)
        if (data.from === "end")
            list.positionViewAtEnd()
        else
            list.positionViewAtBeginning()
        const inView = () => {
            const p = t.mapToItem(list, 0, 0)
            return p.y >= -0.5 && p.y + t.height <= list.height + 0.5
        }
        tryVerify(() => !inView(), 2000, "the tile starts out of view")
        keyClick(data.key)
        compare(f.quiz.selectedAnswer, f.quiz.currentOptions[data.index])
        tryVerify(inView, 2000, "the chosen tile is wholly in view")
    }

    // The wrong mark does not change the height of its tile: no tile moves.
    function test_tilesStayPutWhenMarked() {
        const f = openQuiz("Physics", false, 0, { width: 480, height: 560 })
        const quiz = f.quiz
        answerWrong(quiz)
        quiz.clearAnswer()
        // Layouts settle before the next frame is drawn.
        waitForRendering(f.screen)
        const places = [0, 1, 2, 3].map(i => [tile(f, i).y, tile(f, i).height])
        answerWrong(quiz)
        verify(findChild(tile(f, 0), "wrongMark").visible)
        waitForRendering(f.screen)
        for (let i = 0; i < 4; ++i)
            compare([tile(f, i).y, tile(f, i).height], places[i], "tile " + i + " keeps its place")
        mouseClick(child(f, "actionButton"))
        waitForRendering(f.screen)
        for (let i = 0; i < 4; ++i)
            compare([tile(f, i).y, tile(f, i).height], places[i], "tile " + i + " after Try Again")
    }

    function test_keys_data() {
        return [
            { tag: "1 chooses the first option", before: "none", key: Qt.Key_1, expect: "chose0" },
            { tag: "4 chooses the fourth option", before: "none", key: Qt.Key_4, expect: "chose3" },
            { tag: "2 after a wrong choice", before: "wrong", key: Qt.Key_2, expect: "chose1orSame" },
            { tag: "3 ignored once right", before: "right", key: Qt.Key_3, expect: "unchanged" },
            { tag: "5 does nothing", before: "none", key: Qt.Key_5, expect: "unchanged" },
            { tag: "H reveals", before: "none", key: Qt.Key_H, expect: "revealed" },
            { tag: "H ignored after a wrong choice", before: "wrong", key: Qt.Key_H, expect: "unchanged" },
            { tag: "Return skips", before: "none", key: Qt.Key_Return, expect: "next" },
            { tag: "Enter moves on after a right choice", before: "right", key: Qt.Key_Enter, expect: "next" },
            { tag: "Space tries again", before: "wrong", key: Qt.Key_Space, expect: "unanswered" },
            { tag: "Space after a tile was clicked", before: "clickedRight", key: Qt.Key_Space, expect: "next" },
        ]
    }

    function test_keys(data) {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        if (data.before === "wrong")
            answerWrong(quiz)
        else if (data.before === "right")
            answerRight(quiz)
        else if (data.before === "clickedRight") {
            for (let i = 0; i < 4 && quiz.answerState !== QuizScreenState.AnswerState.AnsweredRight; ++i)
                mouseClick(tile(f, i))
        }
        const index = quiz.currentQuestionIndex
        const selected = quiz.selectedAnswer
        const state = quiz.answerState
        const options = quiz.currentOptions.slice()

        keyClick(data.key)

        switch (data.expect) {
        case "chose0":
        case "chose3":
            verify(quiz.answerState !== QuizScreenState.AnswerState.Unanswered)
            compare(quiz.selectedAnswer, options[data.expect === "chose0" ? 0 : 3])
            break
        case "chose1orSame":
            compare(quiz.selectedAnswer, options[1])
            break
        case "unchanged":
            compare(quiz.currentQuestionIndex, index)
            compare(quiz.selectedAnswer, selected)
            compare(quiz.answerState, state)
            break
        case "revealed":
            compare(quiz.answerState, QuizScreenState.AnswerState.Revealed)
            break
        case "next":
            compare(quiz.currentQuestionIndex, index + 1)
            compare(quiz.answerState, QuizScreenState.AnswerState.Unanswered)
            break
        case "unanswered":
            compare(quiz.currentQuestionIndex, index)
            compare(quiz.answerState, QuizScreenState.AnswerState.Unanswered)
            compare(quiz.currentOptions, options)
            break
        }
    }

    // A double click on the action button acts once, whatever role the button
    // takes after the first click; a later single click acts again.
    function test_doubleClickActsOnce_data() {
        return [
            { tag: "Skip Question", before: "none", index: 1, state: QuizScreenState.AnswerState.Unanswered },
            { tag: "Next Question", before: "right", index: 1, state: QuizScreenState.AnswerState.Unanswered },
            { tag: "Try Again", before: "wrong", index: 0, state: QuizScreenState.AnswerState.Unanswered },
        ]
    }

    function test_doubleClickActsOnce(data) {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        if (data.before === "right")
            answerRight(quiz)
        else if (data.before === "wrong")
            answerWrong(quiz)
        const start = quiz.currentQuestionIndex
        const action = child(f, "actionButton")
        mouseDoubleClickSequence(action)
        compare(quiz.currentQuestionIndex, start + data.index, "one step, no question passed over")
        compare(quiz.answerState, data.state)

        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(action)
        compare(quiz.currentQuestionIndex, start + data.index + 1, "a later click acts")
    }

    // A held key acts once, not at every repeat: no notice per repeat, no
    // question passed over.
    function test_heldKeyActsOnce_data() {
        return [
            { tag: "a wrong option's number", key: "wrong" },
            { tag: "Enter on Skip", key: Qt.Key_Return },
            { tag: "Space after a wrong choice", before: "wrong", key: Qt.Key_Space },
        ]
    }

    function test_heldKeyActsOnce(data) {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        let key = data.key
        if (data.key === "wrong") {
            // A question whose first option is wrong, not yet chosen.
            answerWrong(quiz)
            quiz.clearAnswer()
            key = Qt.Key_1
        } else if (data.before === "wrong") {
            answerWrong(quiz)
        }
        const start = quiz.currentQuestionIndex
        const notices = createTemporaryObject(spyComponent, testCase, { target: quiz, signalName: "answerNotice" })
        QuickProbe.holdKey(f.win, key, 20)
        switch (data.key) {
        case "wrong":
            compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredWrong)
            compare(notices.count, 1, "one notice")
            break
        case Qt.Key_Return:
            compare(quiz.currentQuestionIndex, start + 1)
            break
        case Qt.Key_Space:
            compare(quiz.currentQuestionIndex, start)
            compare(quiz.answerState, QuizScreenState.AnswerState.Unanswered)
            break
        }
    }

    // Every control can be found by its name and pressed as a click would.
    function test_accessibleControls() {
        const f = openQuiz("Physics")
        const quiz = f.quiz
        const showAnswer = child(f, "showAnswerButton")
        compare(showAnswer.Accessible.role, Accessible.Button)
        compare(showAnswer.Accessible.name, "Show Answer")
        // The key that does the same is told to screen readers, not in the tooltip.
        compare(showAnswer.Accessible.description, "Key: H")
        compare(child(f, "backButton").Accessible.description, "Key: Escape")

        const first = tile(f, 0)
        compare(first.Accessible.role, Accessible.Button)
        first.Accessible.pressAction()
        compare(quiz.selectedAnswer, first.option)
        if (quiz.answerState === QuizScreenState.AnswerState.AnsweredWrong) {
            const action = child(f, "actionButton")
            compare(action.Accessible.name, "Try Again")
            action.Accessible.pressAction()
            compare(quiz.answerState, QuizScreenState.AnswerState.Unanswered)
            showAnswer.Accessible.pressAction()
            compare(quiz.answerState, QuizScreenState.AnswerState.Revealed)
        }
        const index = quiz.currentQuestionIndex
        child(f, "actionButton").Accessible.pressAction()
        compare(quiz.currentQuestionIndex, index + 1)

        // The page and the progress bar are named; the bar tells its value.
        compare(QuickProbe.accessible(f.screen).name, "Physics Quiz")
        const bar = QuickProbe.accessible(child(f, "progressBar"))
        compare(bar.role, Accessible.ProgressBar)
        compare(bar.name, "Quiz progress")
        compare([bar.minimum, bar.value, bar.maximum], [0, quiz.progressFraction, 1])
        verify(quiz.progressFraction > 0)

        child(f, "quitButton").Accessible.pressAction()
        tryCompare(child(f, "quitDialog"), "opened", true)
        findChild(child(f, "quitDialog").footer, "cancelButton").Accessible.pressAction()
        tryCompare(child(f, "quitDialog"), "visible", false)
        compare(f.stack.depth, 2)
    }

    // An imported set's question with six options and an explanation.
    ImportDialogState {
        id: importer
        store: QuestionSets.store
    }
    QuestionSetListModel {
        id: setList
        store: QuestionSets.store
    }
    function importSixOptions() {
        if (setList.count > 0)
            return
        importer.openUrls([Qt.resolvedUrl("data/six-options.gift")])
        verify(importer.importSet(), importer.error)
        compare(setList.count, 1)
    }

    // 5 and 6 choose the fifth and sixth options; the explanation shows under
    // the options once the answer is right (not after a wrong one, which may be
    // tried again), scrolled into view, and the action button stays in view in
    // the smallest window.
    function test_sixOptionsAndTheExplanation() {
        importSixOptions()
        const f = openQuiz("Six Letters", false, 0, { width: 480, height: 560 })
        const quiz = f.quiz
        compare(quiz.currentOptions.length, 6)
        for (let i = 0; i < 6; ++i)
            tile(f, i)
        const right = quiz.currentOptions.indexOf("F")
        const wrongKey = right === 4 ? Qt.Key_6 : Qt.Key_5
        keyClick(wrongKey)
        compare(quiz.selectedAnswer, quiz.currentOptions[wrongKey - Qt.Key_1])
        compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredWrong)
        const explanation = () => findChild(f.screen, "explanation")
        wait(50)
        verify(!shown(explanation()), "no explanation after a wrong answer")

        keyClick(Qt.Key_Return)  // Try Again
        keyClick(Qt.Key_1 + right)
        compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredRight)
        tryVerify(() => shown(explanation()))
        const label = explanation()
        compare(label.text, "F follows E, the fifth letter, and comes before G.")
        compare(label.Accessible.role, Accessible.StaticText)
        compare(label.Accessible.name, "Explanation: F follows E, the fifth letter, and comes before G.")
        const list = child(f, "optionList")
        tryVerify(() => {
            const top = label.mapToItem(list, 0, 0).y
            return top >= 0 && top + label.height <= list.height + 0.5
        }, 2000, "the explanation is scrolled into view")
        const action = rectIn(child(f, "actionButton"), f.win)
        compare(action.bottom, 560 - 16, "the action button stays at the bottom")
        compare(child(f, "actionButton").text, "Finish")

        // Skipped past, the next screen of options shows none.
        quiz.restart()
        tryVerify(() => !shown(explanation()))
    }
}
