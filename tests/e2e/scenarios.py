"""The end-to-end scenarios, and the program as a user sees it."""

import os
import re
import subprocess

import desktop
from desktop import StepFailed, wait_until


class App:
    """One running program: its tree, found and operated by role and name."""

    def __init__(self, process, tree, root):
        self.process = process
        self.tree = tree
        self.root = root

    @classmethod
    def start(cls, program, scale=None):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="C.UTF-8")
        if scale:
            env["QT_SCALE_FACTOR"] = scale
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
        tree = desktop.Tree()
        try:
            # A program that ends at start is told as such, not as a slow one.
            root = wait_until("the program in the accessibility tree",
                              lambda: process.poll() is not None
                              or tree.application(process.pid), timeout=20)
            if process.poll() is not None:
                raise StepFailed(f"the program ended at start with status {process.returncode}")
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

    def find_all_showing(self, role, name):
        return self.tree.find_all(self.window(), role, name)

    # ---- acting, by real input at the reported positions
    def click(self, role, name):
        self.tree.click(self.find(role, name))

    def show_page(self, name):
        self.click("page tab", name)
        wait_until(f"the {name} page in front", lambda: self.current_page() == name)

    def current_page(self):
        # Qt 6.4 marks no tab as selected; the tab list is named by the current one.
        tabs = self.tree.find_all(self.window(), "page tab list")
        return self.tree.name(tabs[0]) if tabs else None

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

    def key_to(self, role, name, key="Tab", limit=80):
        """Presses `key` until the control has the focus (for a selector, its
        edit field, which is what a reader announces by name)."""
        control = self.field(name) if role == "combo box" else self.find(role, name)
        for _ in range(limit):
            if self.tree.focused(control):
                return
            desktop.press(key)
        raise StepFailed(f"{key} never brought the focus to {role} {name!r}")

    def press_until_chosen(self, shown, entry, key="Down", limit=30):
        """In an open list, presses `key` until `entry` is the chosen item."""
        for _ in range(limit):
            chosen = [self.tree.name(i) for i in self.tree.children(shown)
                      if self.tree.selected(i) or self.tree.focused(i)]
            if entry in chosen:
                return
            desktop.press(key)
        raise StepFailed(f"{key} never reached {entry!r} in the open list")

    def warning(self, timeout=5.0):
        """The open warning box: (box, title, text)."""
        box = wait_until("a warning box", lambda: next(
            (w for w in self.windows() if self.tree.role(w) in ("alert", "dialog")), None),
            timeout)
        texts = [self.tree.name(a) for a in self.tree.walk(box)
                 if self.tree.role(a) == "label" and self.tree.name(a)]
        return box, self.tree.name(box), "\n".join(texts)

    def boxes(self):
        return [w for w in self.windows() if self.tree.role(w) in ("alert", "dialog")]

    def focused_control(self):
        """The control of the main window that has the keyboard focus; None
        while the focus is elsewhere (in a box, say)."""
        return next((a for a in self.tree.walk(self.window()) if self.tree.focused(a)), None)

    def no_warning_open(self):
        """No warning box is open, nor was one opened by what was done last.
        A box opens inside the event that asked for it and takes the keys from
        then on; so the window must first be seen to take a key of its own
        (Tab moves its focus on, Shift+Tab back), which it can only do once
        that event is over, and no box may then be there."""
        before = self.focused_control()
        if before is None:
            raise StepFailed("no control of the window has the focus (a warning box may have it)")
        desktop.press("Tab")
        wait_until("the window to take Tab (a warning box would take it instead)",
                   lambda: self.focused_control() not in (None, before))
        desktop.press("shift+Tab")
        wait_until("Shift+Tab to take the focus back",
                   lambda: self.focused_control() == before)
        if self.boxes():
            raise StepFailed(f"a warning box is open: {self.tree.name(self.boxes()[0])!r}")


def expect(what, seen, wanted):
    if seen != wanted:
        raise StepFailed(f"{what}: expected {wanted!r}, read {seen!r}")


def rows(*figures):
    return {f"CH{ch:02d} data per hour": text for ch, text in enumerate(figures, start=1)}


