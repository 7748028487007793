#!/usr/bin/env python3
"""Measures what the music costs on a still level: the real window at 540x1080 under Xvfb, with
OpenAL's null device (which mixes in real time, as a sound card would have it mixed), beside the
same level with the music switched off, in one run.

Usage: tools/window/music.py build/release [OTHER_BUILD...] [--runs N] [--core N] [--device NAME]

`--device pulse` plays to a PulseAudio server that is running already, such as one with a null sink
(docs/trials.md shows how to start one); its own processor time is not counted.

Each run takes every build with the music off and on, in turn, and leaves each alone for a few
stretches of 20 s. The processor time is counted thread by thread: the main thread, the thread
that decodes the music and feeds it to OpenAL ("sound"), OpenAL's own threads ("openal"),
PulseAudio's client thread ("threaded-ml") when there is one, and the rest.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import display, running
from measure import IDLE_SECONDS, PREPARATION, SETTLE_SECONDS, game

STRETCHES = 3
# The preparation switches the music off; switching it again leaves it on.
MUSIC_ON_AGAIN = ["tap Settings", "wait 2", "tap Music", "back", "wait 2"]


def thread_seconds(process):
    """Processor seconds of each living thread, summed by the thread's name."""
    seconds = {}
    for task in Path(f"/proc/{process.pid}/task").glob("*"):
        try:
            name = (task / "comm").read_text().strip()
            used = int((task / "schedstat").read_text().split()[0]) / 1e9
        except (FileNotFoundError, ProcessLookupError):
            continue  # it ended meanwhile
        if task.name == str(process.pid):
            name = "main"
        seconds[name] = seconds.get(name, 0) + used
    return seconds


def shares(process):
    """Per stretch, the share of a core that each thread name took."""
    stretches = []
    for _ in range(STRETCHES):
        before = thread_seconds(process)
        time.sleep(IDLE_SECONDS)
        after = thread_seconds(process)
        stretches.append({name: 100 * (used - before.get(name, 0)) / IDLE_SECONDS
                          for name, used in after.items()})
    return stretches


def prepare(driver, data, music):
    now = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
    script = PREPARATION + (MUSIC_ON_AGAIN if music else [])
    answers = subprocess.run([driver, "--data", data, "--now", now], input="\n".join(script),
                             capture_output=True, text=True, check=True).stdout
    for answer in map(json.loads, answers.splitlines()):
        if not answer["ok"]:
            sys.exit(answer["error"])


def summary(stretches):
    groups = {"main": "main", "sound": "decoding", "openal": "OpenAL's mixing",
              "threaded-ml": "PulseAudio's client"}
    totals = [sum(stretch.values()) for stretch in stretches]
    cells = [f"all {statistics.median(totals):.2f}% ({min(totals):.2f} to {max(totals):.2f})"]
    for name, label in groups.items():
        values = [stretch.get(name, 0) for stretch in stretches]
        cells.append(f"{label} {statistics.median(values):.3f}%")
    rest = [total - sum(stretch.get(name, 0) for name in groups)
            for total, stretch in zip(totals, stretches)]
    cells.append(f"the rest {statistics.median(rest):.3f}%")
    return ", ".join(cells)


def main(builds, runs, core, device):
    pin = ["taskset", "-c", str(core)] if core is not None else []
    with tempfile.TemporaryDirectory() as folder, display(folder):
        environment = {**os.environ, "ALSOFT_DRIVERS": device}
        environment.pop("ALSOFT_CONF", None)
        cases = {}
        for number, build in enumerate(builds):
            for music in (False, True):
                data = f"{folder}/{number}-{music}"
                prepare(build / "quillet-drive", data, music)
                label = f"{build} music {'on' if music else 'off'}"
                cases[label] = [*pin, *map(str, game(build, data))]
        measured = {label: [] for label in cases}
        for _ in range(runs):
            for label, command in cases.items():
                with running(command, env=environment) as process:
                    time.sleep(SETTLE_SECONDS)
                    measured[label] += shares(process)
        for label, stretches in measured.items():
            print(f"{label}: {summary(stretches)}", flush=True)


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.partition("\n")[0])
    parser.add_argument("builds", nargs="+", type=lambda build: Path(build).resolve())
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--core", type=int, help="pin every program to this core")
    parser.add_argument("--device", default="null", help="OpenAL's back end: null or pulse")
    given = parser.parse_args()
    return given.builds, given.runs, given.core, given.device


if __name__ == "__main__":
    main(*arguments())
