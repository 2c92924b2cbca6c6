# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A user answers one question wrong, reveals one and skips one in a Physics
quiz, takes "Review Mistakes" and is asked exactly those three again; started
again a day later (the wall clock moved by faketime), Brevia finds the same
three due and the daily review plays them, each showing its subject."""
import os

from brevia_atspi import App, Failure, QUIZ_CONTROLS, answer_until_right, main, open_quiz

# What the quiz screen says besides the question: the figures and the title.
NOT_THE_QUESTION = ("Progress: ", "Score: ", "From ")


def current_question(app):
    """The question's text: the one static text on the quiz screen that is
    neither a figure, the title nor the question's subject."""
    texts = [node.name for node in app.find_all(role="label") + app.find_all(role="static")
             if node.name and not node.name.startswith(NOT_THE_QUESTION) and not node.name.endswith(" Quiz")
             and node.name not in QUIZ_CONTROLS]
    if len(texts) != 1:
        raise Failure(f"expected one question text, found {texts}")
    return texts[0]


def answer_wrong_first(app):
    """Presses options until one is judged wrong, then answers until right."""
    app.wait_until(lambda: app.exists("Skip Question", "push button"), "a question")
    options = [node.name for node in app.find_all(role="push button") if node.name and node.name not in QUIZ_CONTROLS]
    for option in options:
        app.press(option)
        app.wait_until(lambda: any(app.exists(n, "push button") for n in ("Next Question", "Finish", "Try Again")),
                       "the answer to be judged")
        if app.exists("Try Again", "push button"):
            app.press("Try Again")
            answer_until_right(app, "the question again")
            return True
        # Right at the first try: no mistake here; the caller takes the next question.
        return False
    return False


def next_question(app):
    if app.exists("Finish", "push button"):
        app.press("Finish")
        return False
    app.press("Next Question")
    return True


def play_with_three_mistakes(app):
    mistakes = set()
    while len(mistakes) < 1:
        question = current_question(app)
        if answer_wrong_first(app):
            mistakes.add(question)
        if not next_question(app):
            raise Failure("the quiz ended before a wrong answer was given")
    app.wait_until(lambda: app.exists("Show Answer", "push button"), "the question to reveal")
    mistakes.add(current_question(app))
    app.press("Show Answer")
    app.press("Next Question")
    app.wait_until(lambda: app.exists("Skip Question", "push button"), "the question to skip")
    mistakes.add(current_question(app))
    app.press("Skip Question")
    while True:
        app.wait_until(lambda: app.exists("Skip Question", "push button"), "the next question")
        answer_until_right(app, "the next question")
        if not next_question(app):
            return mistakes


def play_review(app, expected, what):
    """Plays a review to its end; the questions asked must be exactly `expected`."""
    asked = []
    while True:
        app.wait_until(lambda: app.exists("Skip Question", "push button"), f"a question of {what}")
        asked.append(current_question(app))
        answer_until_right(app, f"a question of {what}")
        if not next_question(app):
            break
    if sorted(asked) != sorted(expected):
        raise Failure(f"{what} asked {asked}, expected exactly {sorted(expected)}")


def scenario():
    app = App()
    try:
        open_quiz(app, "Physics", timeout=30)
        mistakes = play_with_three_mistakes(app)
        app.press("Review Mistakes")
        play_review(app, mistakes, "Review Mistakes")
        app.press("Done")
    finally:
        app.close()

    answers = os.path.join(os.environ["XDG_DATA_HOME"], "Brevia", "Brevia", "answers")
    if not os.path.isdir(answers) or not os.listdir(answers):
        raise Failure(f"no answer log in {answers}")

    # A day later the three are due, and nothing else is.
    app = App(clock_offset="+1d")
    try:
        app.find("3 questions due for review", timeout=60)
        app.press("Start Review")
        app.find("From Physics", timeout=30)
        play_review(app, mistakes, "the daily review")
    finally:
        app.close()


if __name__ == "__main__":
    main(scenario)
