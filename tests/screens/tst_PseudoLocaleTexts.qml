// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// Run with LANGUAGE=en_XA (tests/CMakeLists.txt), the accented pseudo-locale, in
// which every translated text reads "[Šţåŕţ Ŕåñðöɱ Ǫûîž öñé ţŵö]". Every screen
// and dialog is walked, and every text shown and every screen-reader name must be
// of the catalogue: a run of three plain letters is English nobody translated.
// Content is exempt: subject names, set titles, questions and their options.
TestCase {
    id: testCase
    name: "PseudoLocaleTexts"
    when: windowShown

    readonly property url sixOptions: Qt.resolvedUrl("data/six-options.gift")
    // The built-in subjects and the set of data/six-options.gift: content, as
    // stored; and the file's format, a name.
    readonly property var contentNames: ["Mathematics", "Science", "Physics", "Chemistry", "Biology", "Computer",
        "History", "Geography", "Sanskrit", "Economics", "Political Science", "General Knowledge", "Spoken English",
        "Six Letters", "six-options.gift", "GIFT"]
    // Dates are written by the en_US locale, not by a catalogue ("Dec 14, 2026").
    readonly property var monthNames: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
        "Dec"]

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

    QuestionSetListModel {
        id: sets
        store: QuestionSets.store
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
    }

    function init() {
        // The window of the test before is destroyed later: gone before this
        // test's window animates, which would otherwise meet its animation
        // driver stopping (a warning from Qt).
        wait(0)
        failOnWarning(QuickProbe.failingWarning)
        ReviewControl.reset()
    }

    function cleanup() {
        while (sets.count > 0)
            compare(QuestionSets.removeSet(sets.data(sets.index(0, 0), Qt.UserRole + 1)), "")
        StoreControl.allowSaves()
        SaveStatus.retry()
        tryVerify(() => !SaveStatus.unsavedChanges && SaveStatus.problem === "")
    }

    function test_theCatalogueIsThePseudoLocale() {
        const window = createTemporaryObject(plainWindow, testCase)
        verify(window)
        verify(window.title.startsWith("[Ɓŕéṽîå"), window.title)
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
    }

    // ---- the walk

    // Every text an item tree shows (icons' ligatures aside) and every name it
    // gives screen readers, as {where, text}.
    function shownTexts(item, found) {
        if (!item || !item.visible || item.opacity === 0)
            return found
        const where = item.objectName || String(item)
        if (typeof item.text === "string" && item.text !== "" && !(item.font && item.font.family === "Material Icons"))
            found.push({ where: where, text: item.text })
        const name = item.Accessible.name
        if (typeof name === "string" && name !== "")
            found.push({ where: where + " (screen reader)", text: name })
        for (let i = 0; i < item.children.length; ++i)
            shownTexts(item.children[i], found)
        return found
    }

    // The first run of three plain letters left once the content is taken out.
    function untranslated(text, content) {
        let rest = text
        for (const exempt of content.concat(contentNames).sort((a, b) => b.length - a.length))
            rest = rest.split(exempt).join(" ")
        for (const month of monthNames)
            rest = rest.replace(new RegExp("\\b" + month + " \\d{1,2}, \\d{4}"), " ")
        const english = rest.match(/[A-Za-z]{3,}/)
        return english ? english[0] : ""
    }

    // The whole window, popups included: they live in the overlay beside the content.
    function verifyAllTranslated(window, content, what) {
        const texts = shownTexts(window.contentItem.parent, [])
        verify(texts.length > 0, what + " shows texts")
        for (const shown of texts) {
            const english = untranslated(shown.text, content || [])
            verify(english === "", what + ", " + shown.where + ": \"" + shown.text + "\" shows \"" + english + "\"")
        }
    }

    // ---- the screens

    function homeWindow() {
        const window = createTemporaryObject(appWindow, testCase)
        verify(window)
        const stack = findChild(window.contentItem, "screenStack")
        tryVerify(() => stack.currentItem && !stack.busy)
        window.requestActivate()
        tryVerify(() => window.active)
        return { window: window, stack: stack, home: stack.get(0) }
    }

    function openFromDrawer(f, itemName) {
        mouseClick(findChild(f.home, "menuButton"))
        tryVerify(() => f.home.drawer.opened)
        const item = findChild(f.home.drawer.contentItem, itemName)
        verify(item, itemName)
        mouseClick(item)
    }

    function test_coursesAndTheDrawer() {
        // A question due for review shows its banner; an imported set its card.
        verify(ReviewControl.answer("Physics", ["wrong"]))
        ReviewControl.passDays(1)
        const f = homeWindow()
        QuestionSets.openUrls([sixOptions])
        const importDialog = findChild(f.home, "importDialog")
        verify(importDialog)
        tryVerify(() => importDialog.opened)
        verifyAllTranslated(f.window, [], "the import dialog")
        mouseClick(findChild(importDialog.footer, "importButton"))
        tryVerify(() => !importDialog.visible && sets.count === 1)
        tryVerify(() => findChild(f.home, "reviewDueBanner").visible)
        verifyAllTranslated(f.window, [], "the courses")

        mouseClick(findChild(f.home, "menuButton"))
        tryVerify(() => f.home.drawer.opened)
        verifyAllTranslated(f.window, [], "the drawer")
    }

    function test_dialogsAndSettings_data() {
        return [
            { tag: "about", item: "aboutItem", shown: "aboutDialog" },
            { tag: "keyboard shortcuts", item: "shortcutsItem", shown: "keyboardShortcutsDialog" },
            { tag: "settings", item: "settingsItem", shown: "settingsScreen" },
        ]
    }

    function test_dialogsAndSettings(data) {
        const f = homeWindow()
        openFromDrawer(f, data.item)
        tryVerify(() => !f.home.drawer.visible)
        let shown = null
        tryVerify(() => (shown = findChild(f.home, data.shown) || findChild(f.window.contentItem, data.shown)) !== null
                  && shown.visible
                  && (shown.opened === undefined || shown.opened) && !f.stack.busy)
        // The folder of the test's data and the components' names and licences.
        const folder = findChild(shown, "dataFolder")
        verifyAllTranslated(f.window, folder ? [folder.text, "Qt", "RapidJSON", "Roboto", "Material Icons",
                                                "LGPL-3.0-only", "MIT", "Apache-2.0"] : [], data.tag)
        // Back home, so that the window goes with no screen moving.
        if (f.stack.depth > 1) {
            keyClick(Qt.Key_Escape)
            tryVerify(() => f.stack.depth === 1 && !f.stack.busy)
        }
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

    function questionContent(quiz) {
        return [quiz.questionText, quiz.explanation].concat(quiz.currentOptions).filter(text => text)
    }

    function test_quizAndItsDialogs() {
        const f = openQuiz("Physics")
        verifyAllTranslated(f.window, questionContent(f.quiz), "a question")
        f.quiz.showHint()
        verifyAllTranslated(f.window, questionContent(f.quiz), "an answer shown")

        mouseClick(findChild(f.screen, "quitButton"))
        const quit = findChild(f.screen, "quitDialog")
        tryVerify(() => quit.opened)
        verifyAllTranslated(f.window, questionContent(f.quiz), "the quit dialog")
        mouseClick(findChild(quit.footer, "cancelButton"))
        tryVerify(() => !quit.visible)

        while (!f.quiz.isFinished)
            f.quiz.nextQuestion()
        const result = findChild(f.screen, "resultDialog")
        tryVerify(() => result.opened)
        verifyAllTranslated(f.window, questionContent(f.quiz), "the result")
    }

    function test_progressAndItsDialogs() {
        verify(ReviewControl.answer("Physics", ["wrong", "right"]))
        const played = openQuiz("Physics")
        while (!played.quiz.isFinished)
            played.quiz.nextQuestion()
        const result = findChild(played.screen, "resultDialog")
        tryVerify(() => result.opened)
        mouseClick(findChild(result.footer, "doneButton"))
        tryVerify(() => played.stack.depth === 1 && !played.stack.busy)

        const window = played.window
        const screen = played.stack.push(progressComponent, {}, StackView.Immediate)
        verify(screen)
        tryVerify(() => findChild(screen, "attemptRow0") !== null && findChild(screen, "reviewCard").visible)
        // The questions missed most often are content.
        const missed = []
        for (let row = 0; findChild(screen, "mostMissed" + row); ++row)
            missed.push(findChild(screen, "mostMissed" + row).question)
        verifyAllTranslated(window, missed, "the progress")

        mouseClick(findChild(screen, "clearButton"))
        const clear = findChild(screen, "clearDialog")
        tryVerify(() => clear.opened)
        verifyAllTranslated(window, missed, "the clear progress dialog")
        mouseClick(findChild(clear.footer, "cancelButton"))
        tryVerify(() => !clear.visible)

        mouseClick(findChild(screen, "clearReviewButton"))
        const clearReview = findChild(screen, "clearReviewDialog")
        tryVerify(() => clearReview.opened)
        verifyAllTranslated(window, missed, "the clear review history dialog")
    }

    function test_unsavedResults() {
        const f = homeWindow()
        const reason = "[ţĥé ðîšķ îš ƒûļļ]"
        StoreControl.refuseSaves(reason)
        ignoreWarning(new RegExp("Saving the theme choice failed"))
        ThemeService.toggleTheme()
        tryVerify(() => SaveStatus.problem === reason && SaveStatus.unsavedChanges)
        tryVerify(() => findChild(f.window.contentItem, "notice").visible)
        verifyAllTranslated(f.window, [], "the notice")
        f.window.close()
        const dialog = findChild(f.window, "unsavedResultsDialog")
        verify(dialog)
        tryVerify(() => dialog.opened)
        verifyAllTranslated(f.window, [], "the unsaved results dialog")
        mouseClick(findChild(dialog.footer, "keepOpenButton"))
        tryVerify(() => !dialog.visible)
        ThemeService.toggleTheme()
    }
}
