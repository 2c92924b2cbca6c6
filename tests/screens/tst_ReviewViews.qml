// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The review's views inside the real window: the courses screen's due banner and
// the review it starts, the result dialog's "Review Mistakes", and the progress
// screen's card with its own clear. Answers are handed to the review service
// through ReviewControl, whose clock the tests move by whole days; the schedule's
// rules are tested in C++.
TestCase {
    id: testCase
    name: "ReviewViews"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: homeScreen
        HomeScreen {}
    }

    Component {
        id: plainHome
        Item {
            objectName: "home"
        }
    }

    Component {
        id: homeWindow
        Main {
            width: 800
            height: 900
            firstScreen: homeScreen
        }
    }

    Component {
        id: plainWindow
        Main {
            width: 800
            height: 900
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
        ReviewControl.reset()
        verify(!ReviewService.hasHistory)
    }

    function answer(subject, outcomes) {
        verify(ReviewControl.answer(subject, outcomes), subject + " takes " + outcomes)
    }

    function child(fixture, name) {
        const item = findChild(fixture.screen || fixture.home, name) || findChild(fixture.win.contentItem, name)
        verify(item, name + " exists")
        return item
    }

    function activate(win) {
        win.requestActivate()
        tryVerify(() => win.active, 5000, "the window is active, so keys reach it")
    }

    // The window over the real home screen, with the courses grid holding the keys.
    function openHome() {
        const win = createTemporaryObject(homeWindow, testCase)
        verify(win)
        const stack = findChild(win.contentItem, "screenStack")
        verify(stack)
        tryVerify(() => stack.currentItem && !stack.busy)
        activate(win)
        const home = stack.get(0)
        const grid = findChild(home, "subjectGrid")
        tryVerify(() => grid.activeFocus, 5000, "the courses grid has the focus")
        tryCompare(home.courses.screenState, "entranceProgress", 1.0, 3000)
        return { win: win, stack: stack, home: home, grid: grid }
    }

    // ---- The due banner

    function test_bannerShowsTheDueCount_data() {
        return [
            { tag: "nothing answered", answers: [], days: 0, text: "" },
            { tag: "missed today: due tomorrow", answers: [["Physics", ["wrong", "revealed", "skipped"]]], days: 0,
              text: "" },
            { tag: "wrong, revealed and skipped, a day later", answers: [["Physics", ["wrong", "revealed", "skipped"]]],
              days: 1, text: "3 questions due for review" },
            { tag: "one missed, a day later", answers: [["Physics", ["wrong"]]], days: 1,
              text: "1 question due for review" },
            { tag: "right at the first try, a day later", answers: [["Physics", ["right", "right"]]], days: 1,
              text: "" },
            { tag: "across subjects", answers: [["Physics", ["wrong", "right"]], ["Biology", ["skipped", "wrong"]]],
              days: 1, text: "3 questions due for review" },
        ]
    }

    function test_bannerShowsTheDueCount(data) {
        for (const [subject, outcomes] of data.answers)
            answer(subject, outcomes)
        const f = openHome()
        const banner = child(f, "reviewDueBanner")
        const heading = child(f, "availableSubjects")
        const subjectsWithoutBanner = heading.mapToItem(f.home, 0, 0).y
        verify(!banner.visible, "nothing is due on the day of the answers")

        // A new day is looked at while the screen shows, as at midnight.
        ReviewControl.passDays(data.days)
        compare(ReviewService.dueText, data.text)
        compare(banner.visible, data.text !== "")
        if (data.text === "") {
            compare(heading.mapToItem(f.home, 0, 0).y, subjectsWithoutBanner, "the hidden banner takes no room")
            return
        }
        compare(child(f, "dueText").text, data.text)
        compare(banner.Accessible.name, data.text)
        const start = child(f, "startReviewButton")
        compare(start.Accessible.name, "Start Review")
        tryVerify(() => heading.mapToItem(f.home, 0, 0).y >= banner.mapToItem(f.home, 0, banner.height).y,
                  1000, "the subjects' heading is below the banner")
    }

    // Every way of pressing Start Review pushes one review of exactly the due
    // questions, each saying which subject it comes from.
    function test_startReviewPlaysTheDueQuestions_data() {
        return [
            { tag: "click", how: "click" },
            { tag: "double click", how: "doubleClick" },
            { tag: "Shift+Tab, then Enter", how: "keys", key: Qt.Key_Return },
            { tag: "Shift+Tab, then Space", how: "keys", key: Qt.Key_Space },
            { tag: "R", how: "r" },
            { tag: "screen reader", how: "accessible" },
        ]
    }

    function test_startReviewPlaysTheDueQuestions(data) {
        answer("Physics", ["wrong", "right", "skipped"])
        ReviewControl.passDays(1)
        const f = openHome()
        const start = child(f, "startReviewButton")
        tryVerify(() => start.visible)

        if (data.how === "click") {
            mouseClick(start)
        } else if (data.how === "doubleClick") {
            mouseDoubleClickSequence(start)
        } else if (data.how === "keys") {
            // The button is the one before the grid in the Tab chain.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            tryVerify(() => start.activeFocus, 1000, "Shift+Tab from the grid reaches Start Review")
            keyClick(data.key)
        } else if (data.how === "r") {
            keyClick(Qt.Key_R)
        } else {
            start.Accessible.pressAction()
        }
        tryVerify(() => !f.stack.busy && f.stack.depth === 2, 5000, "the review is pushed")
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        compare(f.stack.depth, 2, "one review, not two")

        const screen = f.stack.currentItem
        verify(screen.dueReview)
        const quiz = screen.quiz
        tryVerify(() => quiz.isReview)
        compare(quiz.questionCount, 2, "the two missed questions, not the right one")
        compare(quiz.questionSubject, "Physics")
        const from = findChild(screen, "questionSubject")
        verify(from.visible)
        compare(from.text, "From Physics")
        compare(from.Accessible.name, "From Physics")
        tryVerify(() => screen.activeFocus, 5000, "the review has the keys")
    }

    // R starts nothing while nothing is due, and nothing from a screen above.
    function test_rStartsNothingWhenNothingIsDue() {
        answer("Physics", ["wrong"])
        const f = openHome()
        keyClick(Qt.Key_R)
        wait(50)
        compare(f.stack.depth, 1)

        ReviewControl.passDays(1)
        verify(f.stack.push(plainHome, { objectName: "above" }))
        tryVerify(() => !f.stack.busy && f.stack.depth === 2)
        keyClick(Qt.Key_R)
        wait(50)
        compare(f.stack.depth, 2)
        compare(f.stack.currentItem.objectName, "above")
    }

    // ---- Review Mistakes in the result dialog

    function openQuiz(subject) {
        const win = createTemporaryObject(plainWindow, testCase)
        verify(win)
        const stack = findChild(win.contentItem, "screenStack")
        const screen = stack.push(quizComponent, { subject: subject, color: "#FF9800" }, StackView.Immediate)
        verify(screen)
        const restored = createTemporaryObject(spyComponent, testCase, { target: screen.quiz, signalName: "restored" })
        restored.wait()
        screen.quiz.restart()
        activate(win)
        tryVerify(() => screen.activeFocus, 5000, "the quiz screen has the focus")
        return { win: win, stack: stack, screen: screen, quiz: screen.quiz }
    }

    // Right at the first try, so that only the questions meant are missed.
    function answerRight(quiz) {
        const right = ReviewControl.rightAnswer(quiz.subject, quiz.questionText)
        verify(right !== "", "the right answer of \"" + quiz.questionText + "\" is found")
        quiz.checkAnswer(right)
        compare(quiz.answerState, QuizScreenState.AnswerState.AnsweredRight)
    }

    // The texts of a row's labels, in order.
    function labelTexts(row) {
        const texts = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].text !== undefined)
                texts.push(row.children[i].text)
        }
        return texts
    }

    // Plays a whole quiz: the questions at `missed` (indices in play order) are
    // skipped, every other one answered right. Returns the texts skipped.
    function playMissing(f, missed) {
        const texts = []
        while (!f.quiz.isFinished) {
            if (missed.includes(f.quiz.currentQuestionIndex))
                texts.push(f.quiz.questionText)
            else
                answerRight(f.quiz)
            f.quiz.nextQuestion()
        }
        return texts
    }

    function test_reviewMistakesButton_data() {
        return [
            { tag: "nothing missed: no button", missed: [], how: "" },
            { tag: "click", missed: [0, 4], how: "click" },
            { tag: "double click", missed: [0, 4], how: "doubleClick" },
            { tag: "Tab to it, then Enter", missed: [2], how: "keys" },
            { tag: "screen reader", missed: [1, 2, 3], how: "accessible" },
        ]
    }

    function test_reviewMistakesButton(data) {
        const f = openQuiz("Physics")
        const played = f.quiz.questionCount
        const texts = playMissing(f, data.missed)
        const dialog = child(f, "resultDialog")
        tryCompare(dialog, "opened", true)
        const button = findChild(dialog.contentItem, "reviewMistakesButton")
        verify(button)
        compare(button.visible, data.missed.length > 0)
        if (!button.visible) {
            mouseClick(findChild(dialog.footer, "doneButton"))
            tryCompare(f.stack, "depth", 1)
            return
        }
        compare(button.Accessible.name, "Review Mistakes")

        if (data.how === "click") {
            mouseClick(button)
        } else if (data.how === "doubleClick") {
            mouseDoubleClickSequence(button)
        } else if (data.how === "keys") {
            for (let i = 0; i < 4 && !button.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(button.activeFocus, "Tab reaches Review Mistakes")
            keyClick(Qt.Key_Return)
        } else {
            button.Accessible.pressAction()
        }
        tryCompare(dialog, "visible", false)
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        // The same screen plays the missed questions, once.
        compare(f.stack.depth, 2)
        verify(f.quiz.isReview)
        verify(!f.quiz.isFinished, "the review is not taken as finished by a second click")
        compare(f.quiz.currentQuestionIndex, 0)
        compare(f.quiz.questionCount, data.missed.length)
        tryVerify(() => f.screen.activeFocus, 5000, "the screen has its keys back")
        const reviewed = []
        while (!f.quiz.isFinished) {
            reviewed.push(f.quiz.questionText)
            f.quiz.nextQuestion()
        }
        compare(reviewed.slice().sort(), texts.slice().sort())
        verify(played > data.missed.length)
    }

    // ---- The progress screen's card

    function clearRecord() {
        const state = createTemporaryObject(progressStateComponent, testCase)
        const cleared = createTemporaryObject(spyComponent, testCase, { target: state, signalName: "cleared" })
        state.clear()
        cleared.wait()
    }

    // One finished quiz in the record: the first question right, the rest skipped.
    function recordAttempt(subject) {
        const quiz = createTemporaryObject(quizStateComponent, testCase, { subject: subject })
        const restored = createTemporaryObject(spyComponent, testCase, { target: quiz, signalName: "restored" })
        restored.wait()
        quiz.restart()
        answerRight(quiz)
        while (!quiz.isFinished)
            quiz.nextQuestion()
    }

    function openProgress() {
        const win = createTemporaryObject(plainWindow, testCase)
        verify(win)
        const stack = findChild(win.contentItem, "screenStack")
        const screen = stack.push(progressComponent)
        verify(screen)
        tryVerify(() => !stack.busy)
        activate(win)
        tryVerify(() => screen.activeFocus, 5000, "the screen has the focus")
        tryVerify(() => !screen.progress.summaryLoading && !screen.progress.attemptsLoading)
        return { win: win, stack: stack, screen: screen, page: findChild(screen, "progressPage") }
    }

    function rowNamed(f, prefix, subject) {
        for (let index = 0; ; ++index) {
            const row = findChild(f.screen, prefix + index)
            if (!row)
                return null
            if (row.Accessible.name.startsWith(subject + ":"))
                return row
        }
    }

    function test_cardHiddenWithoutHistory() {
        const f = openProgress()
        verify(!child(f, "reviewCard").visible)
        verify(!child(f, "clearReviewButton").visible)
    }

    // Per subject: known (right at the first try, still recalled today),
    // learning (none here: nothing was answered today), due (missed yesterday)
    // and never answered, each row one sentence.
    function test_cardFigures_data() {
        return [
            { tag: "Physics, answered", subject: "Physics", known: 1, due: 2, answered: 3,
              shown: "1 known · 0 learning · 2 due · %1 new" },
            { tag: "Biology, answered", subject: "Biology", known: 0, due: 1, answered: 1,
              shown: "0 known · 0 learning · 1 due · %1 new" },
            { tag: "Chemistry, never answered", subject: "Chemistry", known: 0, due: 0, answered: 0,
              shown: "0 known · 0 learning · 0 due · %1 new" },
        ]
    }

    function test_cardFigures(data) {
        answer("Physics", ["wrong", "right", "revealed"])
        answer("Biology", ["skipped"])
        ReviewControl.passDays(1)
        const f = openProgress()
        const card = child(f, "reviewCard")
        verify(card.visible)
        verify(child(f, "clearReviewButton").visible)
        const row = rowNamed(f, "reviewSubject", data.subject)
        verify(row, data.subject + " has a row")
        const never = ReviewControl.questionCount(data.subject) - data.answered
        verify(never > 0)
        compare(row.Accessible.role, Accessible.StaticText)
        compare(row.Accessible.name, "%1: %2 known, 0 learning, %3 due, %4 never answered"
                .arg(data.subject).arg(data.known).arg(data.due).arg(never))
        const labels = labelTexts(row)
        compare(labels, [data.subject, data.shown.arg(never)])
    }

    // The five questions missed most often, the most missed first, with their subject.
    function test_cardMostMissed() {
        answer("Physics", ["wrong", "skipped", "revealed", "wrong"])
        answer("Biology", ["wrong", "wrong"])
        ReviewControl.passDays(1)
        answer("Physics", ["wrong"])
        const f = openProgress()
        const rows = []
        for (let index = 0; findChild(f.screen, "mostMissed" + index); ++index)
            rows.push(findChild(f.screen, "mostMissed" + index))
        compare(rows.length, 5, "six missed, five shown")
        for (const [index, row] of rows.entries()) {
            const labels = labelTexts(row)
            const question = labels[0]
            verify(question.length > 0)
            const subject = labels[1].split(" · ")[0]
            verify(["Physics", "Biology"].includes(subject), labels[1])
            const misses = index === 0 ? "Missed 2 times" : "Missed once"
            compare(labels[1], subject + " · " + misses)
            compare(row.Accessible.role, Accessible.StaticText)
            compare(row.Accessible.name, misses + ", " + subject + ": " + question)
        }
        verify(rows[0].Accessible.name.startsWith("Missed 2 times, Physics: "))
        verifyRowsStacked(rows)

        // Rebuilt while on show (a new answer, a new day): the rows and their
        // lines are laid out again, none over another.
        answer("Biology", ["wrong", "wrong", "wrong"])
        ReviewControl.passDays(1)
        answer("Physics", ["wrong", "wrong"])
        const rebuilt = []
        for (let index = 0; findChild(f.screen, "mostMissed" + index); ++index)
            rebuilt.push(findChild(f.screen, "mostMissed" + index))
        compare(rebuilt.length, 5)
        verify(rebuilt[0].Accessible.name.startsWith("Missed 3 times, Physics: "), rebuilt[0].Accessible.name)
        verifyRowsStacked(rebuilt)
    }

    // Each row's question above its subject line, each row below the one before.
    function verifyRowsStacked(rows) {
        waitForRendering(rows[0])
        let bottom = -1
        for (const row of rows) {
            const lines = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].text !== undefined)
                    lines.push(row.children[i])
            }
            compare(lines.length, 2)
            const top = row.mapToItem(null, 0, 0).y
            verify(top >= bottom, "a row starts below the one before: " + top + " < " + bottom)
            const question = lines[0].mapToItem(null, 0, 0).y
            const subject = lines[1].mapToItem(null, 0, 0).y
            verify(lines[0].height > 0 && lines[1].height > 0)
            verify(subject >= question + lines[0].height - 0.5,
                   "\"" + lines[1].text + "\" is below its question: " + subject + " < " + (question + lines[0].height))
            bottom = Math.max(top + row.height, subject + lines[1].height) - 0.5
            verify(row.height >= lines[0].height + lines[1].height, "the row holds both lines")
        }
    }

    function test_clearReviewHistory_data() {
        return [
            { tag: "Cancel", answer: "cancel", clears: false },
            { tag: "outside", answer: "outside", clears: false },
            { tag: "Escape", answer: "escape", clears: false },
            { tag: "Clear", answer: "clear", clears: true },
            { tag: "Clear by keys", answer: "keys", clears: true },
        ]
    }

    function test_clearReviewHistory(data) {
        clearRecord()
        recordAttempt("Biology")
        answer("Physics", ["wrong"])
        const f = openProgress()
        tryCompare(f.page, "count", 1)
        const card = child(f, "reviewCard")
        verify(card.visible)

        const clearButton = child(f, "clearReviewButton")
        compare(clearButton.Accessible.name, "Clear Review History")
        mouseClick(clearButton)
        const dialog = child(f, "clearReviewDialog")
        tryVerify(() => dialog.opened)
        verify(ReviewService.hasHistory, "nothing is cleared before the answer")
        compare(dialog.title, "Clear Review History")
        const message = child(f, "clearReviewMessage")
        compare(message.Accessible.name, message.text)
        verify(message.text.includes("Your quiz results stay."))
        const cancel = child(f, "cancelReviewClearButton")
        const confirm = child(f, "confirmReviewClearButton")
        compare(cancel.Accessible.name, "Cancel")
        compare(confirm.Accessible.name, "Clear")

        const notice = child(f, "notice")
        if (data.answer === "cancel") {
            mouseClick(cancel)
        } else if (data.answer === "outside") {
            mouseClick(f.win.contentItem, 5, f.win.height - 5)
        } else if (data.answer === "escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.answer === "clear") {
            mouseClick(confirm)
        } else {
            for (let i = 0; i < 4 && !confirm.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(confirm.activeFocus, "Tab reaches Clear")
            keyClick(Qt.Key_Space)
        }
        tryVerify(() => !dialog.visible)

        compare(ReviewService.hasHistory, !data.clears)
        compare(card.visible, !data.clears)
        compare(clearButton.visible, !data.clears)
        if (data.clears) {
            tryVerify(() => notice.visible)
            compare(notice.Accessible.name, "Review history cleared")
        } else {
            wait(100)
            verify(!notice.visible)
        }
        // The quiz results stay either way, and Escape closed only the dialog.
        compare(f.page.count, 1)
        compare(f.stack.depth, 2)
        tryVerify(() => f.screen.activeFocus)
    }
}