def calculate(app, page):
    """Presses the page's "Calculate" and waits for the report to show."""
    app.click("push button", f"Calculate {page} estimate")
    app.find("panel", "Report")


def close_by_click(app, box):
    app.tree.click(app.tree.find(box, "push button", "OK"))
    wait_until("the warning box closed", lambda: not app.boxes())
    # A window manager gives the window the keyboard back; Xvfb runs none.
    desktop.focus_window_of(app.process.pid)
    app.no_warning_open()


def close_by_enter(app, box):
    desktop.press("Return")
    wait_until("the warning box closed", lambda: not app.boxes())
    # A window manager gives the window the keyboard back; Xvfb runs none.
    desktop.focus_window_of(app.process.pid)
    app.no_warning_open()


OVER_BITRATE_16 = "Total Bitrate is 16.0Mbps, please reset."


def over_limit(text, model, total, maximum):
    """The over-limit box's text, then its informative line with both numbers."""
    return f"{text}\nThe ticked channels add up to {total}; {model} records at most {maximum}."


def nvr_estimate_with_the_mouse(app):
    app.pick("NVR model", "MT-101")
    app.click("check box", "Record SubStream")
    app.click("check box", "Record MobileStream")
    app.pick("Bitrate for all channels", "4.0Mbps")
    app.click("push button", "Set bitrate on all channels")
    app.pick("CH04 bitrate", "1.0Mbps")
    calculate(app, "NVR")
    expect("NVR report within the limit", app.report(), {
        "Total BitRate :": "13.0Mbps / 16.0Mbps", "Total Data/Hour (GB) :": "5.475",
        "Total Data/Day  (GB) :": "131.401", "Full Record Time (Hour) :": "42.465",
        "Full Record Time (Day) :": "1.769"})
    expect("NVR rows", app.row_figures(), rows("1.676", "1.676", "1.676", "0.419"))
    app.no_warning_open()

    # Over the limit: a typed bitrate the list does not offer.
    app.type_into("CH04 bitrate", "4.5Mbps")
    app.click("push button", "Calculate NVR estimate")
    box, title, text = app.warning()
    expect("warning title", title, "Warning")
    expect("warning text", text, over_limit(OVER_BITRATE_16, "MT-101", "16.5Mbps", "16.0Mbps"))
    over = {"Total BitRate :": "16.5Mbps / 16.0Mbps", "Total Data/Hour (GB) :": "6.942",
            "Total Data/Day  (GB) :": "166.605", "Full Record Time (Hour) :": "33.492",
            "Full Record Time (Day) :": "1.396"}
    expect("NVR report behind the open warning", app.report(), over)
    close_by_click(app, box)
    expect("NVR report over the limit", app.report(), over)
    expect("NVR rows over the limit", app.row_figures(), rows("1.676", "1.676", "1.676", "1.886"))


def hybrid_estimate_with_the_mouse(app):
    app.show_page("Hybrid")
    app.pick("Hybrid model", "MT-301")
    calculate(app, "Hybrid")
    expect("Hybrid report as chosen", app.report(), {
        "Total BitRate :": "8.0Mbps / 16.0Mbps", "Total Data/Hour (GB) :": "6.813",
        "Total Data/Day  (GB) :": "163.507", "Full Record Time (Hour) :": "34.127",
        "Full Record Time (Day) :": "1.422"})
    expect("Hybrid rows", app.row_figures(), rows("1.696", "1.696", "1.696", "1.696"))
    app.no_warning_open()

    app.pick("Camera type for all channels", "IP-Camera")
    app.pick("Quality for all channels", "4.0MKbps")
    app.click("push button", "Set camera type and quality on all channels")
    app.pick("CH04 quality", "8.0MKbps")
    app.click("push button", "Calculate Hybrid estimate")
    box, title, text = app.warning()
    expect("warning title", title, "Warning")
    expect("warning text", text, over_limit(OVER_BITRATE_16, "MT-301", "20.0Mbps", "16.0Mbps"))
    close_by_enter(app, box)
    expect("Hybrid report over the limit", app.report(), {
        "Total BitRate :": "20.0Mbps / 16.0Mbps", "Total Data/Hour (GB) :": "12.700",
        "Total Data/Day  (GB) :": "304.806", "Full Record Time (Hour) :": "18.307",
        "Full Record Time (Day) :": "0.763"})
    expect("Hybrid rows over the limit", app.row_figures(),
           rows("2.749", "2.749", "2.749", "4.426"))


