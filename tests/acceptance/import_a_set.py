# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A teacher's two sample files are handed to Brevia on its command line: the
window shows each in the import dialog, one after the other, and imports them;
a student plays the CSV set from its card, by screen reader, sees an
explanation once a question is answered, and finds the attempt on the progress
screen under the set's title."""
import csv
import json
import os

from brevia_atspi import App, Failure, answer_until_right, main, stored_entries

SAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "samples")
GIFT = os.path.join(SAMPLES, "solar-system.gift")
CSV = os.path.join(SAMPLES, "chemical-elements.csv")


def explanations():
    """The CSV sample's questions and their explanations, as the file has them."""
    with open(CSV, encoding="utf-8-sig", newline="") as f:
        return {row["question"]: row["explanation"].strip() for row in csv.DictReader(f)}


def import_shown_file(app, file_name, ready):
    app.wait_until(lambda: app.find_all(f"File: {file_name}", prefix=True),
                   f"the import dialog to show {file_name}", timeout=60)
    app.find(ready)
    app.press("Import")


def scenario():
    app = App(args=[GIFT, CSV])
    try:
        # The splash hands over to the home screen, which shows the files.
        import_shown_file(app, "solar-system.gift", "36 questions ready")
        import_shown_file(app, "chemical-elements.csv", "32 questions ready")
        app.wait_until(lambda: not app.exists("Import", "push button"), "the import dialog to close")
        # The sets' cards are below the subjects, out of view until scrolled
        # to; a screen reader finds and presses them all the same.
        # A card is built a moment after its set arrives.
        def set_cards():
            return {node.name: node for node in app.find_all(role="push button", showing=False)
                    if node.name in ("The Solar System", "Chemical Elements")}
        app.wait_until(lambda: len(set_cards()) == 2, "both sets' cards", timeout=10)
        cards = set_cards()
        cards["Chemical Elements"].queryAction().doAction(0)
        app.wait_until(lambda: not app.exists("Mathematics", "push button"), "the quiz screen to cover the grid")
        app.find("Chemical Elements Quiz")

        # Questions are answered until one with an explanation has shown it.
        texts = explanations()
        answered = 0
        while True:
            app.wait_until(lambda: app.exists("Skip Question", "push button"), "a question")
            shown = [q for q in texts if app.exists(q)]
            if len(shown) != 1:
                raise Failure(f"expected one question of the set on screen, found {shown}")
            if not answer_until_right(app, "a question", counts=range(2, 7)):
                raise Failure("no option of the question was right")
            answered += 1
            if texts[shown[0]]:
                app.find(f"Explanation: {texts[shown[0]]}")
                break
            if app.find_all(name="Explanation: ", prefix=True):
                raise Failure(f"an explanation shows for {shown[0]!r}, which has none")
            app.press("Next Question")
        app.press("Next Question")
        while not app.exists("Done", "push button"):
            app.press("Skip Question")
            app.wait_until(lambda: app.exists("Skip Question", "push button") or app.exists("Done", "push button"),
                           "the next question or the result")
        app.press("Done")

        app.wait_until(lambda: len(stored_entries().get("quiz_attempts", [])) == 1, "the attempt to be stored")
        attempt = json.loads(stored_entries()["quiz_attempts"][0])
        if attempt["subject"] != "Chemical Elements" or attempt["totalQuestions"] != 32 \
                or attempt["score"] != answered:
            raise Failure(f"unexpected attempt {attempt} after {answered} questions answered")

        app.press("Open navigation menu")
        app.press("Progress", role="list item")
        app.wait_until(lambda: app.find_all("Chemical Elements, ", role="list item", prefix=True),
                       "the set's attempt on the progress screen")
        row = app.find_all("Chemical Elements, ", role="list item", prefix=True)[0].name
        if f"{answered}/32" not in row:
            raise Failure(f"the progress row {row!r} does not say {answered}/32")
    finally:
        app.close()


if __name__ == "__main__":
    main(scenario)
