// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// The end of a run. Only its buttons close it: a click outside and Escape do not.
AppDialog {
    id: dialog
    objectName: "resultDialog"

    // The figures as they were when the run finished, so that "Retry" does not
    // change them while the dialog fades out.
    property string scoreText
    property string percentText
    property bool passed

    signal done()
    signal retry()

    function showResult(quiz: QuizScreenState) {
        scoreText = quiz.resultScoreText
        percentText = quiz.resultPercentText
        passed = quiz.resultIsPass
        open()
    }

    title: "Quiz Completed!"
    closePolicy: Popup.NoAutoClose

    Column {
        width: dialog.availableWidth
        spacing: 12

        Label {
            objectName: "resultScore"
            text: dialog.scoreText
            font.pixelSize: 24
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            objectName: "resultPercent"
            text: dialog.percentText
            font.pixelSize: 20
            color: dialog.passed ? PaletteColors.green : PaletteColors.red
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    footer: DialogButtonBox {
        AppDialogButton {
            objectName: "doneButton"
            text: "Done"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: {
                dialog.close()
                dialog.done()
            }
        }
        AppDialogButton {
            objectName: "retryButton"
            text: "Retry"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: {
                dialog.close()
                dialog.retry()
            }
        }
    }
}
