// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// Every key Brevia answers to, by where it works: the same table as the README
// and the manual page (KeyboardShortcuts in C++). Up, Down, Page Up and Page Down
// scroll it; Escape, a click outside and "Close" close it.
AppDialog {
    id: dialog
    objectName: "keyboardShortcutsDialog"

    title: qsTr("Keyboard Shortcuts")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    onOpened: closeButton.forceActiveFocus()

    function scroll(delta: real) {
        rows.contentY = Math.max(rows.originY,
                                 Math.min(rows.contentY + delta, rows.originY + rows.contentHeight - rows.height))
    }

    ListView {
        id: rows
        objectName: "shortcutRows"
        anchors.fill: parent
        implicitWidth: dialog.availableWidth
        implicitHeight: contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: KeyboardShortcutsModel {}
        Accessible.role: Accessible.List
        Accessible.name: dialog.title
        ScrollBar.vertical: AppScrollBar {}

        section.property: "where"
        section.delegate: Label {
            required property string section
            width: ListView.view ? ListView.view.width : implicitWidth
            topPadding: 12
            bottomPadding: 4
            text: section
            font.pixelSize: 14 * AccessibilitySettings.textScale
            font.weight: Font.Medium
            color: Material.accentColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        delegate: Item {
            id: row
            required property string keys
            required property string does
            required property string where
            width: ListView.view ? ListView.view.width : implicitWidth
            implicitHeight: Math.max(keyLabel.implicitHeight, doesLabel.implicitHeight) + 8
            Accessible.role: Accessible.ListItem
            Accessible.name: qsTr("%1: %2").arg(keys).arg(does)

            Label {
                id: keyLabel
                objectName: "keys"
                // Anchored, so that the columns change sides in a right-to-left language.
                anchors.left: parent.left
                width: Math.round(row.width * 0.4) - 8
                y: 4
                text: row.keys
                font.bold: true
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Label {
                id: doesLabel
                objectName: "does"
                anchors.left: parent.left
                anchors.leftMargin: Math.round(row.width * 0.4)
                anchors.right: parent.right
                y: 4
                text: row.does
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }

    footer: DialogButtonBox {
        AppDialogButton {
            id: closeButton
            objectName: "closeButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Keys.onUpPressed: dialog.scroll(-48)
            Keys.onDownPressed: dialog.scroll(48)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    dialog.scroll((event.key === Qt.Key_PageUp ? -1 : 1) * rows.height * 0.9)
                    event.accepted = true
                }
            }
        }
    }
}
