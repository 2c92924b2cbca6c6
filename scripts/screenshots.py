# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the screenshots of scripts/screenshots.sh: starts the application once
for each, with a data folder of its own seeded for the shot, walks to the screen
through the accessibility bus and photographs the window."""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "acceptance"))
from brevia_atspi import App, Failure  # noqa: E402

# Five finished quizzes over the last days, each of its subject's real length, and a Physics run left on its eighth question.
ATTEMPTS = [
    ("Mathematics", 24, 30, "2026-12-10T17:42:08.512", 486),
    ("History", 21, 31, "2026-12-11T18:05:51.200", 611),
    ("Physics", 27, 31, "2026-12-12T16:20:33.004", 540),
    ("Chemistry", 25, 30, "2026-12-13T19:11:12.730", 455),
    ("Spoken English", 28, 30, "2026-12-14T08:30:45.118", 398),
]
SAVED_RUN = {"subject": "Physics", "currentQuestionIndex": 7, "score": 5, "timeSpent": 312}


class Brevia(App):
    """The application, whose output is shown when it fails to come up."""

    def __init__(self, args=()):
        try:
            super().__init__(args=args)
        except Failure:
            print(self.close())
            raise


def attempts():
    return [json.dumps({"subject": s, "score": sc, "totalQuestions": t, "timestamp": ts, "timeSpent": sp},
                       separators=(",", ":")) for s, sc, t, ts, sp in ATTEMPTS]


def start(name, entries, args=(), settings=None, say=lambda text: text):
    data = os.path.join(os.environ["BREVIA_SCREENSHOTS_WORK"], name)
    store = os.path.join(data, "Brevia", "Brevia")
    os.makedirs(store)
    with open(os.path.join(store, "preferences.json"), "w", encoding="utf-8") as f:
        json.dump(entries, f)
    if settings:
        with open(os.path.join(store, "settings.json"), "w", encoding="utf-8") as f:
            json.dump(settings, f)
    os.environ["XDG_DATA_HOME"] = data
    try:
        app = Brevia(args)
    except Failure:
        # On a busy machine the first registration on the bus is sometimes lost.
        app = Brevia(args)
    # The splash screen hands over to the home screen after three seconds.
    app.find(say("Open navigation menu"), "push button", timeout=30)
    return app


# The window's title as xdotool looks for it; a pseudo-language writes it its way.
WINDOW_NAME = "^Brevia$"


def window_id():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_NAME],
                          capture_output=True, text=True, check=True).stdout.split()[0]


def resize(size):
    """Gives the window another size, such as the smallest, 480 x 560."""
    width, height = size
    subprocess.run(["xdotool", "windowsize", window_id(), str(width), str(height)], check=True)
    time.sleep(1)


def shoot(app, path, size=(1024, 720)):
    window = window_id()
    if size != (1024, 720):
        subprocess.run(["xdotool", "windowsize", window, str(size[0]), str(size[1])], check=True)
    # The pointer rests on the empty middle of the top bar, where nothing shows
    # a hover or a tooltip.
    subprocess.run(["xdotool", "mousemove", "--window", window, str(size[0] // 2 + 88), "28"], check=True)
    # Let transitions, the grid's entrance, the theme's fade and any tooltip settle.
    time.sleep(2.5)
    geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True).stdout
    if f"{size[0]}x{size[1]}" not in geometry:
        raise Failure(f"the window is not {size[0]} x {size[1]}: {geometry}")
    subprocess.run(["import", "-window", window, path], check=True)
    print(path)


def home_light(folder):
    app = start("home", {"is_dark_mode": False, "quiz_attempts": attempts()})
    try:
        app.find("Physics", "push button")
        shoot(app, os.path.join(folder, "home-light.png"))
    finally:
        app.close()


def quiz_dark(folder):
    app = start("quiz", {"is_dark_mode": True, "current_quiz_state": json.dumps(SAVED_RUN, separators=(",", ":"))})
    try:
        app.press("Physics")
        app.wait_until(lambda: not app.exists("Mathematics", "push button"), "the quiz screen to cover the grid")
        app.find("Skip Question", "push button")
        shoot(app, os.path.join(folder, "quiz-dark.png"))
    finally:
        app.close()


def progress_light(folder):
    app = start("progress", {"is_dark_mode": False, "quiz_attempts": attempts()})
    try:
        app.press("Open navigation menu")
        app.press("Progress", role="list item")
        app.wait_until(lambda: app.find_all("Spoken English, ", role="list item", prefix=True),
                       "the attempts on the progress screen")
        shoot(app, os.path.join(folder, "progress-light.png"))
    finally:
        app.close()


# The accessibility settings' looks, each screen at the window's size and the smallest.
LOOKS = {
    "contrast-light": (False, {"high_contrast": True}),
    "contrast-dark": (True, {"high_contrast": True}),
    "text200-light": (False, {"text_size": 200}),
    "text200-dark": (True, {"text_size": 200}),
}
LOOK_SIZES = [(1024, 720), (480, 560)]


def accessibility(folder):
    """Every screen in every look of LOOKS at every size of LOOK_SIZES, into folder."""
    os.makedirs(folder, exist_ok=True)
    for look, (dark, settings) in LOOKS.items():
        for width, height in LOOK_SIZES:
            size = (width, height)
            tag = f"{look}-{width}x{height}"
            entries = {"is_dark_mode": dark, "quiz_attempts": attempts(),
                       "current_quiz_state": json.dumps(SAVED_RUN, separators=(",", ":"))}

            app = start(f"home-{tag}", entries, settings=settings)
            try:
                app.find("Physics", "push button")
                shoot(app, os.path.join(folder, f"home-{tag}.png"), size)
                app.press("Open navigation menu")
                app.find("Settings", role="list item")
                shoot(app, os.path.join(folder, f"drawer-{tag}.png"), size)
                app.press("Settings", role="list item")
                app.find("High contrast")
                shoot(app, os.path.join(folder, f"settings-{tag}.png"), size)
            finally:
                app.close()

            app = start(f"quiz-{tag}", entries, settings=settings)
            try:
                app.press("Physics")
                app.wait_until(lambda: not app.exists("Mathematics", "push button"), "the quiz screen to cover the grid")
                app.find("Skip Question", "push button")
                shoot(app, os.path.join(folder, f"quiz-{tag}.png"), size)
            finally:
                app.close()

            app = start(f"progress-{tag}", entries, settings=settings)
            try:
                app.press("Open navigation menu")
                app.press("Progress", role="list item")
                app.wait_until(lambda: app.find_all("Spoken English, ", role="list item", prefix=True),
                               "the attempts on the progress screen")
                shoot(app, os.path.join(folder, f"progress-{tag}.png"), size)
            finally:
                app.close()


# Every screen and dialog in the two pseudo-locales (scripts/pseudo_translations.py),
# at the window's size and the smallest: what is cut, overlapped or not mirrored.
LANGUAGES = {"en-XA": "Ɓŕéṽîå", "ar-XB": "Brevia"}  # and the window's title in each


def pseudo(language):
    """How the pseudo-language (scripts/pseudo_translations.py) writes a text."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import pseudo_translations  # noqa: E402
    return pseudo_translations.PSEUDO[language.replace("-", "_")]


