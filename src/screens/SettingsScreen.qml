// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevia

// The settings: the theme, high contrast, the text size and reduced motion.
// Tab goes from control to control, Enter or Space changes one, Left and Right
// move the text size, Escape goes back. The page scrolls to the control with
// the keys, so it works in the smallest window at the largest text.
Page {
    id: root
    objectName: "settingsScreen"
    Accessible.name: qsTr("Settings")

    readonly property alias screenState: settingsState
    readonly property real textScale: AccessibilitySettings.textScale
    readonly property color barColor: WindowColors.surface
    property bool leaving: false

    function goBack() {
        if (leaving || !root.StackView.view || root.StackView.view.depth < 2)
            return
        leaving = true
        root.StackView.view.pop()
    }

    // The keys start on the first control.
    StackView.onActivating: lightChoice.forceActiveFocus()

    SettingsScreenState {
        id: settingsState
        settings: AccessibilitySettings
        theme: ThemeService
    }

    Keys.onEscapePressed: root.goBack()
    Keys.onBackPressed: root.goBack()

    header: ToolBar {
        objectName: "topBar"
        background: Rectangle {
            implicitHeight: 56
            color: root.barColor
        }
        RowLayout {
            anchors.fill: parent
            spacing: 4
            AppToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                directional: true
                label: qsTr("Back")
                keyHint: qsTr("Escape")
                onClicked: root.goBack()
            }
            Label {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: qsTr("Settings")
                font.pixelSize: 20 * root.textScale
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Flickable {
        id: page
        objectName: "settingsPage"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}
        focus: true

        // Keeps the control with the keys in view.
        function reveal(item: Item) {
            if (!item)
                return
            const top = item.mapToItem(column, 0, 0).y + 24
            const bottom = top + item.height
            if (top - 16 < contentY)
                contentY = Math.max(0, top - 16)
            else if (bottom + 16 > contentY + height)
                contentY = Math.min(Math.max(0, contentHeight - height), bottom + 16 - height)
        }
        // The control with the keys, when it is one of the page's.
        function revealFocus() {
            const item = page.Window.activeFocusItem
            for (let up = item; up; up = up.parent) {
                if (up === column) {
                    reveal(item)
                    return
                }
            }
        }
        Connections {
            target: page.Window.window
            // Also called while the screen goes, when the page is gone already.
            function onActiveFocusItemChanged() {
                if (page)
                    page.revealFocus()
            }
        }

        ColumnLayout {
            id: column
            // At the page's start: its right in a right-to-left language.
            x: Qt.application.layoutDirection === Qt.RightToLeft ? page.width - 24 - width : 24
            y: 24
            width: Math.min(page.width - 48, 640)
            spacing: 8

            component Heading: Label {
                Layout.fillWidth: true
                Layout.topMargin: 16
                font.pixelSize: 14 * root.textScale
                font.weight: Font.Medium
                color: WindowColors.primary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Enter does what Space does.
            component Choice: RadioButton {
                Layout.fillWidth: true
                font.pixelSize: 16 * root.textScale
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            component Toggle: Switch {
                id: toggle
                Layout.fillWidth: true
                font.pixelSize: 16 * root.textScale
                Accessible.name: text
                function flip() {
                    toggle.toggle()
                    toggle.toggled()
                }
                Keys.onReturnPressed: flip()
                Keys.onEnterPressed: flip()
            }
            component Note: Label {
                Layout.fillWidth: true
                font.pixelSize: 14 * root.textScale
                wrapMode: Text.Wrap
                color: WindowColors.textOnBackground
                opacity: 0.8
            }

            Heading {
                objectName: "themeHeading"
                text: qsTr("Theme")
            }
            ButtonGroup { id: themeGroup }
            Choice {
                id: lightChoice
                objectName: "lightChoice"
                text: qsTr("Light")
                ButtonGroup.group: themeGroup
                checked: !settingsState.dark
                onClicked: settingsState.chooseDark(false)
            }
            Choice {
                objectName: "darkChoice"
                text: qsTr("Dark")
                ButtonGroup.group: themeGroup
                checked: settingsState.dark
                onClicked: settingsState.chooseDark(true)
            }

            Heading { text: qsTr("Contrast") }
            Toggle {
                objectName: "highContrastSwitch"
                text: qsTr("High contrast")
                checked: AccessibilitySettings.highContrast
                onToggled: settingsState.setHighContrast(checked)
            }
            Note { text: qsTr("Stronger colours: every text stands out from what is behind it.") }

            Heading { text: qsTr("Text size") }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                Slider {
                    id: textSizeSlider
                    objectName: "textSizeSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: settingsState.textSizeSteps - 1
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: settingsState.textSizeStep
                    onMoved: settingsState.chooseTextSizeStep(Math.round(value))
                    Accessible.name: qsTr("Text size")
                    Accessible.description: settingsState.textSizeText
                }
                Label {
                    objectName: "textSizeValue"
                    text: settingsState.textSizeText
                    font.pixelSize: 16 * root.textScale
                    Accessible.ignored: true
                }
            }
            Note { text: qsTr("From 100 % to 200 %. Left and Right change it.") }

            Heading { text: qsTr("Motion") }
            Toggle {
                objectName: "reduceMotionSwitch"
                text: qsTr("Reduce motion")
                checked: settingsState.reduceMotion
                enabled: !settingsState.reduceMotionFixed
                onToggled: settingsState.setReduceMotion(checked)
                Accessible.description: settingsState.reduceMotionNote
            }
            Note {
                objectName: "reduceMotionNote"
                visible: text.length > 0
                text: settingsState.reduceMotionNote
            }
            Note { text: qsTr("Screens change at once, without sliding or fading.") }
        }
    }
}
