// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Brevia
import BreviaTest

// The import dialog's view: it opens by itself for a file, shows what the
// state says, offers only what can be done (no Import for a file with nothing
// usable; Replace and Keep Both for another set's title), and Escape stores
// nothing. The rules themselves are tested in tst_import_dialog.cpp.
TestCase {
    id: testCase
    name: "ImportDialog"
    when: windowShown
    width: 480
    height: 560

    readonly property url faultyGift: Qt.resolvedUrl("../fuzz/corpus/gift_format/constructs.gift")
    readonly property url nothingUsable: Qt.resolvedUrl("../fuzz/corpus/aiken_format/faults.txt")

    Component {
        id: fixture
        ApplicationWindow {
            width: 480
            height: 560
            visible: true
            property alias dialog: importDialog
            ImportDialog {
                id: importDialog
                importer: ImportDialogState {
                    store: QuestionSets.store
                }
            }
        }
    }

    QuestionSetListModel {
        id: sets
        store: QuestionSets.store
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function cleanup() {
        while (sets.count > 0)
            compare(QuestionSets.removeSet(sets.data(sets.index(0, 0), Qt.UserRole + 1)), "")
    }

    function shown(url) {
        const window = createTemporaryObject(fixture, testCase)
        verify(window)
        window.dialog.importer.openUrls([url])
        tryVerify(() => window.dialog.opened)
        return window
    }

    function visibleButton(window, name) {
        const button = findChild(window.dialog.footer, name)
        verify(button, name)
        return button.visible
    }

    function test_showsTheFileAndImports() {
        const window = shown(faultyGift)
        const dialog = window.dialog
        compare(findChild(dialog.contentItem, "importFileName").text, "constructs.gift (GIFT)")
        compare(findChild(dialog.contentItem, "importSummary").text, "4 questions ready")
        const problems = findChild(dialog.contentItem, "importProblems")
        compare(problems.count, 4)
        compare(problems.Accessible.name, "Questions not taken")
        verify(visibleButton(window, "importButton"))
        verify(!visibleButton(window, "importReplaceButton"))

        const title = findChild(dialog.contentItem, "importTitle")
        tryVerify(() => title.activeFocus)
        title.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of "my set")
            keyClick(c)
        compare(dialog.importer.title, "my set")
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        compare(sets.count, 1)
        compare(sets.data(sets.index(0, 0), Qt.UserRole + 2), "my set")
    }

    function test_anotherSetsTitleOffersReplaceOrKeepBoth() {
        let window = shown(faultyGift)
        window.dialog.importer.importSet()
        tryVerify(() => !window.dialog.visible)
        window = shown(faultyGift)
        verify(window.dialog.importer.titleOfASet)
        verify(!visibleButton(window, "importButton"))
        verify(visibleButton(window, "importReplaceButton"))
        verify(visibleButton(window, "importKeepBothButton"))
        mouseClick(findChild(window.dialog.footer, "importKeepBothButton"))
        tryVerify(() => !window.dialog.visible)
        compare(sets.count, 2)
    }

    function test_nothingUsableOffersNoImport() {
        const window = shown(nothingUsable)
        const dialog = window.dialog
        compare(findChild(dialog.contentItem, "importSummary").text, "No question in this file can be imported.")
        verify(!findChild(dialog.contentItem, "importTitle").visible)
        verify(!visibleButton(window, "importButton"))
        verify(!visibleButton(window, "importReplaceButton"))
        verify(visibleButton(window, "importCancelButton"))
        compare(findChild(dialog.contentItem, "importProblems").count, 3)
    }

    function test_escapeStoresNothingAndShowsTheNextFile() {
        const window = shown(faultyGift)
        window.dialog.importer.openUrls([nothingUsable])
        compare(window.dialog.importer.waiting, 1)
        keyClick(Qt.Key_Escape)
        tryVerify(() => window.dialog.opened && window.dialog.importer.fileName === "faults.txt")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !window.dialog.visible)
        verify(!window.dialog.importer.active)
        compare(sets.count, 0)
    }
}
