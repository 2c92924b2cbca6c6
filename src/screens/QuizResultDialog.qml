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
    // Questions answered wrong at first, revealed or skipped in the run.
    property int mistakes: 0

    signal done()
    signal retry()
    signal reviewMistakes()

    function showResult(quiz: QuizScreenState) {
        scoreText = quiz.resultScoreText
        percentText = quiz.resultPercentText
        passed = quiz.resultIsPass
        mistakes = quiz.mistakeCount
        open()
    }

    title: qsTr("Quiz Completed!")
    closePolicy: Popup.NoAutoClose

    Column {
        width: dialog.availableWidth
        spacing: 12

        // As wide as the dialog and aligned to its start, which mirrors in a
        // right-to-left language (a Column places nothing across).
        Label {
            objectName: "resultScore"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: dialog.scoreText
            font.pixelSize: 24 * AccessibilitySettings.textScale
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            objectName: "resultPercent"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: dialog.percentText
            font.pixelSize: 20 * AccessibilitySettings.textScale
            color: dialog.passed ? WindowColors.right : WindowColors.wrong
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // Only when something was missed; beside the dialog's own buttons, not among them.
        AppDialogButton {
            objectName: "reviewMistakesButton"
            anchors.left: parent.left
            visible: dialog.mistakes > 0
            text: qsTr("Review Mistakes")
            flat: false
            highlighted: true
            onClicked: {
                dialog.close()
                dialog.reviewMistakes()
            }
        }
    }

    footer: DialogButtonBox {
        AppDialogButton {
            objectName: "doneButton"
            text: qsTr("Done")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: {
                dialog.close()
                dialog.done()
            }
        }
        AppDialogButton {
            objectName: "retryButton"
            text: qsTr("Retry")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: {
                dialog.close()
                dialog.retry()
            }
        }
    }
}
