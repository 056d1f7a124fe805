"""Drives the program on a real X display as a user and a screen reader do.

Input goes only through the X server's test extension (xdotool), at the
screen positions the accessibility tree reports; everything read comes from
the AT-SPI tree, as a screen reader reads it. The display and the buses are
started by the runner; this module only needs DISPLAY and the session bus.
"""

import os
import shutil
import signal
import subprocess
import time

# Every process a run starts carries this variable with the run's own value,
# so that the run can find and end all of them, whatever they spawned.
MARKER = "RP_E2E_RUN"

REQUIRED_TOOLS = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "dbus-run-session": "dbus-x11",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
}


class StepFailed(AssertionError):
    pass


def missing_tools():
    """What the run cannot do without, as "tool (package)" texts."""
    missing = []
    for tool, package in REQUIRED_TOOLS.items():
        found = os.access(tool, os.X_OK) if tool.startswith("/") else shutil.which(tool)
        if not found:
            missing.append(f"{tool} ({package})")
    probe = subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"],
                           capture_output=True) if os.access("/usr/bin/python3", os.X_OK) else None
    if probe is None or probe.returncode != 0:
        missing.append("pyatspi for /usr/bin/python3 (python3-pyatspi)")
    return missing


def marked_processes(run_id):
    """Pids of the live processes started by the run `run_id`."""
    needle = f"{MARKER}={run_id}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if needle in f.read().split(b"\0"):
                    with open(f"/proc/{entry}/stat") as s:
                        if s.read().split(") ")[-1].startswith("Z"):
                            continue  # already dead, waiting for its parent
                    found.append(int(entry))
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            pass
    return found


def end_marked_processes(run_id, grace=2.0):
    """Ends every process of the run; returns the pids still alive after SIGKILL."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = marked_processes(run_id)
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while pids and time.monotonic() < deadline:
            time.sleep(0.05)
            pids = marked_processes(run_id)
        if not pids:
            return []
    return marked_processes(run_id)


def wait_until(what, probe, timeout=5.0, interval=0.05):
    """Polls `probe` until it returns something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree changes under us while polling
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise StepFailed(f"timed out after {timeout:.1f}s waiting for {what}{detail}")
        time.sleep(interval)


def screenshot(path):
    """Saves the whole screen; says where, or why not."""
    for command in (["import", "-window", "root", path + ".png"],
                    ["xwd", "-root", "-silent", "-out", path + ".xwd"]):
        if shutil.which(command[0]):
            done = subprocess.run(command, capture_output=True, timeout=20)
            if done.returncode == 0:
                return command[-1]
    return None


# ---- real input through XTest -------------------------------------------

def _xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def click_at(x, y):
    # No --sync: it waits for the pointer to move, forever when it is already there.
    _xdotool("mousemove", str(x), str(y), "click", "1")


def press(*keys):
    """Presses each key (xdotool names, e.g. "Tab", "alt+Down", "F4") in turn."""
    _xdotool("key", "--delay", "30", *keys)


def focus_window_of(pid):
    """Gives the keyboard focus to the program's window, as a window manager
    would on start; Xvfb runs none."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=10)
    for window in found.stdout.split():
        _xdotool("windowfocus", "--sync", window)
        return
    raise StepFailed(f"no window of process {pid} on the display")


def type_text(text):
    _xdotool("type", "--delay", "20", "--", text)


def turn_wheel(x, y, notches):
    """Turns the wheel at x, y: up (away from the user) for notches above 0."""
    _xdotool("mousemove", str(x), str(y), "click", "--repeat", str(abs(notches)),
             "4" if notches > 0 else "5")


def display_size():
    width, height = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                   text=True, timeout=10, check=True).stdout.split()
    return int(width), int(height)


def window_geometry(pid):
    """The program's window as the X server places it: x, y, width, height."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=10)
    for window in found.stdout.split():
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                               capture_output=True, text=True, timeout=10, check=True).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    raise StepFailed(f"no window of process {pid} on the display")


# ---- the accessibility tree ---------------------------------------------

class Tree:
    """The program's accessible tree, as the AT-SPI registry shows it."""

    def __init__(self):
        import pyatspi  # only under the accessibility bus
        self.pyatspi = pyatspi
        # Screen pixels per unit of the tree's positions: Qt may report them
        # before its scale factor.
        self.scale = 1.0

    def application(self, pid):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    # A node's facts, each one a round trip to the program.
    def role(self, acc):
        return acc.getRoleName()

    def name(self, acc):
        return (acc.name or "").strip()

    def description(self, acc):
        return (acc.description or "").strip()

    def showing(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_SHOWING)

    def checked(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_CHECKED)

    def selected(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_SELECTED)

    def enabled(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_ENABLED)

    def focused(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_FOCUSED)

    def extents(self, acc):
        """Where the node is, in screen pixels."""
        e = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        s = self.scale
        return round(e.x * s), round(e.y * s), round(e.width * s), round(e.height * s)

    def text(self, acc):
        """What the reader speaks as the node's content: its text if it has
        one, otherwise its name (a label's text is its name)."""
        try:
            return acc.queryText().getText(0, -1)
        except NotImplementedError:
            return self.name(acc)

    def children(self, acc):
        return [c for c in acc if c is not None]

    def labels_of(self, acc):
        """Names of the nodes that label this one."""
        names = []
        for relation in acc.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    names.append(self.name(relation.getTarget(i)))
        return [n for n in names if n]

    def walk(self, root, showing_only=True):
        """Every node under root, depth first; hidden subtrees are skipped
        unless showing_only is False."""
        stack = [root]
        while stack:
            acc = stack.pop()
            if showing_only and acc is not root and not self.showing(acc):
                continue
            yield acc
            stack.extend(reversed(self.children(acc)))

    def find_all(self, root, role, name=None, showing_only=True):
        return [a for a in self.walk(root, showing_only)
                if self.role(a) == role and (name is None or self.name(a) == name)]

    def find(self, root, role, name, timeout=5.0):
        return wait_until(f"a showing {role} named {name!r}",
                          lambda: (self.find_all(root, role, name) or [None])[0], timeout)

    def centre(self, acc):
        x, y, w, h = self.extents(acc)
        if w <= 0 or h <= 0:
            raise StepFailed(f"{self.role(acc)} {self.name(acc)!r} has no area on screen")
        return x + w // 2, y + h // 2

    def click(self, acc):
        click_at(*self.centre(acc))
