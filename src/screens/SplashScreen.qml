// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Brevia

// The first screen: the emblem, the title and the credit line fade in over two
// seconds; three seconds after it was shown the screen replaces itself with the
// home screen. It has no controls and swallows every click and key. It is
// drawn by Qt Quick's own items alone, so the window shows it before the
// Controls style is loaded; the window's stack takes it over once it exists.
Rectangle {
    id: root
    objectName: "splashScreen"

    // The hand-over delay; only a test has reason to read it.
    readonly property int handOverDelay: 3000
    readonly property alias fade: fadeAnimation
    readonly property alias content: column
    property bool handedOver: false

    // The screen stack that holds this screen, given by the window once it has one.
    property T.StackView stack: null
    // The hand-over is due but waits for the stack.
    property bool handOverDue: false
    onStackChanged: {
        if (handOverDue)
            handOver()
    }
    // Emitted once the home screen has replaced this screen: its maker may drop it.
    signal replaced()

    color: ThemeService.currentTheme.schemePrimary
    focus: true
    Keys.onPressed: (event) => { event.accepted = true }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Brevia")

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Column {
        id: column
        objectName: "splashContent"
        anchors.centerIn: parent
        // Whole at once with reduced motion.
        opacity: AccessibilitySettings.reduceMotion ? 1 : fadeAnimation.value

        AnimatedBook {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 200
        }
        Item {
            width: 1
            height: 32
        }
        Text {
            objectName: "splashTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Brevia")
            color: ThemeService.currentTheme.onSchemePrimary
            font.pixelSize: 40 * AccessibilitySettings.textScale
            font.weight: Font.Bold
            font.letterSpacing: 2
        }
        Item {
            width: 1
            height: 16
        }
        Text {
            objectName: "splashCredit"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Developed and Designed by %1").arg("Tamberlo")
            color: ThemeService.currentTheme.highContrast ? ThemeService.currentTheme.onSchemePrimary : "#CCFFFFFF"
            font.pixelSize: 16 * AccessibilitySettings.textScale
            font.letterSpacing: 1
        }
    }

    // The home screen is built a little between the splash's frames, so the
    // hand-over only swaps the screens. The window answers homeScreenWanted
    // with its component, which keeps the home screen out of this screen's
    // context, which goes with the replacement; without an answer the stack
    // makes the home screen itself.
    signal homeScreenWanted()
    property Component homeScreen: null
    property var homeIncubator: null

    function prepareHome() {
        const stack = root.stack
        if (homeIncubator || !stack)
            return
        if (!homeScreen)
            homeScreenWanted()
        if (!homeScreen)
            return
        homeIncubator = homeScreen.incubateObject(
                    stack, { visible: false, width: stack.width, height: stack.height }, Qt.Asynchronous)
    }

    function takeHome() {
        prepareHome()
        if (homeIncubator) {
            homeIncubator.forceCompletion()
            const home = homeIncubator.object
            if (home) {
                // Sized by the stack from here on, so it follows the window.
                home.width = undefined
                home.height = undefined
                home.visible = true
                return home
            }
        }
        // By URL, so that the stack creates the home screen in its own context.
        return Qt.resolvedUrl("HomeScreen.qml")
    }

    // The home screen's types, the screens it opens included, load a few files
    // at a time, one step a frame, before it is built: loaded all at once they
    // would take one long frame. The loaded types stay with the engine.
    readonly property var typeSteps: [
        ["ProgressCard.qml", "ProgressStatItem.qml", "ProgressSpinner.qml"],
        ["ProgressScreen.qml"],
        ["QuizOptionTile.qml", "QuizActionButton.qml", "../widgets/AppToolButton.qml"],
        ["QuizQuitDialog.qml", "QuizResultDialog.qml"],
        ["QuizScreen.qml"],
        ["SubjectCard.qml"],
        ["CoursesScreen.qml"],
    ]
    property int typeStep: 0
    // A JavaScript array, which keeps what it holds from the garbage collector;
    // a list<Component> does not, and a collected component reads as null.
    property var loadedTypes: []

    // Late enough to leave the first frames to the splash.
    Timer {
        interval: 300
        running: true
        onTriggered: stepTimer.start()
    }
    Timer {
        id: stepTimer
        interval: 16
        repeat: true
        onTriggered: {
            if (!root.stack)
                return
            if (root.typeStep >= root.typeSteps.length) {
                stop()
                root.prepareHome()
                return
            }
            for (const file of root.typeSteps[root.typeStep])
                root.loadedTypes.push(Qt.createComponent(file))
            root.typeStep += 1
        }
    }

    // On the monotonic clock, like the hand-over: however late frames come,
    // each shows the content as far faded in as the time since the splash
    // appeared calls for (half at one second, whole from two).
    TimedFade {
        id: fadeAnimation
        duration: 2000
        Component.onCompleted: if (!AccessibilitySettings.reduceMotion) start()
    }

    // On the monotonic clock too: slow frames delay neither the fade nor the hand-over.
    OneShotTimer {
        interval: root.handOverDelay
        Component.onCompleted: start()
        onTriggered: root.handOver()
    }

    function handOver() {
        handOverDue = true
        // Only the top of the stack hands over: a replacement would take
        // every screen above with it.
        if (handedOver || !stack || stack.currentItem !== root)
            return
        handedOver = true
        // The splash leaves whole, even when no frame came since it was faint.
        fadeAnimation.update()
        stack.replace(root, takeHome())
        replaced()
    }
}
