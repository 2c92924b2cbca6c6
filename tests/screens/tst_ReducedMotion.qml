// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// With reduced motion, by the setting or by the desktop's wish, nothing moves
// anywhere: the splash stands still and still hands over at 3 s, the grid is
// whole at once, screens, the drawer and dialogs change at once, the theme's
// colours switch without passing, the progress screen's spinner is a still
// glyph. Walked through the real window, looking for whatever runs.
TestCase {
    id: testCase
    name: "ReducedMotion"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: appWindow
        Main {
            width: 1024
            height: 720
        }
    }

    property var window: null
    property color colorProbe

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function cleanup() {
        AccessibilitySettings.reduceMotionSetting = false
        AccessibilitySettings.setDesktopReducedMotion(false)
        if (ThemeService.isDarkMode)
            ThemeService.toggleTheme()
        tryCompare(ThemeService, "isDarkMode", false)
    }

    function stack() {
        return findChild(window.contentItem, "screenStack")
    }

    function rgb(colour) {
        testCase.colorProbe = colour
        const c = testCase.colorProbe
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255)].join()
    }

    // Looks for anything that moves, over a while.
    function stillFor(what, milliseconds) {
        const began = Date.now()
        do {
            const moving = QuickProbe.moving(window)
            compare(moving, [], what + ": " + moving.join("; "))
            wait(10)
        } while (Date.now() - began < milliseconds)
    }

    function test_nothingMoves_data() {
        return [
            { tag: "the setting", desktop: false },
            { tag: "the desktop", desktop: true },
        ]
    }

    function test_nothingMoves(data) {
        if (data.desktop)
            AccessibilitySettings.setDesktopReducedMotion(true)
        else
            AccessibilitySettings.reduceMotionSetting = true
        verify(AccessibilitySettings.reduceMotion)

        const began = Date.now()
        window = createTemporaryObject(appWindow, testCase)
        verify(window)
        tryVerify(() => stack() && stack().currentItem && stack().currentItem.objectName === "splashScreen")
        const splash = stack().currentItem
        compare(splash.content.opacity, 1)
        stillFor("the splash", 400)

        // The hand-over keeps its time, and the grid is whole at once.
        tryVerify(() => stack().currentItem.objectName === "homeScreen", 6000)
        verify(Date.now() - began >= 2900, "handed over after " + (Date.now() - began) + " ms")
        const home = stack().currentItem
        verify(!stack().busy)
        compare(home.courses.screenState.entranceProgress, 1)
        stillFor("the courses", 300)

        // The drawer is open at once.
        mouseClick(findChild(home, "menuButton"))
        compare(home.drawer.position, 1)
        stillFor("the drawer", 200)

        // The theme switches without passing through the colours between.
        const before = rgb(WindowColors.background)
        ThemeService.toggleTheme()
        tryCompare(window, "dark", true)
        compare(rgb(WindowColors.background), rgb(ThemeService.currentTheme.background))
        compare(rgb(WindowColors.textOnBackground), rgb(ThemeService.currentTheme.onBackground))
        verify(before !== rgb(WindowColors.background), "the page changed colour")
        stillFor("the theme", 200)

        // Screens come and go at once.
        mouseClick(findChild(home.drawer.contentItem, "settingsItem"))
        verify(!stack().busy)
        compare(stack().currentItem.objectName, "settingsScreen")
        compare(home.drawer.position, 0)
        stillFor("the settings", 200)
        keyClick(Qt.Key_Escape)
        verify(!stack().busy)
        compare(stack().currentItem, home)

        home.openProgress()
        verify(!stack().busy)
        stillFor("the progress screen", 300)
        stack().pop()

        home.openQuiz("Physics", "#FF9800")
        verify(!stack().busy)
        const quiz = stack().currentItem
        compare(quiz.objectName, "quizScreen")
        quiz.askToQuit()
        const dialog = findChild(window.contentItem, "quitDialog") || findChild(quiz, "quitDialog")
        verify(dialog.opened)
        stillFor("the quit dialog", 200)
        dialog.close()
        verify(!dialog.visible)
    }

    // A scroll bar shows and hides at once, after the style's pause, where
    // the style fades it.
    Component {
        id: scrolledList
        ListView {
            width: 200
            height: 100
            model: 50
            delegate: Text { text: index }
            ScrollBar.vertical: AppScrollBar {}
        }
    }

    function test_scrollBarShowsAndHidesAtOnce() {
        AccessibilitySettings.reduceMotionSetting = true
        const list = createTemporaryObject(scrolledList, testCase)
        const bar = list.ScrollBar.vertical
        verify(bar.size < 1)
        compare(bar.contentItem.opacity, 0)
        bar.active = true
        compare(bar.contentItem.opacity, 1)
        compare(QuickProbe.moving(list), [])
        bar.active = false
        compare(bar.contentItem.opacity, 1, "held a while, as the style holds it")
        compare(QuickProbe.moving(list), [])
        tryCompare(bar.contentItem, "opacity", 0, 5000)
        compare(QuickProbe.moving(list), [])

        // Without the setting the style's fade runs, and the probe sees it.
        AccessibilitySettings.reduceMotionSetting = false
        bar.active = true
        verify(QuickProbe.moving(list).length > 0, "the bar fades in")
        tryCompare(bar.contentItem, "opacity", 1)
    }

    // The spinner stands in for itself as a still glyph.
    Component {
        id: spinner
        ProgressSpinner { width: 200 }
    }

    function test_spinnerIsStill() {
        AccessibilitySettings.reduceMotionSetting = true
        const item = createTemporaryObject(spinner, testCase)
        const glyph = findChild(item, "stillSpinner")
        verify(glyph.visible)
        compare(QuickProbe.moving(item), [])
        AccessibilitySettings.reduceMotionSetting = false
        verify(!glyph.visible)
        const busy = findChild(item, "busyIndicator")
        verify(busy.visible && busy.running, "the spinner turns again")
        verify(QuickProbe.moving(item).length > 0, "the probe sees it turn")
    }
}
