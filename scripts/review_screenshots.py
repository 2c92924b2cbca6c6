# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the review's screenshots for scripts/screenshots.sh: a Physics quiz is
played through the accessibility bus (some questions missed at the first try,
some skipped), its result dialog with "Review Mistakes" is photographed; then
Brevia is started again a day later (the wall clock moved by faketime) for the
due banner, the daily review's question with its subject, and the progress
screen's card. Each in both themes, at 1024 x 720 and 480 x 560."""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "acceptance"))
from brevia_atspi import App, Failure, answer_until_right, open_quiz  # noqa: E402

# In device pixels, so that a run with QT_SCALE_FACTOR=2 (on a screen large
# enough) shows the same windows at twice the pixels.
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))
SIZES = {name: (round(width * SCALE), round(height * SCALE))
         for name, (width, height) in {"wide": (1024, 720), "narrow": (480, 560)}.items()}


def window_id():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Brevia$"],
                          capture_output=True, text=True, check=True).stdout.split()[0]


def resize(size):
    width, height = SIZES[size]
    subprocess.run(["xdotool", "windowsize", "--sync", window_id(), str(width), str(height)], check=True)
    time.sleep(1)


def shoot(path, size, pointer=None):
    window = window_id()
    width, height = SIZES[size]
    # By default on the top bar's empty middle, where nothing shows a hover or a tooltip.
    x, y = pointer or (int(width * 0.6), round(28 * SCALE))
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y)], check=True)
    time.sleep(2.5)
    geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True).stdout
    if f"{width}x{height}" not in geometry:
        raise Failure(f"the window is not {width} x {height}: {geometry}")
    subprocess.run(["import", "-window", window, path], check=True)
    print(path, flush=True)


def store_path():
    return os.path.join(os.environ["XDG_DATA_HOME"], "Brevia", "Brevia", "preferences.json")


def set_theme(dark):
    path = store_path()
    entries = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)
    entries["is_dark_mode"] = dark
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(entries, f)


def start(clock_offset=None):
    app = App(clock_offset=clock_offset)
    app.find("Open navigation menu", "push button", timeout=60)
    return app


def play(app, skip_every):
    """Plays the open quiz to its end: every `skip_every`-th question skipped, the
    others answered by trying the options in turn."""
    number = 0
    while True:
        app.wait_until(lambda: app.exists("Skip Question", "push button"), "a question")
        number += 1
        if number % skip_every == 0:
            if app.exists("Finish", "push button"):
                app.press("Finish")
                return
            app.press("Skip Question")
            time.sleep(0.7)  # the next question's options replace these
            continue
        answer_until_right(app, "a question")
        if app.exists("Finish", "push button"):
            app.press("Finish")
            return
        app.press("Next Question")
        time.sleep(0.7)


def result_dialog(folder, theme, size):
    set_theme(theme == "dark")
    app = start()
    try:
        resize(size)
        open_quiz(app, "Physics")
        play(app, 5)
        app.find("Review Mistakes", "push button")
        shoot(os.path.join(folder, f"review-result-{theme}-{size}.png"), size)
    finally:
        app.close()


def a_day_later(folder, theme, size):
    set_theme(theme == "dark")
    app = start("+1d")
    try:
        resize(size)
        app.wait_until(lambda: any(n.name.endswith("due for review") for n in app.find_all(role="static")
                                   + app.find_all(role="label")), "the due banner")
        shoot(os.path.join(folder, f"review-due-{theme}-{size}.png"), size)
        app.press("Start Review")
        app.find("From Physics", timeout=30)
        shoot(os.path.join(folder, f"review-quiz-{theme}-{size}.png"), size)
        app.press("Back")
        app.find("Open navigation menu", "push button")
        app.press("Open navigation menu")
        app.press("Progress", role="list item")
        app.find("My Progress", timeout=30)
        app.wait_until(lambda: app.find_all("Physics, ", role="list item", prefix=True), "the attempts")
        # The card is below the attempts: the page is scrolled to its end.
        width, height = SIZES[size]
        subprocess.run(["xdotool", "mousemove", "--window", window_id(), str(width // 2), str(height // 2)], check=True)
        subprocess.run(["xdotool", "click", "--repeat", "15", "--delay", "50", "5"], check=True)
        # At 480 x 560 the card's heading is scrolled out of view by then.
        app.wait_until(lambda: app.find_all("What You Know", showing=False), "the review's card")
        shoot(os.path.join(folder, f"review-progress-{theme}-{size}.png"), size, pointer=(width // 2, height // 2))
        app.press("Clear Review History")
        app.find("Clear", "push button")
        shoot(os.path.join(folder, f"review-clear-{theme}-{size}.png"), size)
    finally:
        app.close()


def main():
    folder = sys.argv[1]
    # Optionally only some sizes, e.g. "narrow"; the quizzes played first give
    # the later start its answers.
    sizes = sys.argv[2:] or list(SIZES)
    os.makedirs(folder, exist_ok=True)
    try:
        for theme in ("light", "dark"):
            for size in sizes:
                result_dialog(folder, theme, size)
        for theme in ("light", "dark"):
            for size in sizes:
                a_day_later(folder, theme, size)
    except Failure as failure:
        print(f"FAILED: {failure}")
        try:
            subprocess.run(["import", "-window", "root", os.path.join(folder, "failure.png")], check=True)
        except (subprocess.CalledProcessError, OSError):
            pass
        sys.exit(1)


if __name__ == "__main__":
    main()
