// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Brevia
import BreviaTest

// What QML adds to the theme service and the colour operations: the singletons,
// the theme's colours as properties, and a toggle whose result QML ignores.
TestCase {
    id: testCase
    name: "ThemeService"

    SignalSpy {
        id: changedSpy
        target: ThemeService
        signalName: "changed"
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function test_themeColoursAreReadable() {
        const theme = ThemeService.currentTheme
        compare(theme.isDark, ThemeService.isDarkMode)
        verify(Qt.colorEqual(theme.primary, "#2196f3"))
        verify(Qt.colorEqual(theme.schemePrimary, "#2196f3"))
        verify(Qt.colorEqual(theme.secondary, "#448aff"))
        compare(theme.cardElevation, theme.isDark ? 2 : 1)
    }

    function test_toggleFromQml() {
        // The one service loads the stored choice first; wait for that notification.
        if (changedSpy.count === 0)
            changedSpy.wait()
        const before = ThemeService.isDarkMode
        changedSpy.clear()
        ThemeService.toggleTheme()
        compare(ThemeService.isDarkMode, !before)
        compare(changedSpy.count, 0)
        changedSpy.wait()
        verify(Qt.colorEqual(ThemeService.currentTheme.background, before ? "#ffffff" : "#121212"))
        // Put the stored choice back for the other tests.
        ThemeService.toggleTheme()
        changedSpy.wait()
        compare(ThemeService.isDarkMode, before)
    }

    function test_colourOperations() {
        verify(Qt.colorEqual(ColorExtension.darken("#2196f3"), "#0c7cd5"))
        verify(Qt.colorEqual(ColorExtension.darken("#80ff0000"), "#80cc0000"))
        verify(Qt.colorEqual(ColorExtension.withOpacity("#2196f3", 0.1), "#1a2196f3"))
    }
}
