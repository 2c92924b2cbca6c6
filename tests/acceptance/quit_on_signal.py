# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A user has a quiz open when the session ends (logout, shutdown, Ctrl+C in the
terminal, the terminal closed): Brevia quits as if its window had been closed,
with the run saved, and leaves no lock or socket behind. Its first start also
clears away what a save cut short by a kill had left beside the store."""
import os
import signal

from brevia_atspi import App, Failure, answer_until_right, main, open_quiz, stored_entries

# One subject each, so that no round restores the run of the one before.
ROUNDS = [(signal.SIGTERM, "Physics"), (signal.SIGINT, "Chemistry"), (signal.SIGHUP, "Biology")]

STALE_TEMPORARY = "preferences.json.aZqWbX"
KEPT = ["preferences.json.broken-20250101T120000", "preferences.json.backup"]


def prepare_leftovers():
    folder = os.path.dirname(os.environ["BREVIA_STORE"])
    os.makedirs(folder, exist_ok=True)
    for name in [STALE_TEMPORARY] + KEPT:
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write('{"is_dark_mode":true}')
    return folder


def answer_and_move_on(app):
    """Answers the first question (retrying until right), moves to the second
    and skips it: the run stands on its third question with one point."""
    answer_until_right(app, "the first question")
    app.press("Next Question")
    app.press("Skip Question")
    app.wait_until(lambda: app.find_all("Score: 1/3", prefix=True), "the third question")


def leftover_instance_files():
    return sorted(name for name in os.listdir(os.environ["TMPDIR"]) if name.startswith("brevia-"))


def scenario():
    folder = prepare_leftovers()
    for number, (signal_number, subject) in enumerate(ROUNDS):
        expected_start = f'{{"subject":"{subject}","currentQuestionIndex":2,"score":1,"timeSpent":'
        app = App()
        try:
            if number == 0:
                present = set(os.listdir(folder))
                if STALE_TEMPORARY in present or not set(KEPT) <= present:
                    raise Failure(f"after the start the store's folder holds {sorted(present)}")
            open_quiz(app, subject)
            answer_and_move_on(app)
            if stored_entries().get("current_quiz_state", "").startswith(expected_start):
                raise Failure("the run was saved before the application was asked to end")
            code = app.end(signal_number)
            if code != 0:
                raise Failure(f"{signal_number.name} ended the application with {code}, not by an orderly quit")
        finally:
            app.close()

        saved = stored_entries().get("current_quiz_state")
        if saved is None or not saved.startswith(expected_start):
            raise Failure(f"after {signal_number.name} the saved run is {saved!r}")
        if leftover_instance_files():
            raise Failure(f"after {signal_number.name} these stayed behind: {leftover_instance_files()}")
        print(f"{signal_number.name}: saved {saved}")


if __name__ == "__main__":
    main(scenario)