def right_to_left_home(folder):
    """The README's picture of the mirrored window: the courses in ar-XB."""
    global WINDOW_NAME
    WINDOW_NAME = LANGUAGES["ar-XB"]
    say = pseudo("ar-XB")
    app = start("home-ar-XB", {"is_dark_mode": False, "quiz_attempts": attempts()}, ["--language", "ar-XB"], say=say)
    try:
        app.find("Physics", "push button")
        shoot(app, os.path.join(folder, "language-ar-XB.png"))
    finally:
        app.close()
        WINDOW_NAME = "^Brevia$"


def languages(folder):
    """Every screen and dialog in each pseudo-language at each size of LOOK_SIZES, into folder."""
    global WINDOW_NAME
    os.makedirs(folder, exist_ok=True)
    draft = os.path.join(os.environ["BREVIA_SCREENSHOTS_WORK"], "planets-draft.gift")
    with open(draft, "w", encoding="utf-8") as f:
        f.write(FAULTY_GIFT)
    for language, title in LANGUAGES.items():
        WINDOW_NAME = title
        say = pseudo(language)
        for width, height in LOOK_SIZES:
            size = (width, height)
            tag = f"{language}-{width}x{height}"
            # The Physics run stands at its last question, so that it ends with the result.
            last = dict(SAVED_RUN, currentQuestionIndex=30, score=24)
            entries = {"is_dark_mode": False, "quiz_attempts": attempts(),
                       "current_quiz_state": json.dumps(last, separators=(",", ":"))}
            args = ["--language", language]

            def shot(name):
                shoot(app, os.path.join(folder, f"{name}-{tag}.png"), size)

            app = start(f"home-{tag}", entries, args, say=say)
            try:
                resize(size)
                app.find("Physics", "push button")
                shot("courses")
                app.press(say("Open navigation menu"))
                app.find(say("Settings"), role="list item")
                shot("drawer")
                app.press(say("Keyboard Shortcuts"), role="list item")
                app.find(say("Close"), "push button")
                shot("shortcuts")
                app.press(say("Close"))
                app.wait_until(lambda: not app.exists(say("Close"), "push button"), "the shortcuts to close")
                app.press(say("Open navigation menu"))
                app.press(say("About Brevia"), role="list item")
                app.find(say("Read the Licence"), "push button")
                shot("about")
                app.press(say("Close"))
                app.wait_until(lambda: not app.exists(say("Read the Licence"), "push button"), "the about to close")
                app.press(say("Open navigation menu"))
                app.press(say("Settings"), role="list item")
                app.find(say("High contrast"))
                shot("settings")
            finally:
                app.close()

            app = start(f"quiz-{tag}", entries, args, say=say)
            try:
                resize(size)
                app.press("Physics")
                app.wait_until(lambda: not app.exists("Mathematics", "push button"), "the quiz screen to cover the grid")
                app.find(say("Skip Question"), "push button")
                shot("quiz")
                app.press(say("Quit Quiz"))
                app.find(say("Quit"), "push button")
                shot("quit")
                app.press(say("Cancel"))
                app.wait_until(lambda: not app.exists(say("Quit"), "push button"), "the quit dialog to close")
                app.press(say("Show Answer"))
                app.press(say("Finish"))
                app.find(say("Done"), "push button")
                shot("result")
            finally:
                app.close()

            app = start(f"progress-{tag}", entries, args, say=say)
            try:
                resize(size)
                app.press(say("Open navigation menu"))
                app.press(say("Progress"), role="list item")
                row = say("%1, %2, %3, %4")
                prefix = row[:row.index("%2")].replace("%1", "Spoken English")
                app.wait_until(lambda: app.find_all(prefix, role="list item", prefix=True),
                               "the attempts on the progress screen")
                shot("progress")
                app.press(say("Clear Progress Data"))
                app.find(say("Clear"), "push button")
                shot("clear-progress")
            finally:
                app.close()

            app = start(f"import-{tag}", {"is_dark_mode": False}, args + [draft], say=say)
            try:
                resize(size)
                app.find(say("Import"), "push button", timeout=60)
                shot("import")
            finally:
                app.close()