def frame_rates(app):
    return {app.tree.description(a): app.tree.name(a)
            for a in app.tree.walk(app.window())
            if app.tree.role(a) == "label" and "rame rate" in app.tree.description(a)}


def dvr_estimate_with_the_mouse(app):
    app.show_page("DVR")
    app.pick("DVR model", "MT-501")
    calculate(app, "DVR")
    expect("DVR report at 15 fps", app.report(), {
        "Total CIF :": "240.0CIF / 240.0CIF", "Total Data/Hour (GB) :": "6.019",
        "Total Data/Day  (GB) :": "144.462", "Full Record Time (Hour) :": "38.626",
        "Full Record Time (Day) :": "1.609"})
    expect("DVR rows", app.row_figures(), rows("1.501", "1.501", "1.501", "1.501"))
    app.no_warning_open()

    increase = app.find("push button", "Increase Frames per second for all channels")
    for _ in range(15):
        app.tree.click(increase)
    wait_until("the hot key at 30 fps",
               lambda: frame_rates(app).get("Frame rate for all channels") == "30")
    app.click("push button", "Set frame rate on all channels")
    wait_until("every row at 30 fps", lambda: frame_rates(app) == {
        "Frame rate for all channels": "30", **{f"CH{ch:02d} frame rate": "30" for ch in range(1, 5)}})
    app.click("push button", "Calculate DVR estimate")
    box, title, text = app.warning()
    expect("warning title", title, "Warning")
    expect("warning text", text,
           over_limit("It exceeded the maxmum recording performance (240 CIF).Please input again.",
                      "MT-501", "480.0CIF", "240.0CIF"))
    close_by_click(app, box)
    expect("DVR report over the limit", app.report(), {
        "Total CIF :": "480.0CIF / 240.0CIF", "Total Data/Hour (GB) :": "8.363",
        "Total Data/Day  (GB) :": "200.712", "Full Record Time (Hour) :": "27.801",
        "Full Record Time (Day) :": "1.158"})
    expect("DVR rows over the limit", app.row_figures(), rows("2.087", "2.087", "2.087", "2.087"))


def model_picked_again_after_a_page_change(app):
    app.pick("NVR model", "MT-102")
    app.pick("CH01 bitrate", "4.0Mbps")
    app.show_page("DVR")
    app.show_page("NVR")
    expect("model still shown", app.text_of("NVR model"), "MT-102")
    # The page kept its model and its rows: "Calculate" works at once.
    calculate(app, "NVR")
    expect("MT-102 rows as left", app.row_figures(), rows("1.799", *["0.541"] * 15))
    app.pick("NVR model", "MT-102")
    app.click("push button", "Calculate NVR estimate")
    try:
        app.find("panel", "Report", timeout=3)
    except StepFailed:
        raise StepFailed("picking the shown model again from the list did not choose it: "
                         "\"Calculate\" shows no report")
    # All 16 rows ticked again at 1.0Mbps, with both streams: what the model
    # gives when chosen afresh.
    expect("MT-102 rows", app.row_figures(), rows(*["0.541"] * 16))
    app.pick("Hard Disk Size", "1.0TB")
    app.click("push button", "Calculate NVR estimate")
    wait_until("the report for 1.0TB",
               lambda: app.report().get("Full Record Time (Hour) :") == "109.584")
    expect("MT-102 report", app.report(), {
        "Total BitRate :": "16.0Mbps / 24.0Mbps", "Total Data/Hour (GB) :": "8.690",
        "Total Data/Day  (GB) :": "208.569", "Full Record Time (Hour) :": "109.584",
        "Full Record Time (Day) :": "4.566"})


