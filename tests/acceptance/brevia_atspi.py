# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives Brevia through the accessibility bus, as a screen reader would."""
import ctypes
import glob
import json
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# Ceilings only: every wait ends as soon as its condition holds. They are wide
# because a first start on a fresh machine (font and QML caches) and the
# sanitizer build are many times slower than a warm release build.
START_TIMEOUT = 240
STEP_TIMEOUT = 60

# How long one call over the accessibility bus waits for the application's
# reply: the library's own 0.8 s is less than a sanitizer build on a busy
# machine takes to answer now and then, and such a call then fails although the
# application answers. As a screen reader asks again, a late reply is awaited.
pyatspi.setTimeout(30000, START_TIMEOUT * 1000)


# Debian's faketime package, in the machine's multiarch folder.
FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), "libfaketime.so.1")


class Failure(Exception):
    pass


_apps = []


class App:
    def __init__(self, start_timeout=START_TIMEOUT, clock_offset=None, args=()):
        # args: given to the program after its name, such as question files.
        self.args = list(args)
        # clock_offset, such as "+1d", starts the program with its wall clock
        # moved by Debian's faketime; its monotonic clock, which timers and
        # durations follow, is left alone.
        self.clock_offset = clock_offset
        # The display is the run's own and takes connections before the script
        # starts (tests/support/with_xvfb.sh), so one start is enough.
        self._start()
        self._wait_for_appearance(start_timeout)

    def _start(self):
        # The output goes to a file, so that it can be shown whenever something fails.
        self.output = tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace")
        command = [os.environ["BREVIA_APP"]] + self.args
        env = dict(os.environ)
        if self.clock_offset:
            # The library the faketime command preloads, preloaded here, so that
            # the process is the program itself: the faketime command forks it
            # and, when signalled, ends alone, leaving the program running.
            env["LD_PRELOAD"] = FAKETIME_LIBRARY
            env["FAKETIME"] = self.clock_offset
            env["DONT_FAKE_MONOTONIC"] = "1"
        self.process = subprocess.Popen(command, stdout=self.output, stderr=subprocess.STDOUT, text=True, env=env)
        if self not in _apps:
            _apps.append(self)
        self.root = None

    def _wait_for_appearance(self, start_timeout):
        started = time.monotonic()
        while True:
            self.root = self._find_on_bus()
            if self.root is not None:
                return
            if self.process.poll() is not None:
                raise Failure("the application ended before it appeared on the accessibility bus")
            if time.monotonic() - started > start_timeout:
                raise Failure(f"the application did not appear on the accessibility bus within {start_timeout} s")
            time.sleep(0.3)

    @staticmethod
    def _find_on_bus():
        desktop = pyatspi.Registry.getDesktop(0)
        # The client caches the tree: without this a window that appeared
        # after the first look stays invisible.
        desktop.clear_cache()
        for app in desktop:
            try:
                if app is not None and app.name.lower() == "brevia":
                    return app
            except Exception:  # an application that left the bus while we looked
                pass
        return None

    def end(self, signal_number, timeout=STEP_TIMEOUT):
        """Sends a signal and waits for the process to end; returns its exit code
        (negative: the signal's number when the signal ended it)."""
        self.process.send_signal(signal_number)
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the application was still running {timeout} s after signal {signal_number}")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=STEP_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.output_text()

    def output_text(self):
        self.output.flush()
        self.output.seek(0)
        return self.output.read()

    def diagnosis(self):
        code = self.process.poll()
        if code is None:
            state = f"running (pid {self.process.pid})"
        elif code < 0:
            state = f"ended by signal {-code}"
        else:
            state = f"exited with code {code}"
        output = self.output_text().rstrip() or "(none)"
        return f"application: {state}\napplication output:\n{output}"

    def _search(self, predicate):
        self.root.clear_cache()
        found = []

        def walk(node, depth):
            if node is None or depth > 60:
                return
            try:
                if predicate(node):
                    found.append(node)
                for child in node:
                    walk(child, depth + 1)
            except Exception:  # a node that vanished while we looked
                pass

        walk(self.root, 0)
        return found

    def find_all(self, name=None, role=None, showing=True, prefix=False):
        def matches(node):
            if name is not None and not (node.name.startswith(name) if prefix else node.name == name):
                return False
            if role is not None and node.getRoleName() != role:
                return False
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                return False
            return True
        return self._search(matches)

    def find(self, name, role=None, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            nodes = self.find_all(name, role)
            if nodes:
                return nodes[0]
            if time.monotonic() > deadline:
                raise Failure(f"no {role or 'element'} named {name!r} appeared")
            time.sleep(0.2)

    def exists(self, name, role=None):
        return bool(self.find_all(name, role))

    def press(self, name, role="push button", timeout=STEP_TIMEOUT):
        node = self.find(name, role, timeout)
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "click", "Press", "activate"):
                action.doAction(i)
                return
        action.doAction(0)

    def wait_until(self, condition, what, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.2)


