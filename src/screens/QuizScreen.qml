// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Brevia

// The screen on which one quiz is played. Every figure and rule comes from its
// QuizScreenState; this view only shows it and forwards clicks and keys.
// Its components are not Bound (pragma ComponentBehavior): in Qt 6.4 a Loader
// builds its item in a context of its own, and a bound component may only be
// built in the context it was declared in, so the Loaders below would refuse
// it ("Cannot instantiate bound component outside its creation context").
// That is the rule for bound components, not a Qt bug with a report.
Page {
    id: root
    objectName: "quizScreen"
    Accessible.name: qsTr("%1 Quiz").arg(root.subject)

    required property string subject
    // Plays the questions due for review today, across subjects, instead of the subject's.
    property bool dueReview: false
    // The subject's accent.
    required property color color

    readonly property alias quiz: quizState
    // The subject's colour, in high contrast its shade that stands out from the page.
    readonly property color accent: ThemeService.subjectInk(root.color, ThemeService.currentTheme)
    // Set once the screen is on its way out, so that a second Escape or click
    // during the pop transition cannot act on the screen below.
    property bool leaving: false
    readonly property bool interactive: !leaving && !quitDialog.visible && !resultDialog.visible

    // The window's notices; none while the screen stands alone.
    readonly property NoticeQueue notices: (ApplicationWindow.window as Main)?.notices ?? null
    // The bar is a surface of the theme rather than the primary blue, so that
    // the accent-coloured icons on it stand out in every subject's colour.
    readonly property color barColor: WindowColors.surface

    function goBack() {
        if (leaving)
            return
        leaving = true
        quizState.leave()
        if (root.StackView.view)
            root.StackView.view.pop()
    }

    // "Done": the finished run is already recorded, so nothing is saved.
    function leaveFinished() {
        if (leaving)
            return
        leaving = true
        if (root.StackView.view)
            root.StackView.view.pop()
    }

    function askToQuit() {
        if (interactive && quizState.hasQuestions)
            quitDialog.open()
    }

    function choose(option: string) {
        if (interactive && quizState.optionsRespond)
            quizState.checkAnswer(option)
    }

    function reveal() {
        if (interactive && showAnswerButton.visible)
            quizState.showHint()
    }

    function act() {
        if (!interactive || !quizState.hasQuestions || quizState.isFinished)
            return
        if (quizState.action === QuizScreenState.ActionKind.TryAgain)
            quizState.clearAnswer()
        else
            quizState.nextQuestion()
    }

    focus: true
    // The keys come at the start of the push, so none reaches the screen below.
    StackView.onActivating: forceActiveFocus()
    StackView.onActivated: forceActiveFocus()

    QuizScreenState {
        id: quizState
        subject: root.subject
        review: ReviewService
        questionSets: QuestionSets
        dueReview: root.dueReview
        theme: ThemeService.currentTheme
    }

    // The action button's clicks: the second of a double click does nothing.
    // A click after an option was chosen is a new one, however quick.
    ClickGate {
        id: actionClicks
    }

    Connections {
        target: quizState
        function onAnswerChosen() {
            actionClicks.reset()
        }
        function onAnswerNotice(text: string, color: color) {
            if (root.notices)
                root.notices.show(text, color, 800)
        }
        function onFinished() {
            // Finished on a chosen or shown answer: the next click is a new one, as after a choice.
            if (quizState.selectedAnswer !== "")
                actionClicks.reset()
            resultDialog.showResult(quizState)
        }
    }

    Keys.onPressed: (event) => {
        if (root.leaving)
            return
        // A held key answers, moves on or reveals once, not at every repeat.
        if (event.isAutoRepeat && event.key !== Qt.Key_Escape) {
            event.accepted = true
            return
        }
        switch (event.key) {
        case Qt.Key_Escape:
            root.goBack()
            break
        case Qt.Key_1:
        case Qt.Key_2:
        case Qt.Key_3:
        case Qt.Key_4:
        case Qt.Key_5:
        case Qt.Key_6: {
            const index = event.key - Qt.Key_1
            if (index < quizState.currentOptions.length) {
                root.choose(quizState.currentOptions[index])
                // In a small window the chosen tile may lie out of view.
                if (quizBody.item)
                    quizBody.item.showOption(index)
            }
            break
        }
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            root.act()
            break
        case Qt.Key_H:
            root.reveal()
            break
        default:
            return
        }
        event.accepted = true
    }

    header: ToolBar {
        objectName: "topBar"
        Material.foreground: root.Material.foreground

        background: Rectangle {
            implicitHeight: 56
            color: root.barColor

            layer.enabled: true
            layer.effect: ElevationEffect {
                elevation: 4
                fullWidth: true
            }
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
                iconColor: root.accent
                onClicked: root.goBack()
            }
            Label {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: qsTr("%1 Quiz").arg(root.subject)
                font.pixelSize: 20 * AccessibilitySettings.textScale
                font.bold: quizState.hasQuestions
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppToolButton {
                id: showAnswerButton
                objectName: "showAnswerButton"
                visible: quizState.hasQuestions && quizState.answerState === QuizScreenState.AnswerState.Unanswered
                iconName: "psychology"
                iconSize: 28
                iconColor: root.accent
                label: qsTr("Show Answer")
                keyHint: qsTr("H")
                onClicked: root.reveal()
            }
            AppToolButton {
                objectName: "quitButton"
                visible: quizState.hasQuestions
                iconName: "exit_to_app"
                iconSize: 28
                iconColor: root.accent
                label: qsTr("Quit Quiz")
                onClicked: root.askToQuit()
            }
        }
    }

    // Only one of the two bodies exists, so hidden controls never reach a
    // screen reader.
    Loader {
        anchors.centerIn: parent
        active: !quizState.hasQuestions
        sourceComponent: Component {
            Label {
                objectName: "noQuestions"
                width: Math.min(implicitWidth, root.width - 32)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No questions available for this subject.")
                font.pixelSize: 16 * AccessibilitySettings.textScale
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // The options take the height left above the action button, which sits at
    // the bottom at every size. A notice never covers the button: the window
    // keeps it out of this strip (the button and its margin).
    // 52, or taller with larger text (the label's line and the button's padding).
    readonly property real actionButtonHeight: Math.max(52, Math.ceil(actionLabelMetrics.height) + 24)
    FontMetrics {
        id: actionLabelMetrics
        font.pixelSize: 18 * AccessibilitySettings.textScale
        font.bold: true
    }
    NoticeQueue.clearance: quizState.hasQuestions ? 16 + actionButtonHeight : 0

    Loader {
        id: quizBody
        anchors.fill: parent
        anchors.margins: 16
        active: quizState.hasQuestions
        sourceComponent: Component {
            ColumnLayout {
                objectName: "quizBody"
                spacing: 0

                function showOption(index: int) {
                    optionList.holdsTop = false
                    optionList.positionViewAtIndex(index, ListView.Contain)
                }

                // The progress at the left end, the score at the right end.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(progressText.implicitHeight, scoreText.implicitHeight)

                    Label {
                        id: progressText
                        objectName: "progressText"
                        anchors.left: parent.left
                        text: quizState.progressText
                        color: root.accent
                        font.pixelSize: 16 * AccessibilitySettings.textScale
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Label {
                        id: scoreText
                        objectName: "scoreText"
                        anchors.right: parent.right
                        text: quizState.scoreText
                        color: root.accent
                        font.pixelSize: 16 * AccessibilitySettings.textScale
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                ProgressBar {
                    id: progressBar
                    objectName: "progressBar"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    from: 0
                    to: 1
                    value: quizState.progressFraction
                    Accessible.name: qsTr("Quiz progress")

                    background: Rectangle {
                        implicitHeight: 10
                        radius: 5
                        color: ColorExtension.withOpacity(root.accent, 0.1)
                    }
                    contentItem: Item {
                        implicitHeight: 10

                        // Filled from the side where reading starts: the right
                        // in a right-to-left language.
                        Rectangle {
                            objectName: "progressFill"
                            anchors.left: parent.left
                            width: parent.width * progressBar.position
                            height: parent.height
                            radius: 5
                            color: root.accent
                        }
                    }
                }

                ListView {
                    id: optionList
                    objectName: "optionList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 24
                    // The question scrolls with its options, so that larger text
                    // leaves the options room: at the top of the list, which each
                    // new question starts at.
                    header: Column {
                        x: optionList.barStart
                        width: optionList.width - optionList.barRoom
                        // The 20 units above the options and the tiles' shadow room.
                        bottomPadding: 24

                        Label {
                            objectName: "questionText"
                            width: parent.width
                            text: quizState.questionText
                            font.pixelSize: 24 * AccessibilitySettings.textScale
                            font.bold: true
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }

                        // In a review, the subject the question comes from.
                        Label {
                            objectName: "questionSubject"
                            width: parent.width
                            topPadding: 4
                            visible: quizState.isReview && quizState.questionSubject !== ""
                            text: qsTr("From %1").arg(quizState.questionSubject)
                            font.pixelSize: 14 * AccessibilitySettings.textScale
                            color: root.accent
                            elide: Text.ElideRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    bottomMargin: 8
                    spacing: 12
                    // All four tiles exist at all times, in view or not, so
                    // screen readers and the keys reach every option.
                    cacheBuffer: 4000
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // The rows change in place, so the four tiles stay from one question
                    // to the next and only their texts and looks change: tiles made anew
                    // at every refresh left about 0.5 MB behind each time (bench_shell leak).
                    model: quizState.options
                    // A new question starts at the top of its options, as new tiles did.
                    readonly property int question: quizState.currentQuestionIndex
                    onQuestionChanged: {
                        holdsTop = true
                        positionViewAtBeginning()
                    }
                    // The question above the options takes its height only once laid
                    // out, and the list would keep its first tile in place and show the
                    // question cut; until the user moves it, it goes back to the top.
                    property bool holdsTop: true
                    onOriginYChanged: if (holdsTop) positionViewAtBeginning()
                    onMovementStarted: holdsTop = false

                    // The explanation, under the options once the question is
                    // answered right or its answer shown; it scrolls with them,
                    // so the action button stays in view at every size.
                    footer: Item {
                        x: 4 + optionList.barStart
                        width: optionList.width - 8 - optionList.barRoom
                        height: explanation.visible ? explanation.height + 12 : 0

                        Label {
                            id: explanation
                            objectName: "explanation"
                            y: 12
                            width: parent.width
                            visible: text !== ""
                            text: shownExplanation
                            padding: 12
                            leftPadding: 16
                            font.pixelSize: 15 * AccessibilitySettings.textScale
                            wrapMode: Text.Wrap
                            background: Rectangle {
                                radius: 8
                                color: ColorExtension.withOpacity(root.accent, 0.1)
                                Rectangle {
                                    width: 4
                                    height: parent.height
                                    radius: 2
                                    color: root.accent
                                }
                            }
                            // After the notice: a screen reader hears the answer's
                            // verdict first, then why (the notice is shown first,
                            // this a turn of the event loop later).
                            property string shownExplanation
                            readonly property string wanted: quizState.explanation
                            onWantedChanged: Qt.callLater(() => {
                                explanation.shownExplanation = explanation.wanted
                                if (explanation.wanted !== "")
                                    optionList.positionViewAtEnd()
                            })
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text !== "" ? qsTr("Explanation: %1").arg(text) : ""
                        }
                    }

                    // The tiles make way for a scroll bar that is shown.
                    readonly property real barRoom: ScrollBar.vertical && ScrollBar.vertical.policy === ScrollBar.AlwaysOn
                                                    ? ScrollBar.vertical.width : 0
                    // Where the tiles start: past the bar, which a right-to-left
                    // language puts on the left.
                    readonly property real barStart: Qt.application.layoutDirection === Qt.RightToLeft ? barRoom : 0

                    delegate: QuizOptionTile {
                        required property int index
                        objectName: "option" + index
                        x: 4 + optionList.barStart
                        width: optionList.width - 8 - optionList.barRoom
                        responds: root.interactive && root.quiz.optionsRespond
                        onClicked: root.choose(option)
                    }

                    // Shown at all times while the options overflow, so that a
                    // cut-off tile is seen to go on below.
                    ScrollBar.vertical: AppScrollBar {
                        policy: optionList.contentHeight + optionList.topMargin + optionList.bottomMargin
                                > optionList.height + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                }

                QuizActionButton {
                    objectName: "actionButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.actionButtonHeight
                    Layout.topMargin: 12
                    kind: quizState.action
                    accent: root.accent
                    gate: actionClicks
                    onTriggered: root.act()
                }
            }
        }
    }

    QuizQuitDialog {
        id: quitDialog
        onAccepted: root.goBack()
        onClosed: if (!root.leaving) root.forceActiveFocus()
    }

    QuizResultDialog {
        id: resultDialog
        onDone: root.leaveFinished()
        onRetry: quizState.restart()
        onReviewMistakes: quizState.reviewMistakes()
        onClosed: if (!root.leaving) root.forceActiveFocus()
    }
}
