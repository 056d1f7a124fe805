#!/usr/bin/python3
"""Runs the end-to-end scenarios against the built program on a real display.

    /usr/bin/python3 run_e2e.py PROGRAM ARTIFACT_DIR [SCENARIO ...]

Starts Xvfb on a free display, a D-Bus session with the accessibility bus,
and the program once per scenario; saves a screenshot in ARTIFACT_DIR when a
step fails. Exits 77 (skipped) when a tool is missing, unless CI=true, where
a missing tool fails the run. Whatever happens, every process the run started
is ended before it returns.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import uuid

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

SKIPPED = 77
# The whole run stays under this, so CTest's own timeout never has to cut it
# short (which would leave the display and the buses behind).
RUN_LIMIT_SECONDS = 150


def start_display(env):
    """Starts Xvfb on the first free display number; returns (process, ":N")."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), env=env, stdout=subprocess.DEVNULL)
    os.close(write_end)
    # Xvfb writes the number, then a newline: read both, or the second write
    # fails and the server quits.
    reported = b""
    deadline = time.monotonic() + 20
    while not reported.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        chunk = os.read(read_end, 32) if ready else b""
        if ready and not chunk:
            break  # the server quit
        reported += chunk
    os.close(read_end)
    if not reported.strip().isdigit():
        raise desktop.StepFailed("Xvfb did not report a display number")
    return xvfb, ":" + reported.strip().decode()


def outside(program, artifacts, scenario_names):
    missing = desktop.missing_tools()
    if missing:
        message = "end-to-end tests need: " + ", ".join(missing)
        if os.environ.get("CI") == "true":
            print("FAIL: " + message, flush=True)
            return 1
        print("SKIP: " + message, flush=True)
        return SKIPPED
    if not os.access(program, os.X_OK):
        print(f"FAIL: no program at {program}", flush=True)
        return 1
    os.makedirs(artifacts, exist_ok=True)

    # Orphans of the run (the buses' daemons once dbus-run-session is gone)
    # become this process's children, so that it reaps them itself.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    run_id = uuid.uuid4().hex
    # A home of the run's own: the program's settings and recent plans, and
    # what the buses keep, start empty and never reach the user's.
    home = tempfile.mkdtemp(prefix="rp-e2e-home-")
    env = dict(os.environ, **{desktop.MARKER: run_id}, HOME=home,
               **{name: os.path.join(home, folder) for name, folder in (
                   ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                   ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state"))})
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)

    def stop(signum, _frame):
        raise KeyboardInterrupt(f"signal {signum}")
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)

    started = time.monotonic()
    status = 1
    try:
        _, display = start_display(env)
        env["DISPLAY"] = display
        print(f"display {display}", flush=True)
        inner = subprocess.Popen(
            ["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__),
             "--inside", program, artifacts, *scenario_names],
            env=env, stdin=subprocess.DEVNULL)
        try:
            status = inner.wait(timeout=RUN_LIMIT_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"FAIL: the run took longer than {RUN_LIMIT_SECONDS}s", flush=True)
            desktop.screenshot(os.path.join(artifacts, "timeout"))
            status = 1
    except KeyboardInterrupt as interrupt:
        print(f"FAIL: stopped by {interrupt}", flush=True)
        status = 1
    finally:
        left = desktop.end_marked_processes(run_id)
        if left:
            print(f"FAIL: processes outlived the run: {left}", flush=True)
            status = 1
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            pass
        shutil.rmtree(home, ignore_errors=True)
    print(f"end-to-end run took {time.monotonic() - started:.1f}s", flush=True)
    return status


def inside(program, artifacts, scenario_names):
    """Under dbus-run-session: the accessibility bus, then each scenario."""
    # A private runtime folder, as a desktop session has, for the program.
    runtime = tempfile.mkdtemp(prefix="rp-e2e-")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    import scenarios  # imports pyatspi, which needs the buses

    chosen = scenarios.ALL if not scenario_names else [
        s for s in scenarios.ALL if s.__name__ in scenario_names]
    failed = []
    try:
        for scenario in chosen:
            began = time.monotonic()
            app = None
            try:
                app = scenarios.App.start(program, getattr(scenario, "scale", None))
                scenario(app)
                print(f"PASS {scenario.__name__} ({time.monotonic() - began:.1f}s)", flush=True)
            except Exception:
                failed.append(scenario.__name__)
                shot = desktop.screenshot(os.path.join(artifacts, scenario.__name__))
                print(f"FAIL {scenario.__name__} ({time.monotonic() - began:.1f}s)", flush=True)
                traceback.print_exc()
                print(f"  screen saved as {shot}" if shot else "  no screenshot tool", flush=True)
            finally:
                if app:
                    app.stop()
    finally:
        launcher.terminate()
        shutil.rmtree(runtime, ignore_errors=True)
    print(f"{len(chosen) - len(failed)} of {len(chosen)} scenarios passed"
          + (f"; failed: {', '.join(failed)}" if failed else ""), flush=True)
    return 1 if failed or not chosen else 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2], sys.argv[3], sys.argv[4:]))
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(outside(sys.argv[1], sys.argv[2], sys.argv[3:]))
