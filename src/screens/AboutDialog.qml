// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// About Brevia: the version and summary, the licence (its full text a button
// away), what is built in with its licence, and where the user's data is kept,
// with a button that opens that folder. Escape, a click outside and "Close"
// close it; the licence's "Back" returns to the rest.
AppDialog {
    id: dialog
    objectName: "aboutDialog"

    // A test points it at a folder of its own.
    property alias about: aboutState
    property bool showingLicense: false

    title: showingLicense ? qsTr("Licence") : qsTr("About Brevia")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    onAboutToShow: showingLicense = false
    onOpened: closeButton.forceActiveFocus()
    onShowingLicenseChanged: (showingLicense ? backButton : licenseButton).forceActiveFocus()

    AboutDialogState {
        id: aboutState
    }

    function scroll(delta: real) {
        const view = dialog.showingLicense ? licenseView : details
        view.contentY = Math.max(0, Math.min(view.contentY + delta, view.contentHeight - view.height))
    }

    contentItem: Item {
        implicitWidth: dialog.availableWidth
        // The licence takes all the height the window gives the dialog.
        implicitHeight: dialog.showingLicense && dialog.parent ? dialog.parent.height : details.contentHeight
        Keys.onUpPressed: dialog.scroll(-48)
        Keys.onDownPressed: dialog.scroll(48)

        Flickable {
            id: details
            objectName: "aboutDetails"
            anchors.fill: parent
            visible: !dialog.showingLicense
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {}

            Column {
                id: column
                width: details.width
                spacing: 12

                component Line: Label {
                    width: parent ? parent.width : 0
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                component Heading: Label {
                    width: parent ? parent.width : 0
                    topPadding: 4
                    font.pixelSize: 14 * AccessibilitySettings.textScale
                    font.weight: Font.Medium
                    color: Material.accentColor
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Line {
                    objectName: "version"
                    text: qsTr("Version %1").arg(aboutState.version)
                    font.bold: true
                }
                Line {
                    objectName: "summary"
                    text: aboutState.summary
                }
                Line {
                    objectName: "license"
                    text: qsTr("Brevia is free software under the %1. It comes with no warranty.")
                          .arg(aboutState.licenseName)
                }
                AppDialogButton {
                    id: licenseButton
                    objectName: "licenseButton"
                    text: qsTr("Read the Licence")
                    // Anchored to the column's start, which mirrors in a right-to-left language.
                    anchors.left: parent.left
                    Material.foreground: dialog.Material.accentColor
                    leftPadding: 8
                    rightPadding: 8
                    onClicked: dialog.showingLicense = true
                }

                Heading {
                    text: qsTr("Built with")
                }
                Repeater {
                    model: aboutState.components
                    delegate: Line {
                        required property var modelData
                        objectName: "component"
                        text: qsTr("%1 (%2): %3").arg(modelData.name).arg(modelData.role).arg(modelData.license)
                    }
                }

                Heading {
                    text: qsTr("Your data")
                }
                Line {
                    objectName: "dataFolder"
                    text: aboutState.dataFolder
                    wrapMode: Text.WrapAnywhere
                    Accessible.name: qsTr("Your data is kept in %1").arg(text)
                }
                AppDialogButton {
                    objectName: "openFolderButton"
                    text: qsTr("Open Data Folder")
                    anchors.left: parent.left
                    Material.foreground: dialog.Material.accentColor
                    leftPadding: 8
                    rightPadding: 8
                    onClicked: aboutState.openDataFolder()
                }
            }
        }

        Flickable {
            id: licenseView
            objectName: "licenseView"
            anchors.fill: parent
            visible: dialog.showingLicense
            contentHeight: licenseText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {}

            Label {
                id: licenseText
                objectName: "licenseText"
                width: licenseView.width
                // Read only while shown: the text is long.
                text: dialog.showingLicense ? aboutState.licenseText : ""
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    footer: DialogButtonBox {
        AppDialogButton {
            id: backButton
            objectName: "backButton"
            text: qsTr("Back")
            visible: dialog.showingLicense
            // Not a role the box acts on: it only returns to the rest of the dialog.
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.showingLicense = false
            Keys.onUpPressed: dialog.scroll(-48)
            Keys.onDownPressed: dialog.scroll(48)
        }
        AppDialogButton {
            id: closeButton
            objectName: "closeButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Keys.onUpPressed: dialog.scroll(-48)
            Keys.onDownPressed: dialog.scroll(48)
        }
    }
}