# The imported sets' pictures, in both themes and at the window's first and
# smallest sizes.
SAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "samples")
SIZES = {"1024": (1024, 720), "480": (480, 560)}
THEMES = {"light": False, "dark": True}
# A teacher's file with questions Brevia cannot take, each reported by line.
FAULTY_GIFT = """$CATEGORY: Planets, draft

::1:: Which planet is the largest? {=Jupiter ~Saturn ~Neptune}

::2:: Which planets have rings? {=Saturn =Jupiter ~Mars}

::3:: How many moons has Mars? {#2}

::4:: Which planet spins on its side? {=Uranus ~Venus ~Earth}

::5:: Match the planet to its colour. {=Mars -> red =Neptune -> blue}

::6:: Which planet is the hottest? {=Venus ~Mercury ~Venus}
"""


def import_sample(app, file_name):
    app.wait_until(lambda: app.find_all(f"File: {file_name}", prefix=True), f"the import dialog for {file_name}", 60)
    app.press("Import")
    app.wait_until(lambda: not app.find_all(f"File: {file_name}", prefix=True), f"{file_name} to be imported")


def sets_shot(folder, theme, size_name):
    name = f"sets-{theme}-{size_name}"
    app = start(name, {"is_dark_mode": THEMES[theme], "quiz_attempts": attempts()},
                [os.path.join(SAMPLES, "solar-system.gift"), os.path.join(SAMPLES, "chemical-elements.csv")])
    try:
        import_sample(app, "solar-system.gift")
        import_sample(app, "chemical-elements.csv")
        resize(SIZES[size_name])
        # Scrolled to the end of the grid, where the sets are.
        window = window_id()
        subprocess.run(["xdotool", "mousemove", "--window", window, "100", "300"], check=True)
        subprocess.run(["xdotool", "click", "--repeat", "40", "--delay", "20", "5"], check=True)
        time.sleep(3)  # the notice of the import goes
        shoot(app, os.path.join(folder, name + ".png"), SIZES[size_name])
    finally:
        app.close()


