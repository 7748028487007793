#!/usr/bin/env python3
"""Measures the memory that only the game holds: its private dirty pages over the bare window's.

Usage: tools/window/memory.py build/release [OTHER_BUILD...] [--size WxH...] [--landscapes N...]
                              [--repetitions N]

Each build plays from level 2 with a sound device open (OpenAL's wave writer, into /dev/null), and
the developer's cheat changes the landscape again and again. After each number of `--landscapes`
(12, then 30 by default), and 10 s after the last change, the private dirty memory of the game
(`/proc/PID/smaps_rollup`) is read and printed beside the bare SDL window's, at each `--size` in
turn (540x1080 and 1080x2400 by default). With several builds, as before and after a change, they
take turns at each size. Pages that are shared with other processes or read from files (the
libraries, the assets) are left out: what stays is the heap, the textures that the software
renderer keeps, and the sound device's buffers.
"""

import argparse
import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import running
from measure import PREPARATION, SETTLE_SECONDS, prepare

LANDSCAPE_SECONDS = 4
# A landscape that was replaced may stay a few seconds, in case it comes back.
REST_SECONDS = 10


def private_dirty_mib(process):
    rollup = Path(f"/proc/{process.pid}/smaps_rollup").read_text()
    return sum(int(line.split()[1]) for line in rollup.splitlines()
               if line.startswith("Private_Dirty:")) / 1024


@contextlib.contextmanager
def screen_of(size, folder):
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{size}x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        display = ":" + server.stdout.readline().strip()
        yield {**os.environ, "DISPLAY": display, "ALSOFT_CONF": sound_settings(folder)}


def sound_settings(folder):
    path = Path(folder, "openal.conf")
    path.write_text("drivers=wave\nsample-type=int16\n[wave]\nfile=/dev/null\n")
    return str(path)


def button(build, data, size, commands, name):
    """Where the driver finds that button after those commands, on a copy of the data."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(data, copy, dirs_exist_ok=True)
        width, height = size.split("x")
        script = "\n".join([f"resize {width} {height}", *commands, "ui"])
        command = [build / "quillet-drive", "--data", copy, "--set", "developer=true"]
        answer = subprocess.run(command, input=script, capture_output=True, text=True,
                                check=True).stdout
    items = json.loads(answer.splitlines()[-1])["items"]
    x, y, w, h = next(item["rect"] for item in items if item["name"] == name and item["tappable"])
    return str(x + w // 2), str(y + h // 2)


def click(environment, at):
    subprocess.run(["xdotool", "mousemove", *at, "click", "1"], check=True, env=environment)


def game_mib(build, data, size, environment, counts):
    """The private dirty memory after each count of new landscapes."""
    cheats = button(build, data, size, ["wait 3"], "Cheats")
    next_theme = button(build, data, size, ["wait 3", "tap Cheats", "wait 1"], "Next theme")
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(data, copy, dirs_exist_ok=True)
        command = [build / "quillet", "--data", copy, "--size", size, "--set", "developer=true",
                   "--set", "device.language=en", "--set", "device.country=US"]
        log = open(Path(copy, "stderr.txt"), "w+")
        with log, running(command, env=environment, stderr=log) as process:
            time.sleep(SETTLE_SECONDS)
            figures, changed = [], 0
            for count in counts:
                for _ in range(count - changed):
                    click(environment, cheats)
                    time.sleep(1)
                    click(environment, next_theme)
                    time.sleep(LANDSCAPE_SECONDS)
                changed = count
                time.sleep(REST_SECONDS)
                if process.poll() is not None:
                    log.seek(0)
                    sys.exit(f"{build} ended with {process.returncode}: {log.read()[-2000:]}")
                figures.append(private_dirty_mib(process))
            return figures


def bare_mib(build, size, environment):
    width, height = size.split("x")
    with running([build / "quillet-bare-window", width, height], env=environment) as process:
        time.sleep(SETTLE_SECONDS)
        return private_dirty_mib(process)


def main(builds, sizes, counts, repetitions):
    # The pages of a program file written moments ago, and not yet on the disk, count as its own
    # dirty pages: a build just made would seem megabytes larger than one made earlier.
    os.sync()
    with tempfile.TemporaryDirectory() as folder:
        data = f"{folder}/data"
        prepare(builds[0] / "quillet-drive", data)
        for size in sizes:
            with screen_of(size, folder) as environment:
                bare = [bare_mib(builds[0], size, environment) for _ in range(repetitions)]
                print(f"{size}: bare window {min(bare):.1f} MiB private dirty", flush=True)
                for _ in range(repetitions):
                    for build in builds:
                        figures = game_mib(build, data, size, environment, counts)
                        shown = ", ".join(f"after {count} landscapes {figure:.1f} MiB "
                                          f"(+{figure - min(bare):.1f})"
                                          for count, figure in zip(counts, figures))
                        print(f"{size} {build}: {shown}", flush=True)


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.partition("\n")[0])
    parser.add_argument("builds", nargs="+", type=lambda build: Path(build).resolve())
    parser.add_argument("--size", action="append", dest="sizes")
    parser.add_argument("--landscapes", action="append", type=int, dest="counts")
    parser.add_argument("--repetitions", type=int, default=3)
    given = parser.parse_args()
    return (given.builds, given.sizes or ["540x1080", "1080x2400"], given.counts or [12, 30],
            given.repetitions)


if __name__ == "__main__":
    main(*arguments())
