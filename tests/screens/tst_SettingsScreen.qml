// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The settings screen's keys, names and scrolling; its rules are tst_settings_screen's.
TestCase {
    id: testCase
    name: "SettingsScreen"
    width: 480
    height: 560
    visible: true
    when: windowShown

    Component {
        id: fixture
        StackView {
            width: testCase.width
            height: testCase.height
            initialItem: Item { objectName: "below" }
        }
    }
    Component {
        id: settingsScreen
        SettingsScreen {}
    }

    SignalSpy {
        id: themeLoaded
        target: ThemeService
        signalName: "changed"
    }

    property var stack: null
    property var screen: null

    function initTestCase() {
        if (themeLoaded.count === 0)
            themeLoaded.wait()
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
        stack = createTemporaryObject(fixture, testCase)
        stack.forceActiveFocus()
        stack.push(settingsScreen)
        tryVerify(() => !stack.busy && stack.currentItem.objectName === "settingsScreen")
        screen = stack.currentItem
    }

    function cleanup() {
        AccessibilitySettings.highContrast = false
        AccessibilitySettings.textSize = 100
        AccessibilitySettings.reduceMotionSetting = false
        AccessibilitySettings.setDesktopReducedMotion(false)
        if (ThemeService.isDarkMode) {
            ThemeService.toggleTheme()
            tryCompare(ThemeService, "isDarkMode", false)
        }
    }

    function control(name) {
        const found = findChild(screen, name)
        verify(found, name)
        return found
    }

    function test_tabGoesThroughTheSettings() {
        const order = ["lightChoice", "darkChoice", "highContrastSwitch", "textSizeSlider", "reduceMotionSwitch"]
        tryVerify(() => control(order[0]).activeFocus)
        for (let i = 1; i < order.length; ++i) {
            keyClick(Qt.Key_Tab)
            verify(control(order[i]).activeFocus, order[i] + " has the keys")
        }
        for (let i = order.length - 2; i >= 0; --i) {
            keyClick(Qt.Key_Backtab)
            verify(control(order[i]).activeFocus, order[i] + " has the keys back")
        }
    }

    function test_keysChangeASetting_data() {
        return [
            { tag: "Space on high contrast", control: "highContrastSwitch", key: Qt.Key_Space,
              read: () => AccessibilitySettings.highContrast, expected: true },
            { tag: "Enter on high contrast", control: "highContrastSwitch", key: Qt.Key_Return,
              read: () => AccessibilitySettings.highContrast, expected: true },
            { tag: "Enter on reduce motion", control: "reduceMotionSwitch", key: Qt.Key_Enter,
              read: () => AccessibilitySettings.reduceMotionSetting, expected: true },
            { tag: "Right on the text size", control: "textSizeSlider", key: Qt.Key_Right,
              read: () => AccessibilitySettings.textSize, expected: 125 },
            { tag: "Left at the smallest text", control: "textSizeSlider", key: Qt.Key_Left,
              read: () => AccessibilitySettings.textSize, expected: 100 },
            { tag: "Space on Dark", control: "darkChoice", key: Qt.Key_Space,
              read: () => ThemeService.isDarkMode, expected: true },
            { tag: "Enter on Dark", control: "darkChoice", key: Qt.Key_Return,
              read: () => ThemeService.isDarkMode, expected: true },
        ]
    }

    function test_keysChangeASetting(data) {
        control(data.control).forceActiveFocus()
        keyClick(data.key)
        tryVerify(() => data.read() === data.expected, 2000, "the setting changed")
    }

    function test_theScreenFollowsTheSettings() {
        AccessibilitySettings.textSize = 175
        compare(control("textSizeSlider").value, 3)
        compare(control("textSizeValue").text, "175 %")
        AccessibilitySettings.highContrast = true
        verify(control("highContrastSwitch").checked)
        ThemeService.toggleTheme()
        tryVerify(() => control("darkChoice").checked)
        verify(!control("lightChoice").checked)
    }

    function test_escapeGoesBack() {
        keyClick(Qt.Key_Escape)
        tryVerify(() => !stack.busy)
        compare(stack.currentItem.objectName, "below")
    }

    function test_everyControlHasAName_data() {
        return [
            { tag: "Light", control: "lightChoice", name: "Light" },
            { tag: "Dark", control: "darkChoice", name: "Dark" },
            { tag: "high contrast", control: "highContrastSwitch", name: "High contrast" },
            { tag: "text size", control: "textSizeSlider", name: "Text size" },
            { tag: "reduce motion", control: "reduceMotionSwitch", name: "Reduce motion" },
            { tag: "back", control: "backButton", name: "Back" },
        ]
    }

    function test_everyControlHasAName(data) {
        compare(QuickProbe.accessible(control(data.control)).name, data.name)
    }

    function test_theDesktopsWishIsSaid() {
        const note = control("reduceMotionNote")
        const toggle = control("reduceMotionSwitch")
        verify(!note.visible)
        AccessibilitySettings.setDesktopReducedMotion(true)
        verify(note.visible)
        compare(note.text, "On because your desktop asks for reduced motion")
        verify(toggle.checked)
        verify(!toggle.enabled)
        compare(QuickProbe.accessible(toggle).description, "On because your desktop asks for reduced motion")
    }

    // At the largest text in the smallest window the page scrolls to the
    // setting with the keys, and no text runs out of the page's width.
    function test_largestTextScrollsToTheKeys() {
        AccessibilitySettings.textSize = 200
        const page = control("settingsPage")
        verify(page.contentHeight > page.height, "the page is taller than the window")
        control("reduceMotionSwitch").forceActiveFocus()
        const toggle = control("reduceMotionSwitch")
        tryVerify(() => {
            const top = toggle.mapToItem(page, 0, 0).y
            return top >= 0 && top + toggle.height <= page.height
        }, 1000, "the switch is in view")
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        const light = control("lightChoice")
        verify(light.activeFocus)
        tryVerify(() => light.mapToItem(page, 0, 0).y >= 0, 1000, "the first choice is in view again")
        for (const name of ["lightChoice", "darkChoice", "highContrastSwitch", "reduceMotionSwitch"]) {
            const item = control(name)
            verify(item.mapToItem(page, item.width, 0).x <= page.width, name + " fits the width")
        }
    }

    function test_bothThemesDrawTheScreen_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    function test_bothThemesDrawTheScreen(data) {
        if (ThemeService.isDarkMode !== data.dark) {
            ThemeService.toggleTheme()
            tryCompare(ThemeService, "isDarkMode", data.dark)
        }
        // The bar and the headings follow the theme once its colours have passed.
        tryVerify(() => Qt.colorEqual(screen.barColor, ThemeService.currentTheme.surface), 2000)
        const heading = findChild(screen, "themeHeading")
        verify(heading)
        tryVerify(() => Qt.colorEqual(heading.color, ThemeService.currentTheme.primary), 2000)
    }
}
