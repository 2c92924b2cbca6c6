"""A user starts Brevia, plays a whole Physics quiz by screen reader, finds it on
the progress screen, switches to the dark theme and finds it remembered."""
import json

from brevia_atspi import App, Failure, main, stored_entries

CONTROLS = {"Back", "Show Answer", "Quit Quiz", "Skip Question", "Next Question", "Finish", "Try Again"}


def answer_every_question(app):
    answered = 0
    while True:
        app.wait_until(lambda: app.exists("Skip Question", "push button"), "the next question")
        options = [node.name for node in app.find_all(role="push button") if node.name not in CONTROLS
                   and node.name and app_is_option(node)]
        if len(options) != 4:
            raise Failure(f"expected four options, found {options}")
        for option in options:
            app.press(option)
            app.wait_until(lambda: any(app.exists(n, "push button") for n in ("Next Question", "Finish", "Try Again")),
                           "the answer to be judged")
            if app.exists("Try Again", "push button"):
                app.press("Try Again")
                continue
            break
        answered += 1
        if app.exists("Finish", "push button"):
            app.press("Finish")
            return answered
        app.press("Next Question")


def app_is_option(node):
    # Option tiles sit in the quiz's list; the screen's other buttons are named controls.
    return node.getRoleName() == "push button"


def scenario():
    app = App()
    try:
        # The splash screen hands over to the home screen after three seconds.
        app.press("Physics", timeout=30)
        # The grid below stays on screen until the quiz has slid in.
        app.wait_until(lambda: not app.exists("Mathematics", "push button"), "the quiz screen to cover the grid")
        answered = answer_every_question(app)
        app.press("Done")
        app.wait_until(lambda: len(stored_entries().get("quiz_attempts", [])) == 1, "the attempt to be stored")
        attempt = json.loads(stored_entries()["quiz_attempts"][0])
        if answered != 31 or attempt["subject"] != "Physics" or attempt["totalQuestions"] != 31 \
                or attempt["score"] != 31:
            raise Failure(f"unexpected attempt {attempt} after {answered} questions")
        if "current_quiz_state" in stored_entries():
            raise Failure("a finished quiz left a saved run behind")

        app.press("Open navigation menu")
        app.press("Progress", role="list item")
        app.wait_until(lambda: app.find_all("Physics, 100%, 31/31, ", role="list item", prefix=True),
                       "the new attempt on the progress screen")
        app.press("Back")

        app.press("Open navigation menu")
        app.press("Dark Mode", role="list item")
        app.wait_until(lambda: stored_entries().get("is_dark_mode") is True, "the dark choice to be stored")
        app.find("Light Mode", role="list item")
    finally:
        app.close()

    # A new launch opens in the remembered dark theme.
    app = App()
    try:
        app.press("Open navigation menu", timeout=30)
        app.find("Light Mode", role="list item")
    finally:
        app.close()


if __name__ == "__main__":
    main(scenario)
