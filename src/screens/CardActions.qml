// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevia

// The menu of a card on the courses screen, and what its items open: any card
// exports its questions as GIFT or CSV (a file to edit or share, the
// built-in subjects included); an imported set's card also renames and
// removes the set, each after a dialog. The rules are QuestionSets'.
Item {
    id: actions

    // The keys go back to the grid when the menu or a dialog closes.
    signal done()

    // The card the menu is for: its title, and its set's id (empty for a subject).
    property string title
    property string setId
    readonly property bool isSet: setId !== ""
    readonly property alias menu: menu
    readonly property alias exportDialog: saveDialog

    // The window's notices, for what an action did.
    readonly property NoticeQueue notices: (ApplicationWindow.window as Main)?.notices ?? null

    // byKeys: the first item is highlighted, so that Enter chooses it.
    function openFor(title: string, setId: string, card: Item, byKeys: bool) {
        actions.title = title
        actions.setId = setId
        menu.parent = card
        // At the card's end, where its ⋮ button is: the left in a right-to-left language.
        menu.x = Qt.application.layoutDirection === Qt.RightToLeft ? 0 : card.width - menu.width
        menu.y = 8
        menu.open()
        menu.currentIndex = byKeys ? (isSet ? 0 : 1) : -1
    }

    function tell(text: string, failed: bool) {
        if (notices)
            notices.show(text, failed ? PaletteColors.darkRed : PaletteColors.green, failed ? 6000 : 3000)
    }

    Menu {
        id: menu
        objectName: "cardMenu"
        // A chosen item's dialog opens once the menu has given the keys back.
        property var then: null
        function choose(next) {
            then = next
            close()
        }
        onClosed: {
            const next = then
            then = null
            if (next)
                next()
            else
                actions.done()
        }

        MenuItem {
            objectName: "renameItem"
            text: qsTr("Rename\u2026")
            visible: actions.isSet
            height: visible ? implicitHeight : 0
            onTriggered: menu.choose(() => {
                renameDialog.open()
            })
        }
        MenuItem {
            objectName: "exportGiftItem"
            text: qsTr("Export as GIFT\u2026")
            onTriggered: menu.choose(() => actions.exportAs("gift"))
        }
        MenuItem {
            objectName: "exportCsvItem"
            text: qsTr("Export as CSV\u2026")
            onTriggered: menu.choose(() => actions.exportAs("csv"))
        }
        MenuItem {
            objectName: "removeItem"
            text: qsTr("Remove\u2026")
            visible: actions.isSet
            height: visible ? implicitHeight : 0
            onTriggered: menu.choose(() => removeDialog.open())
        }
    }

    function exportAs(suffix: string) {
        saveDialog.nameFilters = suffix === "csv" ? [qsTr("CSV files (%1)").arg("*.csv")]
                                                  : [qsTr("GIFT files (%1)").arg("*.gift")]
        saveDialog.defaultSuffix = suffix
        const suggested = QuestionSets.suggestedExportFile(actions.title, suffix)
        saveDialog.currentFolder = suggested.toString().replace(/\/[^\/]*$/, "")
        saveDialog.selectedFile = suggested
        saveDialog.open()
    }

    FileDialog {
        id: saveDialog
        objectName: "exportDialog"
        title: qsTr("Export \u201C%1\u201D").arg(actions.title)
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Export")
        onAccepted: {
            const error = QuestionSets.exportSet(actions.title, selectedFile)
            if (error === "")
                actions.tell(qsTr("\u201C%1\u201D was exported.").arg(actions.title), false)
            else
                actions.tell(qsTr("Could not export: %1").arg(error), true)
            actions.done()
        }
        onRejected: actions.done()
    }

    AppDialog {
        id: renameDialog
        objectName: "renameDialog"
        title: qsTr("Rename Question Set")
        closePolicy: Popup.CloseOnEscape
        readonly property string problem: QuestionSets.renameProblem(actions.setId, titleField.text)
        property string error

        onAboutToShow: {
            titleField.text = actions.title
            titleField.selectAll()
            error = ""
        }
        onOpened: titleField.forceActiveFocus()
        onClosed: actions.done()

        function rename() {
            if (problem !== "")
                return
            error = QuestionSets.renameSet(actions.setId, titleField.text)
            if (error === "")
                close()
        }

        ColumnLayout {
            width: renameDialog.availableWidth
            spacing: 8

            TextField {
                id: titleField
                objectName: "renameTitle"
                Layout.fillWidth: true
                placeholderText: qsTr("Title")
                Accessible.name: qsTr("New title of the question set")
                Keys.onReturnPressed: renameDialog.rename()
                Keys.onEnterPressed: renameDialog.rename()
            }
            Label {
                objectName: "renameProblem"
                Layout.fillWidth: true
                visible: text !== ""
                text: renameDialog.error !== "" ? qsTr("Could not be renamed: %1").arg(renameDialog.error)
                                                : titleField.text.trim() === actions.title ? "" : renameDialog.problem
                wrapMode: Text.Wrap
                color: PaletteColors.red
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        footer: DialogButtonBox {
            AppDialogButton {
                objectName: "renameCancelButton"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            AppDialogButton {
                objectName: "renameButton"
                text: qsTr("Rename")
                enabled: renameDialog.problem === ""
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: renameDialog.rename()
            }
        }
    }

    AppDialog {
        id: removeDialog
        objectName: "removeDialog"
        title: qsTr("Remove \u201C%1\u201D?").arg(actions.title)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: actions.done()
        onAccepted: {
            const error = QuestionSets.removeSet(actions.setId)
            if (error !== "")
                actions.tell(qsTr("Could not remove: %1").arg(error), true)
        }

        Label {
            objectName: "removeMessage"
            width: removeDialog.availableWidth
            text: qsTr("Its questions leave Brevia, and an unfinished quiz of it is dropped. Finished attempts stay in the record.")
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        footer: DialogButtonBox {
            AppDialogButton {
                objectName: "removeCancelButton"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            AppDialogButton {
                objectName: "removeButton"
                text: qsTr("Remove")
                Material.foreground: PaletteColors.red
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}
