// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// The review's part of the progress screen, once any question has been
// answered: per subject, how many of its questions are known (a chance of
// recall of 90 % or more all through today), due and never answered; and the
// five questions missed most often, with their subject. Each row reads to a
// screen reader as one sentence.
ProgressCard {
    id: card
    objectName: "reviewCard"

    property color accent: WindowColors.figure
    readonly property bool hasFigures: figures.count > 0

    visible: hasFigures

    ReviewFiguresModel {
        id: figures
        review: ReviewService
    }
    MostMissedModel {
        id: missed
        review: ReviewService
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("What You Know")
            font.pixelSize: 18 * AccessibilitySettings.textScale
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Known: you recall it with a chance of 90% or more today. Due: to review today. New: never answered.")
            font.pixelSize: 12 * AccessibilitySettings.textScale
            opacity: 0.7
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: figures
            delegate: RowLayout {
                id: subjectRow
                required property int index
                required property string subject
                required property string figuresText
                required property string accessibleText

                objectName: "reviewSubject" + index
                Layout.fillWidth: true
                spacing: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: accessibleText

                Label {
                    Layout.fillWidth: true
                    text: subjectRow.subject
                    font.pixelSize: 14 * AccessibilitySettings.textScale
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Label {
                    text: subjectRow.figuresText
                    font.pixelSize: 14 * AccessibilitySettings.textScale
                    color: card.accent
                    Accessible.ignored: true
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: missed.count > 0
            text: qsTr("Most Missed")
            font.pixelSize: 18 * AccessibilitySettings.textScale
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Repeater {
            model: missed
            // A Column, not a layout: a layout inside the card's layout kept the
            // heights its wrapped question had before the width came, so rows
            // and their lines lay over one another.
            delegate: Column {
                id: missedRow
                required property int index
                required property string question
                required property string subject
                required property string missesText
                required property string accessibleText

                objectName: "mostMissed" + index
                Layout.fillWidth: true
                spacing: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: accessibleText

                Label {
                    width: missedRow.width
                    text: missedRow.question
                    font.pixelSize: 14 * AccessibilitySettings.textScale
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Label {
                    width: missedRow.width
                    text: qsTr("%1 · %2").arg(missedRow.subject).arg(missedRow.missesText)
                    font.pixelSize: 12 * AccessibilitySettings.textScale
                    opacity: 0.7
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }
}
