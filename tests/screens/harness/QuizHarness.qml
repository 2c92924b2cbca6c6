import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// Shows the quiz screen in one scene for a screenshot: the real window with a
// quiz pushed over an empty home, played to the scene named by `scene`.
// Run by quiz_harness (see harness_main.cpp); it prints "READY" once the scene stands.
Main {
    id: win

    property string scene: "unanswered"
    property string subject: "Physics"
    property color accent: "#FF9800"
    property bool wantDark: false

    width: 800
    height: 720
    firstScreen: homeComponent

    function answerRight(quiz) {
        for (const option of quiz.currentOptions) {
            quiz.checkAnswer(option)
            if (quiz.answerState === QuizScreenState.AnswerState.AnsweredRight)
                return
        }
    }

    function answerWrong(quiz) {
        while (!quiz.isLastQuestion) {
            quiz.checkAnswer(quiz.currentOptions[0])
            if (quiz.answerState === QuizScreenState.AnswerState.AnsweredWrong)
                return
            quiz.nextQuestion()
        }
    }

    function play() {
        const stack = findStack(win.contentItem)
        const screen = stack.push(quizComponent, { subject: win.subject, color: win.accent }, StackView.Immediate)
        // Play once the restore has refreshed the run, or it would undo the scene.
        screen.quiz.refreshed.connect(function restored() {
            screen.quiz.refreshed.disconnect(restored)
            win.playScene(screen)
        })
    }

    function playScene(screen) {
        const quiz = screen.quiz
        quiz.restart()
        switch (win.scene) {
        case "wrong": answerWrong(quiz); break
        case "right": answerRight(quiz); break
        case "revealed": quiz.showHint(); break
        case "finish":
            while (!quiz.isLastQuestion)
                quiz.nextQuestion()
            answerRight(quiz)
            break
        case "quit": quiz.nextQuestion(); quiz.nextQuestion(); screen.askToQuit(); break
        case "result":
            for (let i = 0; i < 16; ++i) { answerRight(quiz); quiz.nextQuestion() }
            while (!quiz.isFinished)
                quiz.nextQuestion()
            break
        case "notice":
            answerWrong(quiz)
            win.showNotice("Wrong answer! Try again.", "#F44336", 60000)
            break
        }
    }

    function findStack(item) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === "screenStack")
                return item.children[i]
        }
        return null
    }

    Component {
        id: homeComponent
        Item {}
    }
    Component {
        id: quizComponent
        QuizScreen {}
    }

    Timer {
        id: start
        interval: 300
        running: true
        onTriggered: {
            if (win.wantDark !== ThemeService.isDarkMode)
                ThemeService.toggleTheme()
            win.play()
            ready.start()
        }
    }
    Timer {
        id: ready
        interval: 1500
        onTriggered: console.info("READY")
    }
}
