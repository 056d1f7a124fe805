"""The end-to-end scenarios, and the program as a user sees it."""

import os
import subprocess
import time

import desktop
from desktop import StepFailed, wait_until


class App:
    """One running program: its tree, found and operated by role and name."""

    def __init__(self, process, tree, root):
        self.process = process
        self.tree = tree
        self.root = root

    @classmethod
    def start(cls, program):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="C.UTF-8")
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
        tree = desktop.Tree("recording-planner")
        try:
            root = wait_until("the program in the accessibility tree",
                              lambda: tree.application(process.pid), timeout=20)
            app = cls(process, tree, root)
            wait_until("the main window on screen", lambda: app.window(), timeout=10)
            return app
        except BaseException:
            process.kill()
            process.wait()
            raise

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def alive(self):
        if self.process.poll() is not None:
            raise StepFailed(f"the program ended with status {self.process.returncode}")

    # ---- top-level windows
    def windows(self):
        return [w for w in self.tree.children(self.root) if self.tree.showing(w)]

    def window(self):
        for w in self.windows():
            if self.tree.name(w).startswith("Recording Planner"):
                return w
        return None


    # ---- finding
    def find(self, role, name, timeout=5.0):
        self.alive()
        return self.tree.find(self.window(), role, name, timeout)

    def field(self, name):
        """The edit field of the selector named `name` (Qt names the box
        itself by its shown text, the field by what it is)."""
        return self.find("text", name)

    def selector(self, name):
        return self.field(name).parent

    # ---- acting, by real input at the reported positions
    def click(self, role, name):
        self.tree.click(self.find(role, name))

    def show_page(self, name):
        self.click("page tab", name)
        wait_until(f"the {name} page in front", lambda: self.current_page() == name)

    def current_page(self):
        tabs = [a for a in self.tree.children(self.window())
                if self.tree.role(a) == "page tab list"]
        for tab in self.tree.children(tabs[0]) if tabs else []:
            if self.tree.role(tab) == "page tab" and self.tree.acc_selected(tab):
                return self.tree.name(tab)
        return None

    def open_list(self, name):
        """Opens the selector's list with its arrow; returns the shown list."""
        box = self.selector(name)
        x, y, w, h = self.tree.extents(box)
        desktop.click_at(x + w - 6, y + h // 2)
        return self.shown_list(box, name)

    def shown_list(self, box, name):
        return wait_until(f"the list of {name} open", lambda: next(
            (c for c in self.tree.children(box)
             if self.tree.role(c) == "list" and self.tree.showing(c)), None))

    def pick(self, name, entry):
        """Opens the selector's list and clicks the entry, as a user does."""
        shown = self.open_list(name)
        items = [i for i in self.tree.children(shown) if self.tree.name(i) == entry]
        if not items:
            offered = [self.tree.name(i) for i in self.tree.children(shown)]
            raise StepFailed(f"{name} does not offer {entry!r}; it offers {offered}")
        self.tree.click(items[0])
        wait_until(f"the list of {name} closed", lambda: not self.tree.showing(shown))

    def type_into(self, name, text):
        """Clicks into the field, selects what it holds and types over it."""
        self.tree.click(self.field(name))
        desktop.press("ctrl+a")
        desktop.type_text(text)
        wait_until(f"{name} showing {text!r}", lambda: self.text_of(name) == text)

    # ---- reading, as a screen reader does
    def text_of(self, name):
        return self.tree.text(self.field(name))

    def checked(self, role, name):
        return self.tree.checked(self.find(role, name))

    def report(self):
        """Every figure of the shown report by the caption that labels it."""
        panel = self.find("panel", "Report")
        figures = {}
        for label in self.tree.children(panel):
            if self.tree.role(label) != "label" or not self.tree.showing(label):
                continue
            captions = [c for c in self.tree.labels_of(label) if c != "Report"]
            if captions:
                figures[captions[0]] = self.tree.name(label)
        return figures

    def row_figures(self):
        """The shown per-channel figures, by their description ("CH01 data per hour")."""
        return {self.tree.description(a): self.tree.name(a)
                for a in self.tree.walk(self.window())
                if self.tree.role(a) == "label"
                and self.tree.description(a).endswith("data per hour")}

    def dialogs(self):
        return [w for w in self.windows() if w is not None and self.tree.role(w) in
                ("dialog", "alert", "file chooser")]


def probe(app):
    t = app.tree
    tabs = [a for a in t.children(app.window()) if t.role(a) == "page tab list"][0]
    for tab in t.children(tabs):
        print(t.name(tab), [str(x) for x in tab.getState().getStates()])
    app.click("page tab", "DVR")
    time.sleep(0.5)
    for tab in t.children(tabs):
        print(t.name(tab), [str(x) for x in tab.getState().getStates()])
    print(t.name(tabs))


ALL = [probe]
