#!/usr/bin/env python3
"""Measures the real window beside a bare one, at 540x1080 under Xvfb.

Usage: tools/window/measure.py build/release [OTHER_BUILD...] [--peer COMMAND...] [--only PART]

With more than one build, as before and after a change, all are measured in the same run, their
launches taken in turn, beside the first build's bare window. Each `--peer` is another program,
such as another puzzle game, measured as the bare window is: its first picture, left alone,
minimised and its peak memory. A peer runs with a home folder of its own, made new for the run.

The machine may be busy with other work, so each figure is a median, with the spread beside it.
Minimising needs a window manager: openbox, from tools/packages.txt. For longer play, the
developer's cheat changes the landscape again and again, which is what grows the memory. Last,
it times the frames of level changes and of tracing, in portrait and in landscape (see
level_changes.py). `--only rest` measures a still level and the same level under its settings
card, and nothing else; `--only frames` the frames alone.
"""

import argparse
import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import level_changes
from desktop import HEIGHT, WIDTH, display, running

LAUNCHES = 9
SETTLE_SECONDS = 12
# The hint button nudges every 20 seconds, so each stretch holds one nudge.
IDLE_SECONDS = 20
IDLE_STRETCHES = 5
LANDSCAPES = 12
LANDSCAPE_SECONDS = 3
# For the card to come in and its animations to end.
CARD_SECONDS = 3
# Blue, green and red, as the screen holds them: the ink, and the shade that tries the window.
INKS = {bytes([0x4a, 0x30, 0x22]), bytes([0x4b, 0x30, 0x22])}
# Into level 2, past the first run's question, tutorials and chest, and with the music off.
PREPARATION = ["wait 9", "tap Yes", "wait 3", "trace CAT", "wait 3", "trace ACT", "wait 12",
               "tap Open", "wait 10", "tap 30 560", "wait 2",
               "tap Settings", "wait 2", "tap Music", "back", "wait 2"]


def wait_until(condition):
    deadline = time.monotonic() + 30
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("The screen did not change")
        time.sleep(0.001)


