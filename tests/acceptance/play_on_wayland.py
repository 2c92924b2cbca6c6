# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""On a Wayland desktop with no X display to fall back on, the installed Brevia
opens its window through the compositor, and a question is played in it."""
import os

from brevia_atspi import App, Failure, answer_until_right, main, open_quiz


def scenario():
    if os.environ.get("DISPLAY") or os.environ.get("QT_QPA_PLATFORM") != "wayland":
        raise Failure("the session is not Wayland alone")
    app = App()
    try:
        window = app.find("Brevia", role="frame")
        print(f"window {window.name!r} on {os.environ['WAYLAND_DISPLAY']}", flush=True)
        open_quiz(app, "Physics", timeout=30)
        answer_until_right(app, "the first question")
        if not app.exists("Next Question", "push button"):
            raise Failure("the right answer did not lead to the next question")
    finally:
        app.close()


if __name__ == "__main__":
    main(scenario)
