#!/usr/bin/env python3
"""Measures the real window beside a bare one, at 540x1080 under Xvfb.

Usage: tools/window/measure.py build/release
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import HEIGHT, WIDTH, display, running

LAUNCHES = 9
SETTLE_SECONDS = 12
IDLE_SECONDS = 20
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


def first_picture_ms(command, colour_at):
    def is_drawn():
        return any(colour_at(3 * WIDTH // 4, HEIGHT // 2 - 1))

    wait_until(lambda: not is_drawn())
    start = time.monotonic()
    with running(command):
        wait_until(is_drawn)
        return 1000 * (time.monotonic() - start)


def processor_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mb(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.partition("VmHWM:")[2].split()[0]) / 1024


def left_alone(command):
    with running(command) as process:
        time.sleep(SETTLE_SECONDS)
        before = processor_seconds(process)
        time.sleep(IDLE_SECONDS)
        return 100 * (processor_seconds(process) - before) / IDLE_SECONDS, peak_mb(process)


def prepare(driver, data):
    now = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
    answers = subprocess.run([driver, "--data", data, "--now", now], input="\n".join(PREPARATION),
                             capture_output=True, text=True, check=True).stdout
    for answer in map(json.loads, answers.splitlines()):
        if not answer["ok"]:
            sys.exit(answer["error"])


def main(build):
    with tempfile.TemporaryDirectory() as folder, display(folder) as colour_at:
        data = f"{folder}/data"
        prepare(build / "quillet-drive", data)
        programs = {
            "bare window": [build / "quillet-bare-window"],
            "quillet": [build / "quillet", "--data", data, "--size", f"{WIDTH}x{HEIGHT}",
                        "--set", "device.language=en", "--set", "device.country=US"],
        }
        launches = {name: [] for name in programs}
        for _ in range(LAUNCHES):
            for name, command in programs.items():
                launches[name].append(first_picture_ms(command, colour_at))
        for name, command in programs.items():
            share, memory = left_alone(command)
            print(f"{name}: first picture after {statistics.median(launches[name]):.0f} ms, "
                  f"{share:.1f}% of a core left alone, {memory:.0f} MB at the peak")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
