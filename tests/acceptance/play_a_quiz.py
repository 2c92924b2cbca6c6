# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A user starts Brevia, plays a whole Physics quiz by screen reader, finds it on
the progress screen, switches to the dark theme and finds it remembered."""
import json

from brevia_atspi import App, Failure, answer_until_right, main, open_quiz, stored_entries

def answer_every_question(app):
    answered = 0
    while True:
        answer_until_right(app, "the next question")
        answered += 1
        if app.exists("Finish", "push button"):
            app.press("Finish")
            return answered
        app.press("Next Question")


def scenario():
    app = App()
    try:
        # The splash screen hands over to the home screen after three seconds.
        open_quiz(app, "Physics", timeout=30)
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
