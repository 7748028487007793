"""Times the real window's frames from one level to the next, and while a word is traced.

The driver plays on from level 501 and keeps, for each level, a copy of the data folder with one
word left to find, noting whether winning the level raises the rank, which brings a new landscape,
the rank's card and the prize wheel. Each copy is then opened in the real window under Xvfb, where
the mouse traces the last word, spins the wheel when it comes and claims its prize. A library
preloaded into the window writes when each picture was shown and how long its frame worked for it.
"""

import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

from desktop import display, running

SIZES = {"portrait": (540, 1080), "landscape": (1280, 720)}
FIRST_LEVEL = "501"
SETTLE_SECONDS = 7
STEPS_BETWEEN_LETTERS = 6
STEP_SECONDS = 0.02
# From the last word: the win card goes by itself, and the next level is playable in 6 s.
PLAIN_SECONDS = 9
# From the last word to the prize wheel's "Spin", from there to its "Claim", and to the next level.
WHEEL_SECONDS = (9, 6, 7)
BUDGET_MS, LATE_MS = 1000 / 60, 2000 / 60
# A level change is smooth with no frame over LATE_MS and at most this many over BUDGET_MS.
MOST_OVER_BUDGET = 2


class Driver:
    """The driver, a command at a time."""

    def __init__(self, build, data, *options):
        self._process = subprocess.Popen(
            [build / "quillet-drive", "--data", data, "--set", "developer=true",
             "--now", time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime()), *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self._process.stdin.write(command + "\n")
        self._process.stdin.flush()
        return json.loads(self._process.stdout.readline())

    def close(self):
        self._process.stdin.close()
        self._process.wait()

    def buttons(self):
        return {item["name"]: item["rect"] for item in self("ui")["items"] if item["tappable"]}

    def until_playable(self):
        """Closes what stands over the level with the back key. Answers the state, and how many
        presses it took."""
        for presses in range(60):
            state = self("state")
            if state["playable"]:
                return state, presses
            self("back")
            self("wait 0.5")
        raise RuntimeError("The level never became playable")

    def finish_level(self):
        """After the last word, on to the next level. Answers whether the rank rose."""
        rose = False
        for _ in range(120):
            self("wait 0.5")
            state = self("state")
            rose |= "PopUpNewLevel" in state["popups"]
            if state["playable"]:
                return rose
            buttons = self.buttons()
            for name in ("Spin", "Claim"):
                if name in buttons:
                    self(f"tap {name}")
        raise RuntimeError("The next level never came")


def words_of(state):
    return state["session"]["_Parameters"]["_puzzleParams"]["WordsToFind"]


def snapshots(build, data, folder, count):
    """Copies of the data folder, each a level with one word left: answers (copy, level, last
    word, whether the rank rises), count of each kind."""
    drive = Driver(build, data)
    for command in ["wait 6", "back", "wait 1", "tap Cheats", "wait 1", "tap Fake levels",
                    "wait 1", *[f"tap {digit}" for digit in FIRST_LEVEL], "tap Fake", "wait 6",
                    # Today's gift, taken, stays away from the levels that follow.
                    "tap Collect", "wait 4"]:
        drive(command)
    taken = {True: [], False: []}
    try:
        while min(len(kind) for kind in taken.values()) < count:
            state, _ = drive.until_playable()
            level = state["session"]["_level"]
            copy = Path(folder, f"level-{level}")
            shutil.copytree(data, copy)
            *first, last = words_of(state)
            leave_one_word(build, copy, first)
            for word in words_of(state):
                drive(f"trace {word}")
                drive("wait 0.6")
            rises = drive.finish_level()
            if len(taken[rises]) < count:
                taken[rises].append((copy, level, last, rises))
    finally:
        drive.close()
    return taken[False] + taken[True]


def leave_one_word(build, copy, words):
    """Finds those words in the copy's level; leaving the game saves them."""
    drive = Driver(build, copy)
    try:
        drive(f"wait {SETTLE_SECONDS}")
        drive.until_playable()
        for word in words:
            drive(f"trace {word}")
            drive("wait 0.6")
        drive("wait 1")
        drive("quit")
    finally:
        drive.close()


def rehearse(build, copy, last, size, rises):
    """On another copy, at that size: answers the back presses the level needs, its wheel's
    letters by character, and where the prize wheel's buttons are."""
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(copy, scratch, dirs_exist_ok=True)
        drive = Driver(build, scratch, "--size", f"{size[0]}x{size[1]}")
        try:
            drive(f"wait {SETTLE_SECONDS}")
            _, presses = drive.until_playable()
            letters = {}
            for item in drive("ui")["items"]:
                if item["path"].endswith("/Letter/Label"):
                    x, y, width, height = item["rect"]
                    letters.setdefault(item["text"], []).append((x + width // 2, y + height // 2))
            buttons = {}
            if rises:
                drive(f"trace {last}")
                for seconds, name in zip(WHEEL_SECONDS, ("Spin", "Claim")):
                    drive(f"wait {seconds}")
                    x, y, width, height = drive.buttons()[name]
                    buttons[name] = (x + width // 2, y + height // 2)
                    drive(f"tap {name}")
        finally:
            drive.close()
    return presses, letters, buttons


def path_of(word, letters):
    """The letters' centres in the word's order, each letter of the wheel used once."""
    left = {character: list(points) for character, points in letters.items()}
    return [left[character].pop(0) for character in word]


def trace(points):
    """Presses at the first point and moves to each next one in small steps, as a finger would."""
    steps = [["mousemove", *map(str, points[0])], ["mousedown", "1"]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for step in range(1, STEPS_BETWEEN_LETTERS + 1):
            share = step / STEPS_BETWEEN_LETTERS
            steps.append(["mousemove", str(round(x0 + (x1 - x0) * share)),
                          str(round(y0 + (y1 - y0) * share))])
    steps.append(["mouseup", "1"])
    words = [word for step in steps for word in (*step, "sleep", str(STEP_SECONDS))]
    subprocess.run(["xdotool", *words], check=True)


def click(point):
    subprocess.run(["xdotool", "mousemove", *map(str, point), "click", "1"], check=True)


def frames(log, start, end):
    """The work of each frame shown between those two monotonic times, in milliseconds."""
    if not log.exists():
        return []
    lines = [line.split() for line in log.read_text().splitlines()]
    return [int(worked) / 1e6 for shown, worked, *_ in lines if start < int(shown) / 1e9 <= end]


def play(build, command, copy, last, size, rises, folder, pinned):
    """Opens the copy in the window and wins its level. Answers the frames of the trace and of the
    level change, whether the next level was reached, and the change's length in seconds."""
    presses, letters, buttons = rehearse(build, copy, last, size, rises)
    with tempfile.TemporaryDirectory() as data:
        shutil.copytree(copy, data, dirs_exist_ok=True)
        log = Path(folder, "frames.log")
        log.unlink(missing_ok=True)
        environment = {**os.environ, "LD_PRELOAD": str(build / "libquillet-frame-clock.so"),
                       "FRAME_CLOCK_FILE": str(log)}
        window = [*pinned, *command(build, data, size)]
        with running(window, env=environment):
            time.sleep(SETTLE_SECONDS)
            for _ in range(presses):
                subprocess.run(["xdotool", "key", "Escape"], check=True)
                time.sleep(1)
            time.sleep(1)
            started = time.monotonic()
            trace(path_of(last, letters))
            traced = time.monotonic()
            if rises:
                for seconds, name in zip(WHEEL_SECONDS, ("Spin", "Claim")):
                    time.sleep(seconds)
                    click(buttons[name])
                time.sleep(WHEEL_SECONDS[-1])
            else:
                time.sleep(PLAIN_SECONDS)
            ended = time.monotonic()
        reached = next_level(build, data) == next_level_of(copy)
        return frames(log, started, traced), frames(log, traced, ended), reached, ended - traced


def next_level(build, data):
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(data, copy, dirs_exist_ok=True)
        drive = Driver(build, copy)
        try:
            drive("wait 8")
            return drive("state")["session"]["_level"]
        finally:
            drive.close()


def next_level_of(copy):
    return int(copy.name.partition("-")[2]) + 1


def summary(works):
    """Of a list of frames' work in milliseconds."""
    if not works:
        return "no frames"
    ordered = sorted(works)
    high = ordered[min(len(ordered) - 1, int(0.95 * len(ordered)))]
    return (f"{len(works)} frames, work median {statistics.median(works):.1f} ms, "
            f"95th percentile {high:.1f} ms, longest {ordered[-1]:.1f} ms")


def measure(builds, data, command, count, pinned, rounds=1):
    """Prints, for each build, size and kind of level change, the frames' work."""
    with tempfile.TemporaryDirectory() as folder:
        levels = snapshots(builds[0], data, Path(folder, "levels"), count)
        for name, size in SIZES.items():
            results = {}
            with tempfile.TemporaryDirectory() as screen_folder, display(screen_folder, size):
                for _ in range(rounds):
                    for copy, level, last, rises in levels:
                        for build in builds:
                            *run, seconds = play(build, command, copy, last, size, rises, folder,
                                                 pinned)
                            results.setdefault((build, rises), []).append((level, *run, seconds))
            for (build, rises), runs in results.items():
                report(f"{build.name if len(builds) == 1 else build} {name} "
                       f"{'with a new landscape' if rises else 'same landscape'}", runs)


def report(title, runs):
    changes = [changed for _, _, changed, _, _ in runs]
    traced = [work for _, works, _, _, _ in runs for work in works]
    over = [sum(work > BUDGET_MS for work in changed) for changed in changes]
    late = [sum(work > LATE_MS for work in changed) for changed in changes]
    missed = [level for level, _, _, reached, _ in runs if not reached]
    smooth = sum(few <= MOST_OVER_BUDGET and not slow for few, slow in zip(over, late))
    rate = sum(map(len, changes)) / sum(seconds for *_, seconds in runs)
    print(f"{title}: {len(runs)} level changes, {rate:.0f} frames a second; "
          f"{summary([work for changed in changes for work in changed])}; "
          f"from levels {[level for level, *_ in runs]}, longest frame in each change "
          f"{[round(max(changed, default=0), 1) for changed in changes]} ms, "
          f"frames over 16.7 ms in each change {over}, over 33 ms {late}; "
          f"{smooth} of {len(runs)} with none over 33 ms and at most {MOST_OVER_BUDGET} over 16.7 ms"
          f"{'; next level not reached from ' + str(missed) if missed else ''}; "
          f"tracing: {summary(traced)}", flush=True)
