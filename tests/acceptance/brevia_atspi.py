"""Drives Brevia through the accessibility bus, as a screen reader would."""
import json
import os
import subprocess
import sys
import time

import pyatspi


class Failure(Exception):
    pass


class App:
    def __init__(self):
        self.process = subprocess.Popen([os.environ["BREVIA_APP"]], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)
        self.root = None
        deadline = time.time() + 30
        while self.root is None and time.time() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            # The client caches the tree: without this a window that appeared
            # after the first look stays invisible.
            desktop.clear_cache()
            for app in desktop:
                if app is not None and app.name.lower() == "brevia":
                    self.root = app
            time.sleep(0.3)
        if self.root is None:
            raise Failure("the application never appeared on the accessibility bus")

    def close(self):
        self.process.terminate()
        try:
            output, _ = self.process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            output, _ = self.process.communicate()
        return output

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

    def find(self, name, role=None, timeout=10):
        deadline = time.time() + timeout
        while True:
            nodes = self.find_all(name, role)
            if nodes:
                return nodes[0]
            if time.time() > deadline:
                raise Failure(f"no {role or 'element'} named {name!r} appeared")
            time.sleep(0.2)

    def exists(self, name, role=None):
        return bool(self.find_all(name, role))

    def press(self, name, role="push button", timeout=10):
        node = self.find(name, role, timeout)
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "click", "Press", "activate"):
                action.doAction(i)
                return
        action.doAction(0)

    def wait_until(self, condition, what, timeout=10):
        deadline = time.time() + timeout
        while not condition():
            if time.time() > deadline:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.2)


def stored_entries():
    path = os.environ["BREVIA_STORE"]
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main(scenario):
    try:
        scenario()
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
    print("1 passed, 0 failed")