def nvr_estimate_with_the_keyboard(app):
    desktop.focus_window_of(app.process.pid)
    app.key_to("combo box", "NVR model")
    desktop.press("alt+Down")
    shown = app.shown_list(app.selector("NVR model"), "NVR model")
    app.press_until_chosen(shown, "MT-101")
    desktop.press("Return")
    wait_until("MT-101 chosen", lambda: app.text_of("NVR model") == "MT-101"
               and app.find_all_showing("check box", "CH04"))
    for name in ("Record SubStream", "Record MobileStream", "CH02", "CH03", "CH04"):
        app.key_to("check box", name)
        desktop.press("space")
        wait_until(f"{name} cleared", lambda: not app.checked("check box", name))
    app.key_to("push button", "Calculate NVR estimate")
    desktop.press("Return")
    app.find("panel", "Report")
    expect("NVR report, one row", app.report(), {
        "Total BitRate :": "1.0Mbps / 16.0Mbps", "Total Data/Hour (GB) :": "0.426",
        "Total Data/Day  (GB) :": "10.219", "Full Record Time (Hour) :": "546.030",
        "Full Record Time (Day) :": "22.751"})
    expect("NVR rows, one row", app.row_figures(), rows("0.419", "0.000", "0.000", "0.000"))

    app.key_to("combo box", "Hard Disk Size")
    desktop.press("F4")
    shown = app.shown_list(app.selector("Hard Disk Size"), "Hard Disk Size")
    app.press_until_chosen(shown, "1.0TB")
    desktop.press("Return")
    wait_until("1.0TB chosen", lambda: app.text_of("Hard Disk Size") == "1.0TB")
    app.key_to("push button", "Calculate NVR estimate", key="shift+Tab")
    desktop.press("space")
    wait_until("the report for 1.0TB",
               lambda: app.report().get("Full Record Time (Hour) :") == "2236.539")
    expect("NVR report, 1.0TB", app.report()["Full Record Time (Day) :"], "93.189")


OPERABLE_ROLES = {"push button", "check box", "radio button", "combo box", "text", "page tab",
                  "spin button", "toggle button", "list item", "menu item"}
FIGURE = re.compile(r"^(-?[0-9][0-9.]*|-?INF|NAN|MAX)(CIF|Mbps)?( / .*)?$")
PLACEHOLDER = re.compile(r"^(BitRateValue|CIFValue|HourValue|DayValue|HourData[0-9][0-9])$")


def sweep(app, root, where, counts):
    """What a screen reader finds under root: every control the user can
    operate has a role and a name, every figure its caption. Returns faults."""
    t = app.tree
    faults = []
    left, top, width, height = t.extents(root)
    right, bottom = left + width, top + height
    for acc in t.walk(root):
        role, name = t.role(acc), t.name(acc)
        state = acc.getState()
        operable = role in OPERABLE_ROLES or (
            state.contains(t.pyatspi.STATE_FOCUSABLE) and role not in ("label", "panel"))
        if operable and t.showing(acc):
            counts["controls"] += 1
            x, y, w, h = t.extents(acc)
            if w <= 0 or h <= 0 or x < left or y < top or x + w > right or y + h > bottom:
                faults.append(f"{where}: {role} {name!r} at {(x, y, w, h)} lies outside "
                              f"the window {(left, top, right - left, bottom - top)}")
            identity = name
            if role == "combo box":
                # Named by its shown text; the field inside says what it is.
                fields = [c for c in t.children(acc) if t.role(c) == "text"]
                identity = t.name(fields[0]) if fields else ""
            if not name or not identity or PLACEHOLDER.match(name):
                faults.append(f"{where}: {role} without a name ({name!r}, {identity!r})")
        if role == "label" and name:
            if PLACEHOLDER.match(name):
                faults.append(f"{where}: a label shows its placeholder {name!r}")
            if FIGURE.match(name):
                counts["figures"] += 1
                captions = [c for c in t.labels_of(acc) if c != "Report"]
                if not captions and not t.description(acc):
                    faults.append(f"{where}: figure {name!r} has no caption or description")
    return faults


