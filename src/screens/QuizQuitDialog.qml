// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// Asks before "Quit Quiz" leaves the screen. Escape and a click outside cancel.
AppDialog {
    id: dialog
    objectName: "quitDialog"

    title: qsTr("Quit Quiz?")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Label {
        objectName: "quitMessage"
        width: dialog.availableWidth
        text: qsTr("Are you sure you want to quit? Your progress will be lost.")
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        AppDialogButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        AppDialogButton {
            objectName: "quitButton"
            text: qsTr("Quit")
            Material.foreground: WindowColors.wrong
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