def first_pictures_ms(command, screen, environment=None, inked=True):
    """Answers when anything was drawn anywhere on the screen, and when something other than the
    game's ink was: the game shows its ink as soon as it can draw at all. A program that is not
    `inked` may not cover the point looked at, and only its first picture is timed."""
    def colour():
        return bytes(screen.colour_at(3 * WIDTH // 4, HEIGHT // 2 - 1))

    wait_until(screen.is_black)
    start = time.monotonic()
    with running(command, env=environment):
        wait_until(lambda: not screen.is_black())
        drawn = 1000 * (time.monotonic() - start)
        if not inked:
            return drawn, drawn
        # Elsewhere on the screen, the window may be drawn a moment before it is here.
        wait_until(lambda: any(colour()) and colour() not in INKS)
        return drawn, 1000 * (time.monotonic() - start)


def processor_seconds(process):
    """Of the threads that are running now, to the nanosecond: the clock ticks would hide the cost
    of a minimised window."""
    threads = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def peak_mb(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.partition("VmHWM:")[2].split()[0]) / 1024


def shares_of_a_core(process, stretches):
    shares = []
    for _ in range(stretches):
        before = processor_seconds(process)
        time.sleep(IDLE_SECONDS)
        shares.append(100 * (processor_seconds(process) - before) / IDLE_SECONDS)
    return shares


def minimise(process):
    windows = subprocess.run(["xdotool", "search", "--sync", "--pid", str(process.pid)],
                             capture_output=True, text=True, check=True).stdout.split()
    for window in windows:
        subprocess.run(["xdotool", "windowminimize", window], check=False)
    time.sleep(2)


def left_alone(command, environment=None):
    """Answers the shares of a core, shown and minimised, and the peak memory."""
    with running(command, env=environment) as process:
        time.sleep(SETTLE_SECONDS)
        shown = shares_of_a_core(process, IDLE_STRETCHES)
        minimised = []
        if shutil.which("openbox"):
            minimise(process)
            minimised = shares_of_a_core(process, 2)
        return shown, minimised, peak_mb(process)


def card_left_open(build, command, data):
    """Answers the shares of a core while the settings card stands open, untouched."""
    settings = centre_of(build, data, ["wait 10"], "Settings")
    with running(command) as process:
        time.sleep(SETTLE_SECONDS)
        subprocess.run(["xdotool", "mousemove", *settings, "click", "1"], check=True)
        time.sleep(CARD_SECONDS)
        return shares_of_a_core(process, IDLE_STRETCHES)


def resting(builds, folder, data):
    """A still level and the same level under its settings card, each build in turn."""
    with display(folder):
        for name, build in games_of(builds).items():
            shown, _, _ = left_alone(game(build, data))
            card = card_left_open(build, game(build, data), data)
            print(f"{name}: a still level {spread(shown, '%', 2)} of a core, under the settings "
                  f"card {spread(card, '%', 2)}", flush=True)


def games_of(builds):
    return {("quillet" if len(builds) == 1 else f"quillet {build}"): build for build in builds}


def spread(values, unit, digits):
    if not values:
        return "not measured"
    median, least, most = (f"{value:.{digits}f}" for value in
                           (statistics.median(values), min(values), max(values)))
    return f"{median}{unit} (from {least} to {most}{unit})"


def centre_of(build, data, commands, name):
    """Answers where the driver finds that button after those commands, on a copy of the data."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(data, copy, dirs_exist_ok=True)
        script = "\n".join([*commands, "ui"])
        command = [build / "quillet-drive", "--data", copy, "--set", "developer=true"]
        answer = subprocess.run(command, input=script, capture_output=True, text=True,
                                check=True).stdout
    items = json.loads(answer.splitlines()[-1])["items"]
    x, y, width, height = next(item["rect"] for item in items
                               if item["name"] == name and item["tappable"])
    return str(x + width // 2), str(y + height // 2)


def after_landscapes_mb(build, command, data):
    cheats = centre_of(build, data, ["wait 3"], "Cheats")
    next_theme = centre_of(build, data, ["wait 3", "tap Cheats", "wait 1"], "Next theme")
    with running([*command, "--set", "developer=true"]) as process:
        time.sleep(SETTLE_SECONDS)
        for _ in range(LANDSCAPES):
            subprocess.run(["xdotool", "mousemove", *cheats, "click", "1"], check=True)
            time.sleep(1)
            subprocess.run(["xdotool", "mousemove", *next_theme, "click", "1"], check=True)
            time.sleep(LANDSCAPE_SECONDS)
        return peak_mb(process)


def prepare(driver, data):
    now = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
    answers = subprocess.run([driver, "--data", data, "--now", now], input="\n".join(PREPARATION),
                             capture_output=True, text=True, check=True).stdout
    for answer in map(json.loads, answers.splitlines()):
        if not answer["ok"]:
            sys.exit(answer["error"])


def game(build, data, size=(WIDTH, HEIGHT)):
    return [build / "quillet", "--data", data, "--size", f"{size[0]}x{size[1]}",
            "--set", "device.language=en", "--set", "device.country=US"]


def peer_environment(folder, name):
    home = Path(folder, "peers", name)
    home.mkdir(parents=True)
    return {**os.environ, "HOME": str(home), "XDG_CONFIG_HOME": str(home / "config"),
            "XDG_DATA_HOME": str(home / "data"), "XDG_CACHE_HOME": str(home / "cache")}


def main(builds, peers, part, changes, core):
    pinned = ["taskset", "-c", str(core)] if core is not None else []
    with tempfile.TemporaryDirectory() as folder:
        data = f"{folder}/data"
        prepare(builds[0] / "quillet-drive", data)
        if part == "rest":
            return resting(builds, folder, data)
        if part != "frames":
            measure_the_rest(builds, peers, folder, data)
        level_changes.measure(builds, data, game, changes, pinned)


def measure_the_rest(builds, peers, folder, data):
    with display(folder) as screen:
        games = games_of(builds)
        programs = {"bare window": [builds[0] / "quillet-bare-window"],
                    **{name: shlex.split(peer) for name, peer in peers.items()},
                    **{name: game(build, data) for name, build in games.items()}}
        environments = {name: peer_environment(folder, name) for name in peers}
        launches = {name: [] for name in programs}
        pictures = {name: [] for name in programs}
        for _ in range(LAUNCHES):
            for name, command in programs.items():
                drawn, picture = first_pictures_ms(command, screen, environments.get(name),
                                                   inked=name not in peers)
                launches[name].append(drawn)
                pictures[name].append(picture)
        manager = ["openbox"] if shutil.which("openbox") else ["true"]
        with running(manager, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
            for name, command in programs.items():
                shown, minimised, memory = left_alone(command, environments.get(name))
                ink = "" if name in peers else \
                    f", first not of ink after {spread(pictures[name], ' ms', 0)}"
                print(f"{name}: first picture after {spread(launches[name], ' ms', 0)}{ink}; "
                      f"left alone {spread(shown, '%', 2)} of a core, minimised "
                      f"{spread(minimised, '%', 2)}; {memory:.0f} MB at the peak", flush=True)
        for name, build in games.items():
            memory = after_landscapes_mb(build, programs[name], data)
            print(f"{name}: {memory:.0f} MB at the peak after {LANDSCAPES} new landscapes",
                  flush=True)


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.partition("\n")[0])
    parser.add_argument("builds", nargs="+", type=lambda build: Path(build).resolve())
    parser.add_argument("--peer", action="append", default=[], metavar="COMMAND",
                        help="another program to measure, such as /usr/games/tanglet")
    parser.add_argument("--only", choices=["frames", "rest"], dest="part",
                        help="only the frames of level changes and of tracing, or only a still "
                        "level beside the same level under its settings card")
    parser.add_argument("--changes", type=int, default=10, metavar="N",
                        help="level changes of each kind, with a new landscape and without")
    parser.add_argument("--core", type=int, metavar="CPU",
                        help="run the game on that processor alone while its frames are timed")
    given = parser.parse_args()
    peers = {Path(shlex.split(peer)[0]).name: peer for peer in given.peer}
    return given.builds, peers, given.part, given.changes, given.core


if __name__ == "__main__":
    main(*arguments())
