#!/usr/bin/env python3
"""Installs the game, starts it under Xvfb as a new player, and wins level 1 with the mouse. Then a
second copy on the same data folder must say, in a box, why it cannot start.

Usage: tools/window/win_a_level.py build/release

The real window tells nothing of itself. So the driver rehearses the first run, to learn where to
press, and reads copies of the saves, to learn whether the level is won. Nothing counts on the
machine's speed: a round of gestures that did not win is played again, more slowly.
"""

import configparser
import itertools
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import HEIGHT, WIDTH, display, running

OPTIONS = ["--size", f"{WIDTH}x{HEIGHT}", "--set", "device.language=en",
           "--set", "device.country=US"]
PATIENCE_SECONDS = 300
FIRST_PAUSE, LONGEST_PAUSE = 0.05, 1
PALE = 200


def install(build, prefix):
    """Answers the command that the installed desktop entry runs."""
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)
    file = configparser.ConfigParser()
    file.read(prefix / "share/applications/quillet.desktop")
    entry = file["Desktop Entry"]
    if not any(prefix.glob(f"share/icons/hicolor/*/apps/{entry['Icon']}.png")):
        sys.exit("The desktop entry's icon is not installed")
    shared = prefix / "share/quillet"
    if not (shared / "generated/fonts/COPYRIGHT.txt").is_file():
        sys.exit("The typeface's licence is not installed beside it")
    for words in shared.glob("assets/levels/*/words.tsv"):
        if not (words.parent / "COPYRIGHT.txt").is_file():
            sys.exit(f"The licence of {words} is not installed beside it")
    return shlex.split(entry["Exec"])


def drive(build, data, *commands):
    """Answers what the driver says to the last command."""
    output = subprocess.run([build / "quillet-drive", "--data", data, *OPTIONS], text=True,
                            input="\n".join(commands), stdout=subprocess.PIPE, check=True).stdout
    return json.loads(output.splitlines()[-1])


def rehearse(build):
    """Answers where the welcome's "Yes" is, and where the wheel's letters are."""
    with tempfile.TemporaryDirectory() as data:
        items = drive(build, data, "wait 15", "ui")["items"]

    def centres(path_end):
        boxes = [item["rect"] for item in items if item["path"].endswith(path_end)]
        if not boxes:
            sys.exit(f"The first run shows no {path_end}")
        return [(x + width // 2, y + height // 2) for x, y, width, height in boxes]

    return centres("/Yes")[0], centres("/Letter/Label")


def has_won(build, data):
    with tempfile.TemporaryDirectory() as copy:
        try:
            shutil.copytree(data, copy, dirs_exist_ok=True)
        except OSError:  # the game is in the middle of saving
            return False
        return bool(drive(build, copy, "wait 5", "state")["profile"]["_LevelHistory"])


def stroke(points, pause):
    """Presses at the first point, moves through the others, and lets go."""
    first, *others = [("mousemove", x, y) for x, y in points]
    steps = [first, ("mousedown", 1), *others, ("mouseup", 1)]
    words = [str(word) for step in steps for word in (*step, "sleep", pause)]
    subprocess.run(["xdotool", *words], check=True)


def rounds(game, failure):
    """Yields ever longer pauses, for as long as the game runs and there is patience."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    pause = FIRST_PAUSE
    while game.poll() is None and time.monotonic() < deadline:
        yield pause
        pause = min(1.5 * pause, LONGEST_PAUSE)
    sys.exit(failure if game.poll() is None else f"The game ended with status {game.returncode}")


def message_box(title):
    """Answers the id of the top window of that title, or nothing."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], text=True,
                          stdout=subprocess.PIPE, check=True).stdout
    ids = [line.split()[0] for line in tree.splitlines() if f'"{title}"' in line]
    return ids[0] if ids else None


def second_copy_says_why(command, data):
    """A second copy on the same data folder cannot start, and says why where a player sees it."""
    with running([*command, "--data", data, *OPTIONS], cwd="/", stderr=subprocess.PIPE,
                 text=True) as second:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while (box := message_box("Quillet cannot start")) is None:
            if second.poll() is not None or time.monotonic() > deadline:
                sys.exit("A second copy on the same data folder showed no reason in a box")
            time.sleep(0.1)
        subprocess.run(["xdotool", "key", "--window", box, "Return"], check=True,
                       stderr=subprocess.DEVNULL)
        said = second.stderr.read()
        if second.wait() != 1 or "in use" not in said:
            sys.exit(f"A second copy ended with status {second.returncode}, saying {said!r}")


def main(build):
    os.environ.pop("WAYLAND_DISPLAY", None)
    os.environ["ALSOFT_DRIVERS"] = "null"
    yes, letters = rehearse(build)
    hub = [sum(values) // len(letters) for values in zip(*letters)]

    with tempfile.TemporaryDirectory() as folder, display(folder) as screen:
        os.environ["XDG_CONFIG_HOME"] = folder
        data = Path(folder, "data")
        command = install(build, Path(folder, "a prefix"))
        with running([*command, "--data", data, *OPTIONS], cwd="/") as game:
            for pause in rounds(game, "The wheel never came out from under the welcome"):
                stroke([yes], pause)
                if min(screen.colour_at(*hub)) > PALE:
                    break
            for pause in rounds(game, "Level 1 was not won"):
                stroke([yes], pause)  # in case it was the loading screen that was pale
                # The wheel is shuffled, and its three letters have only six orders.
                for order in itertools.permutations(letters):
                    stroke(order, pause)
                if has_won(build, data):
                    break
            second_copy_says_why(command, data)
        if game.returncode != 0:
            sys.exit(f"Asked to quit, the game ended with status {game.returncode}")
    print("The installed game's first level was won in the real window, and a second copy on the"
          " same data folder said why it could not start.")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
