// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// Asks before the window closes while some results exist only in memory,
// because they could not be saved. Escape and a click outside keep it open.
AppDialog {
    id: dialog
    objectName: "unsavedResultsDialog"

    // Why the results could not be saved, as the store says it.
    property string problem

    signal closeAnyway()

    title: qsTr("Results Not Saved")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Label {
        objectName: "unsavedMessage"
        width: dialog.availableWidth
        text: qsTr("Some results could not be saved: %1. If you close Brevia now, they are lost.").arg(dialog.problem)
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        AppDialogButton {
            objectName: "tryAgainButton"
            text: qsTr("Try Again")
            DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
            onClicked: {
                SaveStatus.retry()
                dialog.close()
            }
        }
        AppDialogButton {
            objectName: "keepOpenButton"
            text: qsTr("Keep Open")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        AppDialogButton {
            objectName: "closeAnywayButton"
            text: qsTr("Close Anyway")
            Material.foreground: WindowColors.wrong
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            onClicked: {
                dialog.close()
                dialog.closeAnyway()
            }
        }
    }
}
