// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// What the window says when results cannot be saved: one notice per reason, and
// a question before it closes with results that exist only in memory.
TestCase {
    id: testCase
    name: "UnsavedResults"
    when: windowShown

    Component {
        id: homeScreen
        HomeScreen {}
    }

    Component {
        id: appWindow
        Main {
            width: 480
            height: 560
            firstScreen: homeScreen
        }
    }

    property var window: null

    SignalSpy {
        id: themeLoaded
        target: ThemeService
        signalName: "changed"
    }

    SignalSpy {
        id: closed
        signalName: "closing"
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
        tryVerify(() => window.contentItem && findChild(window.contentItem, "screenStack").currentItem)
        closed.target = window
        closed.clear()
    }

    function cleanup() {
        StoreControl.allowSaves()
        SaveStatus.retry()
        tryVerify(() => !SaveStatus.unsavedChanges && SaveStatus.problem === "")
        if (ThemeService.isDarkMode) {
            ThemeService.toggleTheme()
            tryVerify(() => !ThemeService.isDarkMode)
        }
    }

    function notice() {
        return findChild(window.contentItem, "notice")
    }

    // A change that cannot be saved: the theme choice, written at once.
    function failASave(reason) {
        StoreControl.refuseSaves(reason)
        ignoreWarning(new RegExp("Saving the theme choice failed: " + reason))
        ThemeService.toggleTheme()
        tryVerify(() => SaveStatus.problem === reason && SaveStatus.unsavedChanges)
    }

    function test_problemIsToldOnceByANotice() {
        failASave("the disk is full")
        const shown = notice()
        tryVerify(() => shown.visible)
        compare(shown.Accessible.name,
                "Results cannot be saved: the disk is full. They are kept until Brevia closes and saved as soon as that works.")
        verify(shown.Accessible.role === Accessible.AlertMessage)
        tryVerify(() => !shown.visible, 12000)

        // The same reason again is not told again.
        ignoreWarning(/Saving the theme choice failed/)
        ThemeService.toggleTheme()
        wait(300)
        verify(!shown.visible)
    }

    function test_closingWithUnsavedResultsAsksFirst_data() {
        return [
            { tag: "close anyway", button: "closeAnywayButton", closes: true },
            { tag: "keep open", button: "keepOpenButton", closes: false },
        ]
    }

    function test_closingWithUnsavedResultsAsksFirst(data) {
        failASave("another Brevia uses the same data")
        window.close()
        const dialog = findChild(window, "unsavedResultsDialog")
        verify(dialog)
        tryVerify(() => dialog.opened)
        verify(window.visible)
        const message = findChild(dialog.contentItem, "unsavedMessage") || findChild(dialog, "unsavedMessage")
        verify(message.text.indexOf("another Brevia uses the same data") >= 0, message.text)
        const button = findChild(dialog.footer, data.button)
        verify(button)
        compare(button.Accessible.name, button.text)
        mouseClick(button)
        tryVerify(() => !dialog.visible)
        tryCompare(window, "visible", !data.closes)
    }

    function test_savedResultsCloseAtOnce() {
        window.close()
        tryCompare(window, "visible", false)
    }
}
