# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A user answers a question wrong, reveals one and skips one in a Physics quiz
(and misses any other whose first try is wrong), takes "Review Mistakes" and is
asked exactly those again; started again a day later (the wall clock moved by
faketime), Brevia finds the same questions due and the daily review plays them,
each showing its subject."""
import os

from brevia_atspi import App, Failure, QUIZ_CONTROLS, main, open_quiz

# What the quiz screen says besides the question: the figures and the title.
NOT_THE_QUESTION = ("Progress: ", "Score: ", "From ")


def current_question(app):
    """The question's text: the one static text on the quiz screen that is
    neither a figure, the title nor the question's subject."""
    def texts():
        return [node.name for node in app.find_all(role="label") + app.find_all(role="static")
                if node.name and not node.name.startswith(NOT_THE_QUESTION) and not node.name.endswith(" Quiz")
                and node.name not in QUIZ_CONTROLS]

    # The screen below (its title among it) can still be on show while the quiz
    # slides in over it.
    found = []

    def one():
        found[:] = texts()
        return len(found) == 1

    try:
        app.wait_until(one, "one question text")
    except Failure:
        raise Failure(f"expected one question text, found {found}")
    return found[0]


def answer(app):
    """Presses the question's options in turn, with Try Again after each wrong
    one, until one is right; True when the first was right."""
    app.wait_until(lambda: app.exists("Skip Question", "push button"), "a question")
    options = [node.name for node in app.find_all(role="push button") if node.name and node.name not in QUIZ_CONTROLS]
    if len(options) != 4:
        raise Failure(f"expected four options, found {options}")
    for tried, option in enumerate(options):
        app.press(option)
        app.wait_until(lambda: any(app.exists(n, "push button") for n in ("Next Question", "Finish", "Try Again")),
                       "the answer to be judged")
        if not app.exists("Try Again", "push button"):
            return tried == 0
        app.press("Try Again")
    raise Failure("no option was right")


def next_question(app):
    if app.exists("Finish", "push button"):
        app.press("Finish")
        return False
    app.press("Next Question")
    return True


def play_with_mistakes(app):
    """Answers until one question is answered wrong first, then reveals the next
    and skips the one after; answers the rest. Returns every question missed:
    those three and any other whose first try was wrong."""
    mistakes = set()
    wrong = False
    while not wrong:
        question = current_question(app)
        wrong = not answer(app)
        if wrong:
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
        question = current_question(app)
        if not answer(app):
            mistakes.add(question)
        if not next_question(app):
            return mistakes


def play_review(app, expected, what):
    """Plays a review to its end; the questions asked must be exactly `expected`."""
    asked = []
    app.wait_until(lambda: not app.exists("Quiz Completed!"), "the result dialog to close")
    while True:
        app.wait_until(lambda: app.exists("Skip Question", "push button"), f"a question of {what}")
        asked.append(current_question(app))
        answer(app)
        if not next_question(app):
            break
    if sorted(asked) != sorted(expected):
        raise Failure(f"{what} asked {asked}, expected exactly {sorted(expected)}")


def scenario():
    app = App()
    try:
        open_quiz(app, "Physics", timeout=30)
        mistakes = play_with_mistakes(app)
        print(f"missed: {sorted(mistakes)}", flush=True)
        app.press("Review Mistakes")
        play_review(app, mistakes, "Review Mistakes")
        app.press("Done")
    finally:
        app.close()

    answers = os.path.join(os.environ["XDG_DATA_HOME"], "Brevia", "Brevia", "answers")
    if not os.path.isdir(answers) or not os.listdir(answers):
        raise Failure(f"no answer log in {answers}")

    # A day later the three are due, and nothing else is.
    print("starting again a day later", flush=True)
    app = App(clock_offset="+1d")
    try:
        app.find(f"{len(mistakes)} questions due for review", timeout=60)
        app.press("Start Review")
        app.find("From Physics", timeout=30)
        play_review(app, mistakes, "the daily review")
    finally:
        app.close()


if __name__ == "__main__":
    main(scenario)
