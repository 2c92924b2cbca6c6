// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The window's first screen: its look, its fade, and its one hand-over to the
// home screen after three seconds, which input does not hurry.
TestCase {
    id: testCase
    name: "SplashScreen"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: windowComponent
        Main {
            width: 800
            height: 700
        }
    }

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
    }

    function cleanup() {
        if (ThemeService.isDarkMode) {
            ThemeService.toggleTheme()
            tryCompare(ThemeService, "isDarkMode", false)
        }
    }

    function openWindow() {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        // The shell comes after the splash's first frame, built in slices, and
        // its stack takes the splash over.
        tryVerify(() => findChild(win.contentItem, "windowShell").status === Loader.Ready, 5000,
                  "the window's shell is built")
        const stack = findChild(win.contentItem, "screenStack")
        compare(stack.depth, 1)
        compare(stack.currentItem.objectName, "splashScreen")
        return { win: win, stack: stack, splash: stack.currentItem }
    }

    function test_look() {
        const f = openWindow()
        compare(f.splash.color, Qt.color("#2196F3"))
        compare(f.splash.width, f.win.width)
        compare(f.splash.height, f.stack.height)

        const title = findChild(f.splash, "splashTitle")
        compare(title.text, "Brevia")
        compare(title.color, Qt.color("#FFFFFF"))
        compare(title.font.pixelSize, 40)
        compare(title.font.weight, Font.Bold)
        compare(title.font.letterSpacing, 2)
        const credit = findChild(f.splash, "splashCredit")
        compare(credit.text, "Developed and Designed by Tamberlo")
        compare(credit.color, Qt.color("#CCFFFFFF"))
        compare(credit.font.pixelSize, 16)
        compare(credit.font.letterSpacing, 1)

        // The column is centred in the window.
        const content = f.splash.content
        fuzzyCompare(content.x + content.width / 2, f.splash.width / 2, 1)
        fuzzyCompare(content.y + content.height / 2, f.splash.height / 2, 1)
    }

    // Linearly over two seconds on the monotonic clock; slowed frames are
    // tested in C++ (tst_splash_screen), where the animation clock can stall.
    function test_fadesInLinearlyOverTwoSeconds() {
        const f = openWindow()
        const fade = f.splash.fade
        compare(fade.duration, 2000)
        verify(fade.running)
        compare(f.splash.content.opacity, fade.value)
        verify(f.splash.content.opacity < 0.5)
        tryCompare(f.splash.content, "opacity", 1, 4000)
        verify(!fade.running)
    }

    function test_darkThemeKeepsTheBlue() {
        const f = openWindow()
        ThemeService.toggleTheme()
        tryVerify(() => f.win.dark)
        compare(f.splash.color, Qt.color("#2196F3"))
    }

    function test_handsOverOnceAndIgnoresInput() {
        const f = openWindow()
        const splash = f.splash
        mouseClick(splash)
        mouseClick(splash, 10, 10, Qt.RightButton)
        f.win.requestActivate()
        tryVerify(() => f.win.active)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        compare(f.stack.currentItem, splash)
        compare(f.stack.depth, 1)

        tryVerify(() => f.stack.currentItem.objectName === "homeScreen", splash.handOverDelay + 2000)
        tryVerify(() => !f.stack.busy)
        const home = f.stack.currentItem
        compare(f.stack.depth, 1)
        // Nothing follows later: the home screen stays, alone on the stack.
        wait(500)
        compare(f.stack.currentItem, home)
        compare(f.stack.depth, 1)
    }

    // Before the home screen is built, its types and those of the screens it
    // opens are loaded step by step; every listed file loads.
    function test_loadsTheHomeScreensTypesAhead() {
        const f = openWindow()
        const splash = f.splash
        tryVerify(() => splash.typeStep === splash.typeSteps.length, splash.handOverDelay)
        let files = 0
        for (const step of splash.typeSteps)
            files += step.length
        compare(splash.loadedTypes.length, files)
        for (let i = 0; i < splash.loadedTypes.length; ++i)
            compare(splash.loadedTypes[i].status, Component.Ready, splash.loadedTypes[i].url)
        // The build starts at the step after the last one.
        tryVerify(() => splash.homeIncubator !== null, 1000, "the home screen is being built")
        compare(f.stack.currentItem, splash)
    }

    // The home screen is built while the splash shows; once handed over it is
    // the stack's like any screen: it fills the window through every resize, and
    // its grid's entrance starts only then.
    function test_homeBuiltEarlyFollowsTheWindow() {
        const f = openWindow()
        f.win.width = 700
        tryVerify(() => f.stack.currentItem.objectName === "homeScreen", f.splash.handOverDelay + 2000)
        const home = f.stack.currentItem
        const courses = home.courses
        verify(courses.screenState.entranceProgress < 0.5, "the entrance plays after the hand-over")
        tryVerify(() => !f.stack.busy)
        compare(home.width, 700)
        f.win.width = 900
        f.win.height = 650
        tryCompare(home, "width", 900)
        tryCompare(home, "height", f.stack.height)
        tryCompare(courses.screenState, "entranceProgress", 1, 3000)
    }
}
