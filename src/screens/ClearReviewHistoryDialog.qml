// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// The review history's own clear, beside "Clear Progress Data", which does not
// touch it: every logged answer goes, the quiz results stay.
AppDialog {
    id: dialog
    objectName: "clearReviewDialog"

    title: qsTr("Clear Review History")
    // A click outside closes the dialog without an answer, which counts as no.
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAccepted: ReviewService.clearHistory()

    Label {
        objectName: "clearReviewMessage"
        width: dialog.availableWidth
        text: qsTr("Are you sure you want to clear the review history? Every answer kept for the review is removed, and no question is due until it is answered again. Your quiz results stay. This action cannot be undone.")
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        AppDialogButton {
            objectName: "cancelReviewClearButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        AppDialogButton {
            objectName: "confirmReviewClearButton"
            text: qsTr("Clear")
            Material.foreground: WindowColors.wrong
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
