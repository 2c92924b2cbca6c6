// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// Shows a question file before anything is stored (ImportDialogState): its
// title, editable; how many questions are ready; each one not taken, by line.
// Import stores the set; a title of another set offers Replace or Keep Both
// instead; Cancel or Escape stores nothing. Opens by itself while the state
// has a file to show, one file after another.
AppDialog {
    id: dialog
    objectName: "importDialog"

    required property ImportDialogState importer
    readonly property bool usable: importer.questionCount > 0

    title: qsTr("Import Questions")
    closePolicy: Popup.CloseOnEscape
    width: Math.min(480, parent ? parent.width - 32 : 480)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)

    function follow() {
        if (importer.active && !opened)
            open()
        else if (!importer.active && visible)
            close()
    }

    Component.onCompleted: follow()
    Connections {
        target: dialog.importer
        function onFileChanged() { dialog.follow() }
    }
    // Closed while a file is shown (Escape, Cancel): that file is not taken;
    // the next one, if any, opens the dialog again.
    onClosed: {
        if (importer.active) {
            importer.cancel()
            Qt.callLater(follow)
        }
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 8

        Label {
            objectName: "importFileName"
            Layout.fillWidth: true
            text: dialog.importer.formatName
                  ? qsTr("%1 (%2)").arg(dialog.importer.fileName).arg(dialog.importer.formatName)
                  : dialog.importer.fileName
            elide: Text.ElideMiddle
            opacity: 0.7
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("File: %1").arg(text)
        }

        Label {
            Layout.fillWidth: true
            visible: dialog.usable
            text: qsTr("Title")
            font.pixelSize: 12 * AccessibilitySettings.textScale
            opacity: 0.7
            Accessible.ignored: true
        }

        TextField {
            id: titleField
            objectName: "importTitle"
            Layout.fillWidth: true
            visible: dialog.usable
            placeholderText: qsTr("Title")
            text: dialog.importer.title
            focus: true
            onTextEdited: dialog.importer.title = text
            Keys.onReturnPressed: importButton.clicked()
            Keys.onEnterPressed: importButton.clicked()
            Accessible.name: qsTr("Title of the question set")
        }

        Label {
            objectName: "importTitleProblem"
            Layout.fillWidth: true
            visible: dialog.usable && text.length > 0
            text: dialog.importer.titleOfASet
                  ? qsTr("A set with this title exists: replace it with this file, keep both, or choose another title.")
                  : dialog.importer.titleProblem
            wrapMode: Text.Wrap
            color: dialog.importer.titleOfASet ? dialog.Material.foreground : WindowColors.wrong
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Label {
            objectName: "importSummary"
            Layout.fillWidth: true
            text: dialog.importer.summary
            font.bold: true
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Label {
            Layout.fillWidth: true
            visible: problemList.count > 0
            text: qsTr("Not taken (%n):", "", problemList.count)
            Accessible.ignored: true
        }

        ListView {
            id: problemList
            objectName: "importProblems"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 160)
            visible: count > 0
            clip: true
            model: dialog.importer.problems
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Questions not taken")
            delegate: Label {
                required property string modelData
                width: problemList.width
                text: modelData
                wrapMode: Text.Wrap
                font.pixelSize: 13 * AccessibilitySettings.textScale
                bottomPadding: 4
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData
            }
        }

        Label {
            objectName: "importError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.importer.error ? qsTr("Could not be stored: %1").arg(dialog.importer.error) : ""
            wrapMode: Text.Wrap
            color: WindowColors.wrong
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    footer: DialogButtonBox {
        AppDialogButton {
            objectName: "importCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        AppDialogButton {
            objectName: "importKeepBothButton"
            text: qsTr("Keep Both")
            visible: dialog.usable && dialog.importer.titleOfASet
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.importer.keepBoth()
        }
        AppDialogButton {
            objectName: "importReplaceButton"
            text: qsTr("Replace")
            visible: dialog.usable && dialog.importer.titleOfASet
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.importer.replaceSet()
        }
        AppDialogButton {
            id: importButton
            objectName: "importButton"
            text: qsTr("Import")
            visible: dialog.usable && !dialog.importer.titleOfASet
            enabled: dialog.importer.canImport
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: if (enabled) dialog.importer.importSet()
        }
    }
}