# The quiz screen's named controls; every other push button on it is an option.
QUIZ_CONTROLS = {"Back", "Show Answer", "Quit Quiz", "Skip Question", "Next Question", "Finish", "Try Again"}


def open_quiz(app, subject, timeout=STEP_TIMEOUT):
    app.find(subject, "push button", timeout)
    # Every button of the screen left behind, which stays in the tree until the
    # quiz has slid in (its cards go one by one on a busy machine).
    before = {node.name for node in app.find_all(role="push button") if node.name} - QUIZ_CONTROLS
    app.press(subject, timeout=timeout)
    app.wait_until(lambda: not any(node.name in before for node in app.find_all(role="push button")),
                   "the quiz screen to cover the courses screen")


def answer_until_right(app, what, counts=(4,)):
    """Waits for the question (`what` names it in a timeout), then presses its
    options in turn, with Try Again after each wrong one, until one is right.
    `counts` are the numbers of options the question may have (a built-in one
    has four). True once an option was right."""
    app.wait_until(lambda: app.exists("Skip Question", "push button"), what)
    options = [node.name for node in app.find_all(role="push button") if node.name and node.name not in QUIZ_CONTROLS]
    if len(options) not in counts:
        expected = "four" if tuple(counts) == (4,) else f"{min(counts)} to {max(counts)}"
        raise Failure(f"expected {expected} options, found {options}")
    for option in options:
        app.press(option)
        app.wait_until(lambda: any(app.exists(n, "push button") for n in ("Next Question", "Finish", "Try Again")),
                       "the answer to be judged")
        if not app.exists("Try Again", "push button"):
            return True
        app.press("Try Again")
    return False


def stored_entries():
    path = os.environ["BREVIA_STORE"]
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _lock_holder(path):
    try:
        with open(path, encoding="ascii") as f:
            pid = int(f.read().strip())
    except (OSError, ValueError):
        return "absent"
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        return f"held by {command} (pid {pid})"
    except OSError:
        return f"left by pid {pid}, which has ended"


def _display_answers():
    try:
        xcb = ctypes.CDLL("libxcb.so.1")
        xcb.xcb_connect.restype = ctypes.c_void_p
        xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        connection = xcb.xcb_connect(None, None)
        error = xcb.xcb_connection_has_error(connection)
        xcb.xcb_disconnect(connection)
        return "answers" if error == 0 else f"refuses a connection (xcb error {error})"
    except OSError as error:
        return f"cannot be asked: {error}"


def bus_state():
    """What the display and the session and accessibility buses look like from here."""
    display = os.environ.get("DISPLAY", "")
    number = display.lstrip(":").split(".")[0]
    lines = [f"DISPLAY={display}: socket {'present' if os.path.exists(f'/tmp/.X11-unix/X{number}') else 'absent'}, "
             f"lock {_lock_holder(f'/tmp/.X{number}-lock')}, {_display_answers()}",
             f"XAUTHORITY={os.environ.get('XAUTHORITY')}: "
             f"{'present' if os.path.exists(os.environ.get('XAUTHORITY', '')) else 'absent'}",
             f"DBUS_SESSION_BUS_ADDRESS={os.environ.get('DBUS_SESSION_BUS_ADDRESS')}"]
    try:
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=30)
        lines.append("accessibility bus: " + (reply.stdout.strip().splitlines()[-1].strip() if reply.returncode == 0
                                              else "not reachable: " + reply.stderr.strip()))
    except Exception as error:
        lines.append(f"accessibility bus: cannot ask: {error}")
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        names = []
        for app in desktop:
            try:
                names.append(repr(app.name) if app is not None else "(gone)")
            except Exception as error:
                names.append(f"(unreadable: {error})")
        lines.append("applications on the bus: " + (", ".join(names) or "none"))
    except Exception as error:
        lines.append(f"applications on the bus: cannot list: {error}")
    return "\n".join(lines)


def main(scenario):
    try:
        scenario()
    except Exception as failure:
        kind = "" if isinstance(failure, Failure) else f"{type(failure).__name__}: "
        print(f"FAILED: {kind}{failure}")
        if _apps:
            print(_apps[-1].diagnosis())
        print(bus_state())
        for app in _apps:
            app.close()
        sys.exit(1)
    print("1 passed, 0 failed")