def every_control_named_every_figure_captioned(app):
    counts = {"controls": 0, "figures": 0}
    faults = []
    for page, model in (("NVR", "MT-109"), ("Hybrid", "MT-303"), ("DVR", "MT-502")):
        app.show_page(page)
        faults += sweep(app, app.window(), f"{page}, at first", counts)
        app.pick(f"{page} model", model)
        faults += sweep(app, app.window(), f"{page}, {model} chosen", counts)
        app.click("push button", f"Calculate {page} estimate")
        app.find("panel", "Report")
        for box in [w for w in app.windows() if app.tree.role(w) in ("alert", "dialog")]:
            faults += sweep(app, box, f"{page}, warning box", counts)
            close_by_enter(app, box)
        faults += sweep(app, app.window(), f"{page}, {model} calculated", counts)
    print(f"  swept {counts['controls']} controls and {counts['figures']} figures", flush=True)
    if faults:
        raise StepFailed("\n".join(faults))


def signs_a_screen_reader_hears(app):
    """A page that cannot act says so, and an unreadable text is marked, in
    what a screen reader reads: the state and the description."""
    def calculate_state():
        button = app.find("push button", "Calculate NVR estimate")
        return app.tree.enabled(button), app.tree.description(button)

    expect("Calculate before a model", calculate_state(), (False, "Choose a model first"))
    app.pick("NVR model", "MT-101")
    wait_until("Calculate enabled", lambda: calculate_state() == (True, ""))

    app.type_into("CH01 bitrate", "abc")
    expect("no mark while typing", app.tree.description(app.field("CH01 bitrate")), "")
    desktop.press("Tab")
    wait_until("the mark on CH01", lambda: app.tree.description(
        app.field("CH01 bitrate")) == "a bitrate such as 2.0Mbps")
    app.type_into("CH01 bitrate", "2.5Mbps")
    wait_until("the mark gone", lambda: app.tree.description(app.field("CH01 bitrate")) == "")

    app.type_into("NVR model", "mt-105")
    desktop.press("Tab")
    wait_until("the model's mark", lambda: app.tree.description(
        app.field("NVR model")) == "Model names are case-sensitive: MT-105?")
    wait_until("Calculate disabled again",
               lambda: calculate_state() == (False, "Choose a model first"))


def dvr_page_in_reach_at_a_larger_scale(app):
    """At 1.25 times on the 1024x768 screen (a 1366x768 laptop at 125 % is as
    high) the window needs more room than there is: it stays on the screen,
    and the wheel and clicks reach the DVR page's "Calculate" and its last
    figure."""
    screen_width, screen_height = desktop.display_size()
    x, y, width, height = desktop.window_geometry(app.process.pid)
    if x < 0 or y < 0 or x + width > screen_width or y + height > screen_height:
        raise StepFailed(f"the window at {x},{y} {width}x{height} leaves the "
                         f"{screen_width}x{screen_height} screen")
    app.tree.scale = width / app.tree.extents(app.window())[2]

    def in_view(acc):
        ax, ay, aw, ah = app.tree.extents(acc)
        return x <= ax and ax + aw <= x + width and y <= ay and ay + ah <= y + height

    def wheel_to(acc, what):
        for _ in range(40):
            if in_view(acc):
                return
            # Over the middle of the pages, which may be a selector: one
            # without the focus leaves the wheel to the window.
            desktop.turn_wheel(x + width // 2, y + height // 2,
                               1 if app.tree.extents(acc)[1] < y else -1)
        raise StepFailed(f"the wheel does not bring {what} into view")

    app.show_page("DVR")
    app.pick("DVR model", "MT-501")
    button = app.find("push button", "Calculate DVR estimate")
    wheel_to(button, "Calculate")
    app.tree.click(button)
    panel = app.find("panel", "Report")
    last = next((label for label in app.tree.children(panel)
                 if "Full Record Time (Day) :" in app.tree.labels_of(label)), None)
    if last is None:
        raise StepFailed("the report has no Full Record Time (Day)")
    wheel_to(last, "the last figure")
    expect("the last figure", app.tree.name(last), "1.609")
    expect("the model kept", app.text_of("DVR model"), "MT-501")


dvr_page_in_reach_at_a_larger_scale.scale = "1.25"


ALL = [nvr_estimate_with_the_mouse, hybrid_estimate_with_the_mouse, dvr_estimate_with_the_mouse,
       model_picked_again_after_a_page_change, nvr_estimate_with_the_keyboard,
       every_control_named_every_figure_captioned, signs_a_screen_reader_hears,
       dvr_page_in_reach_at_a_larger_scale]
