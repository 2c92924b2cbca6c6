// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Brevia
import BreviaTest

// What the real window draws around its screens in both themes: the dim behind
// the drawer and the dialogs, the dialog and drawer surfaces, the tooltips, and
// the theme transition, sampled frame by frame while a dialog or the drawer is open.
TestCase {
    id: testCase
    name: "WindowLook"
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

    // The Material style's own values in each theme.
    Item {
        id: lightStyle
        Material.theme: Material.Light
    }
    Item {
        id: darkStyle
        Material.theme: Material.Dark
    }

    property var window: null
    // Turns a colour literal into a colour.
    property color colorProbe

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
        window = createTemporaryObject(appWindow, testCase)
        verify(window)
        tryVerify(() => stack().currentItem && !stack().busy)
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function cleanup() {
        AnimationClock.uninstall()
        setDark(false)
    }

    function stack() {
        return findChild(window.contentItem, "screenStack")
    }

    function home() {
        return stack().get(0)
    }

    function rgb(colour) {
        testCase.colorProbe = colour
        const c = testCase.colorProbe
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255)]
    }

    function settled() {
        return ["background", "surface", "textOnBackground"].every(
            role => rgb(window.colors[role]).join() === rgb(window.theme[role === "textOnBackground" ? "onBackground" : role]).join())
    }

    function setDark(dark) {
        if (ThemeService.isDarkMode !== dark) {
            ThemeService.toggleTheme()
            tryCompare(window, "dark", dark)
        }
        tryVerify(() => settled(), 3000, "the theme transition has ended")
        wait(50)
    }

    // The drawn colour at a point of the window, in 8-bit channels.
    function pixelAt(image, point) {
        return [image.red(point.x, point.y), image.green(point.x, point.y), image.blue(point.x, point.y)]
    }

    function pointIn(item, x, y) {
        const p = item.mapToItem(window.contentItem, x, y)
        return { x: Math.round(p.x), y: Math.round(p.y) }
    }

    function compareRgb(actual, expected, what, tolerance) {
        const e = rgb(expected)
        const ok = [0, 1, 2].every(i => Math.abs(actual[i] - e[i]) <= (tolerance || 1))
        verify(ok, what + ": drawn " + actual + ", expected " + e)
    }

    // A spot of bare page to the right of "Available Subjects", clear of the drawer.
    function pagePoint() {
        const heading = findChild(home().courses, "subjectGrid")
        const p = heading.mapToItem(window.contentItem, 0, 0)
        return { x: window.width - 12, y: Math.round(p.y) - 12 }
    }

    function openDrawer() {
        mouseClick(findChild(home(), "menuButton"))
        tryCompare(home().drawer, "position", 1)
        wait(200)  // the dim fades in
    }

    function openQuitDialog() {
        home().openQuiz("Physics", "#FF9800")
        tryVerify(() => !stack().busy && stack().currentItem.objectName === "quizScreen")
        const quiz = stack().currentItem
        const dialog = findChild(window.contentItem, "quitDialog") || findChild(quiz, "quitDialog")
        verify(dialog)
        quiz.askToQuit()
        tryCompare(dialog, "opened", true)
        wait(200)
        return dialog
    }

    function openClearDialog() {
        home().openProgress()
        tryVerify(() => !stack().busy && stack().currentItem.objectName === "progressScreen")
        const screen = stack().currentItem
        mouseClick(findChild(screen, "clearButton"))
        const dialog = findChild(screen, "clearDialog")
        tryCompare(dialog, "opened", true)
        wait(200)
        return dialog
    }

    // The Keyboard Shortcuts (F1) or About Brevia dialog, opened as the drawer does.
    function openHomeDialog(name) {
        const dialog = findChild(home(), name)
        verify(dialog, name)
        home().openDialog(dialog)
        tryCompare(dialog, "opened", true)
        wait(200)
        return dialog
    }

    function openDialogFor(which) {
        switch (which) {
        case "quit": return openQuitDialog()
        case "clear": return openClearDialog()
        case "shortcuts": return openHomeDialog("keyboardShortcutsDialog")
        case "about": return openHomeDialog("aboutDialog")
        }
        fail("no dialog " + which)
    }

    // A point on the surface of a dialog, left of its text.
    function dialogSurfacePoint(dialog) {
        return pointIn(dialog.background, 6, dialog.background.height / 2)
    }

    function test_dimAndSurfaces_data() {
        return [
            { tag: "light drawer", dark: false, open: "drawer" },
            { tag: "dark drawer", dark: true, open: "drawer" },
            { tag: "light quit dialog", dark: false, open: "quit" },
            { tag: "dark quit dialog", dark: true, open: "quit" },
            { tag: "light clear dialog", dark: false, open: "clear" },
            { tag: "dark clear dialog", dark: true, open: "clear" },
            { tag: "light shortcuts dialog", dark: false, open: "shortcuts" },
            { tag: "dark shortcuts dialog", dark: true, open: "shortcuts" },
            { tag: "light about dialog", dark: false, open: "about" },
            { tag: "dark about dialog", dark: true, open: "about" },
        ]
    }

    // The dim darkens the page in both themes; dialogs and the drawer keep the
    // style's own surface of the theme, apart from the page.
    function test_dimAndSurfaces(data) {
        setDark(data.dark)
        const style = data.dark ? darkStyle.Material : lightStyle.Material
        let surface
        let spot
        if (data.open === "drawer") {
            spot = pagePoint()
            const page = pixelAt(grabImage(window.contentItem), spot)
            compareRgb(page, window.theme.background, "the bare page")
            openDrawer()
            surface = pointIn(home().drawer.background, 12, home().drawer.height - 12)
            const image = grabImage(window.contentItem)
            const dimmed = pixelAt(image, spot)
            for (let i = 0; i < 3; ++i)
                verify(dimmed[i] < page[i] || (dimmed[i] === 0 && page[i] === 0),
                       "the dim darkens the page: " + page + " became " + dimmed)
            compareRgb(pixelAt(image, surface), style.dialogColor, "the drawer's surface")
        } else {
            const dialog = openDialogFor(data.open)
            spot = { x: window.width - 6, y: Math.round(window.height / 2) }
            const image = grabImage(window.contentItem)
            const dimmed = pixelAt(image, spot)
            const page = rgb(window.theme.background)
            for (let i = 0; i < 3; ++i)
                verify(dimmed[i] < page[i] || page[i] === 0, "the dim darkens the page: " + page + " became " + dimmed)
            compareRgb(pixelAt(image, dialogSurfacePoint(dialog)), style.dialogColor, "the dialog's surface")
            const title = dialog.header
            compareRgb(pixelAt(image, pointIn(title, 4, title.height / 2)), style.dialogColor, "the title's surface")
            const buttons = dialog.footer
            compareRgb(pixelAt(image, pointIn(buttons, 4, buttons.height / 2)), style.dialogColor, "the buttons' surface")
            if (data.dark)
                verify(rgb(style.dialogColor).join() !== rgb(window.theme.background).join(), "the dialog stands apart from the page")
        }
    }

    function toolTipOf(control) {
        return findChild(control, "toolTip") || control.ToolTip.toolTip
    }

    function test_toolTips_data() {
        const rows = []
        for (const dark of [false, true]) {
            const theme = dark ? "dark" : "light"
            rows.push({ tag: "Show Answer, " + theme, dark: dark, screen: "quiz", control: "showAnswerButton", text: "Show Answer" })
            rows.push({ tag: "Quit Quiz, " + theme, dark: dark, screen: "quiz", control: "quitButton", text: "Quit Quiz" })
            rows.push({ tag: "Clear Progress Data, " + theme, dark: dark, screen: "progress", control: "clearButton", text: "Clear Progress Data" })
        }
        return rows
    }

    // Tooltips read as written, on an opaque box, in the style's light-on-grey in
    // both themes: the page's text colour does not reach them.
    function test_toolTips(data) {
        setDark(data.dark)
        if (data.screen === "quiz")
            home().openQuiz("Physics", "#FF9800")
        else
            home().openProgress()
        tryVerify(() => !stack().busy && stack().depth === 2)
        const control = findChild(stack().currentItem, data.control)
        verify(control)
        mouseMove(control)
        const tip = toolTipOf(control)
        verify(tip)
        tryVerify(() => tip.opened, 3000, "the tooltip opens on hover")
        compare(tip.text, data.text)
        wait(600)  // fully faded in
        const image = grabImage(window.contentItem)
        compareRgb(pixelAt(image, pointIn(tip.background, 3, tip.background.height / 2)), lightStyle.Material.tooltipColor,
                   "the tooltip's box", 1)
        compareRgb(rgb(tip.contentItem.color), "#FFFFFF", "the tooltip's text")
        mouseMove(window.contentItem, 5, window.height - 5)
    }

    // Every frame of a toggle lies between the two themes, and some frames lie
    // strictly between: the colours pass, they do not jump. The animations step
    // one frame per tick meanwhile, so a busy machine still shows the steps.
    function sampleToggle(points, toggle) {
        AnimationClock.install()
        try {
            sampleSteppedToggle(points, toggle)
        } finally {
            AnimationClock.uninstall()
        }
    }

    function sampleSteppedToggle(points, toggle) {
        const start = grabImage(window.contentItem)
        const before = points.map(p => pixelAt(start, p))
        const frames = []
        const wasDark = window.dark
        toggle()
        // Sampled until the colours have arrived, counted in the clock's steps
        // rather than in time: a slow grab (a busy machine, the sanitizers) then
        // still sees the frames of the passage, however long it takes.
        let flipped = false
        const began = Date.now()
        while (Date.now() - began < 60000) {
            const image = grabImage(window.contentItem)
            frames.push(points.map(p => pixelAt(image, p)))
            flipped = flipped || window.dark !== wasDark
            if (flipped && settled())
                break
            wait(5)
        }
        verify(flipped, "the theme changed")
        verify(settled(), "the colours arrived")
        wait(50)
        const end = grabImage(window.contentItem)
        const after = points.map(p => pixelAt(end, p))
        for (let k = 0; k < points.length; ++k) {
            let between = 0
            for (const frame of frames) {
                for (let i = 0; i < 3; ++i) {
                    const low = Math.min(before[k][i], after[k][i])
                    const high = Math.max(before[k][i], after[k][i])
                    verify(frame[k][i] >= low - 2 && frame[k][i] <= high + 2,
                           points[k].what + ": frame " + frame[k] + " outside " + before[k] + " .. " + after[k])
                }
                const range = Math.abs(after[k][0] - before[k][0])
                if (range > 20 && Math.abs(frame[k][0] - before[k][0]) > 4 && Math.abs(frame[k][0] - after[k][0]) > 4)
                    ++between
            }
            verify(Math.abs(after[k][0] - before[k][0]) > 20, points[k].what + " differs between the themes")
            verify(between > 0, points[k].what + " passes through values between the themes")
        }
    }

    function test_transitionWithTheDrawerOpen() {
        openDrawer()
        const drawer = home().drawer
        const themeItem = findChild(drawer.contentItem, "themeItem")
        const spot = pagePoint()
        spot.what = "the dimmed page"
        const surface = pointIn(drawer.background, 12, drawer.height - 12)
        surface.what = "the drawer's surface"
        const item = pointIn(themeItem, themeItem.width - 8, themeItem.height / 2)
        item.what = "the hovered theme item"
        mouseMove(themeItem, themeItem.width - 8, themeItem.height / 2)
        wait(300)
        for (let round = 0; round < 2; ++round)
            sampleToggle([spot, surface, item], () => mouseClick(themeItem, themeItem.width - 8, themeItem.height / 2))
        verify(drawer.opened)
    }

    function test_transitionWithADialogOpen_data() {
        return [{ tag: "quit dialog", open: "quit" }, { tag: "clear dialog", open: "clear" },
                { tag: "about dialog", open: "about" }]
    }

    function test_transitionWithADialogOpen(data) {
        const dialog = openDialogFor(data.open)
        const spot = { x: window.width - 6, y: Math.round(window.height / 2), what: "the dimmed page" }
        const surface = dialogSurfacePoint(dialog)
        surface.what = "the dialog's surface"
        const title = pointIn(dialog.header, 4, dialog.header.height / 2)
        title.what = "the title's surface"
        const buttons = pointIn(dialog.footer, 4, dialog.footer.height / 2)
        buttons.what = "the buttons' surface"
        for (let round = 0; round < 2; ++round)
            sampleToggle([spot, surface, title, buttons], () => ThemeService.toggleTheme())
        verify(dialog.opened)
    }

    function rgba(colour) {
        testCase.colorProbe = colour
        const c = testCase.colorProbe
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255), Math.round(c.a * 255)]
    }

    // Colours the style derives from its theme but draws only now and then (the
    // ink of a hovered item or button, the divider, the scroll bar) pass with
    // the others too: every value sampled during a toggle lies between the two
    // themes' values, and some lie strictly between.
    function test_derivedColoursPass() {
        openDrawer()
        const drawer = home().drawer
        const themeItem = findChild(drawer.contentItem, "themeItem")
        const separator = findChild(drawer.contentItem, "divider")
        verify(separator)
        const grid = findChild(home().courses, "subjectGrid")
        const menuButton = findChild(home(), "menuButton")
        const watched = [
            { what: "the drawer item's ink", get: () => themeItem.background.children[0].color },
            { what: "the top bar button's ink", get: () => menuButton.background.color },
            { what: "the divider", get: () => separator.contentItem.color },
            { what: "the scroll bar", get: () => grid.ScrollBar.vertical.contentItem.color },
        ]
        // The window's colours have reached the theme's: on a slow run a passage
        // takes longer than its 200 ms of animation in wall time.
        const settled = () => ["ripple", "divider", "scrollBar"].every(
            role => rgba(WindowColors[role]).join() === rgba(ThemeService.currentTheme[role]).join())
        AnimationClock.install()
        for (let round = 0; round < 2; ++round) {
            tryVerify(settled, 10000, "the colours have settled before the toggle")
            const begin = watched.map(w => rgba(w.get()))
            const samples = []
            ThemeService.toggleTheme()
            const began = Date.now()
            do {
                samples.push(watched.map(w => rgba(w.get())))
                wait(5)
            } while (Date.now() - began < 1200 || (!settled() && Date.now() - began < 10000))
            const end = watched.map(w => rgba(w.get()))
            for (let k = 0; k < watched.length; ++k) {
                verify(begin[k].join() !== end[k].join(), watched[k].what + " differs between the themes")
                let between = 0
                for (const sample of samples) {
                    for (let i = 0; i < 4; ++i) {
                        const low = Math.min(begin[k][i], end[k][i])
                        const high = Math.max(begin[k][i], end[k][i])
                        verify(sample[k][i] >= low - 1 && sample[k][i] <= high + 1,
                               watched[k].what + ": " + sample[k] + " outside " + begin[k] + " .. " + end[k])
                    }
                    if (Math.abs(sample[k][0] - begin[k][0]) > 8 && Math.abs(sample[k][0] - end[k][0]) > 8)
                        ++between
                }
                verify(between > 0, watched[k].what + " passes through values between the themes")
            }
        }
    }

    // The 200 ms passage works between all four themes: into and out of high
    // contrast, and between its light and dark. Every sample lies between the
    // two themes' colours and some strictly between.
    function test_transitionBetweenAllFourThemes_data() {
        return [
            { tag: "light to high contrast light", dark: false, change: () => { AccessibilitySettings.highContrast = true } },
            { tag: "dark to high contrast dark", dark: true, change: () => { AccessibilitySettings.highContrast = true } },
            { tag: "high contrast light to high contrast dark", dark: false, contrast: true,
              change: () => ThemeService.toggleTheme() },
            { tag: "high contrast dark to dark", dark: true, contrast: true,
              change: () => { AccessibilitySettings.highContrast = false } },
        ]
    }

    function test_transitionBetweenAllFourThemes(data) {
        setDark(data.dark)
        AccessibilitySettings.highContrast = data.contrast === true
        tryVerify(() => settled(), 3000)
        const watched = ["primary", "background", "surface", "card", "figure"]
        AnimationClock.install()
        try {
            const begin = watched.map(role => rgb(WindowColors[role]))
            const samples = []
            data.change()
            const began = Date.now()
            while (Date.now() - began < 1200) {
                samples.push(watched.map(role => rgb(WindowColors[role])))
                wait(5)
            }
            const end = watched.map(role => rgb(WindowColors[role]))
            let passing = 0
            for (let k = 0; k < watched.length; ++k) {
                if (begin[k].join() === end[k].join())
                    continue
                // A colour that moves only a little has too short a middle to be
                // caught on a slow (sanitized) run; it is still held inside its range.
                const wide = begin[k].some((c, i) => Math.abs(c - end[k][i]) >= 24)
                let between = wide ? 0 : 1
                for (const sample of samples) {
                    for (let i = 0; i < 3; ++i) {
                        verify(sample[k][i] >= Math.min(begin[k][i], end[k][i]) - 1
                               && sample[k][i] <= Math.max(begin[k][i], end[k][i]) + 1,
                               watched[k] + ": " + sample[k] + " outside " + begin[k] + " .. " + end[k])
                    }
                    if (sample[k].some((c, i) => Math.abs(c - begin[k][i]) > 4 && Math.abs(c - end[k][i]) > 4))
                        ++between
                }
                verify(between > 0, watched[k] + " passes through values between the themes")
                ++passing
            }
            verify(passing >= 2, "at least two colours differ between the themes")
        } finally {
            AnimationClock.uninstall()
            AccessibilitySettings.highContrast = false
        }
    }

    // The window's own copies of the style's colours are the style's values in
    // each theme; only the dark dim is black, where the style's would lighten.
    function test_derivedColoursAreTheStyles() {
        for (const dark of [false, true]) {
            setDark(dark)
            const style = dark ? darkStyle.Material : lightStyle.Material
            const theme = window.theme
            const pairs = [["dialog", style.dialogColor], ["toolTip", style.tooltipColor], ["ripple", style.rippleColor],
                           ["divider", style.dividerColor], ["scrollBar", style.scrollBarColor],
                           ["scrollBarHovered", style.scrollBarHoveredColor], ["scrollBarPressed", style.scrollBarPressedColor]]
            for (const [name, value] of pairs)
                compare(rgba(theme[name]).join(), rgba(value).join(), name + (dark ? ", dark" : ", light"))
            compare(rgba(theme.dim).join(), rgba(dark ? "#99000000" : style.backgroundDimColor).join(), "dim")
            compare(rgba(window.colors.dim).join(), rgba(theme.dim).join(), "the window's dim has settled")
        }
    }
}