def import_shot(folder, theme, size_name):
    name = f"import-{theme}-{size_name}"
    draft = os.path.join(os.environ["BREVIA_SCREENSHOTS_WORK"], "planets-draft.gift")
    with open(draft, "w", encoding="utf-8") as f:
        f.write(FAULTY_GIFT)
    app = start(name, {"is_dark_mode": THEMES[theme]}, [draft])
    try:
        app.wait_until(lambda: app.find_all("File: planets-draft.gift", prefix=True), "the import dialog", 60)
        resize(SIZES[size_name])
        shoot(app, os.path.join(folder, name + ".png"), SIZES[size_name])
    finally:
        app.close()


def explanation_shot(folder, theme, size_name):
    name = f"explanation-{theme}-{size_name}"
    app = start(name, {"is_dark_mode": THEMES[theme]}, [os.path.join(SAMPLES, "chemical-elements.csv")])
    try:
        import_sample(app, "chemical-elements.csv")
        resize(SIZES[size_name])
        card = [node for node in app.find_all(role="push button", showing=False) if node.name == "Chemical Elements"]
        if not card:
            raise Failure("no card of the imported set")
        card[0].queryAction().doAction(0)
        app.wait_until(lambda: not app.exists("Mathematics", "push button"), "the quiz screen to cover the grid")
        # The answer is shown to questions in turn until one has an explanation.
        for _ in range(32):
            app.press("Show Answer")
            app.wait_until(lambda: app.exists("Next Question", "push button"), "the answer to be shown")
            time.sleep(0.5)
            if app.find_all("Explanation: ", prefix=True):
                break
            app.press("Next Question")
        shoot(app, os.path.join(folder, name + ".png"), SIZES[size_name])
    finally:
        app.close()


def main():
    folder = sys.argv[1]
    only = sys.argv[2:]  # names of scenes to take again, such as "sets"; all when none
    try:
        if only == ["accessibility"]:
            accessibility(folder)
            return
        if only == ["languages"]:
            languages(folder)
            return
        if not only:
            for shot in (home_light, quiz_dark, progress_light, right_to_left_home):
                shot(folder)
        for scene, shot in (("sets", sets_shot), ("import", import_shot), ("explanation", explanation_shot)):
            if only and scene not in only:
                continue
            for theme in THEMES:
                for size_name in SIZES:
                    shot(folder, theme, size_name)
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)


if __name__ == "__main__":
    main()
