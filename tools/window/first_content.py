#!/usr/bin/env python3
"""Times a returning player's launch, at 540x1080 under Xvfb, build after build in turn.

Usage: tools/window/first_content.py build/release [OTHER_BUILD...] [--launches N] [--core CPU]

For each launch: the first picture; the first that holds anything but the ink, anywhere on the
screen (the splash film's first content); the first that is not ink at the point `measure.py`
looks at; and, from the crash-report lines of the journal, when the module loader, the modules
that the splash waits for, the splash and the game itself started or became ready. Each figure is
a median, with the spread beside it.
"""

import argparse
import re
import statistics
import tempfile
import time
from pathlib import Path

from desktop import HEIGHT, WIDTH, display, running
from measure import INKS, game, prepare, wait_until

SETTLE_SECONDS = 3.5
PROFILER = re.compile(r"\[(\d\d):(\d\d):(\d\d)\.(\d\d\d)\] OstrelProfiler: (.+?) \| status: (\w+)")
MODULES = {"the loader starts": ("OstrelController", "Initializing"),
           "the cloud SDK starts": ("Firebase", "Initializing"),
           "the cloud SDK is ready": ("Firebase", "Ready"),
           "the remote values are ready": ("Remote Config", "Ready"),
           "the game's data is read": ("GameFlow: Data Load", "Ready"),
           "the translations are ready": ("Localization", "Ready"),
           "the splash starts": ("Ostrel Splash", "Initializing"),
           "the game starts": ("GameFlow: Start Game", "Ready")}


def only_ink(screen):
    """True while every pixel is the ink, in either of its shades, or still black."""
    pixels = screen.pixels()
    return not (pixels[2::4].translate(None, b"\x22\x00") or
                pixels[1::4].translate(None, b"\x30\x00") or
                pixels[0::4].translate(None, b"\x4a\x4b\x00"))


def seconds_into_day(wall):
    local = time.localtime(wall)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + wall % 1


def module_times_ms(journal, offset, launched):
    """The profiler lines carry the local time of day, to the millisecond."""
    found = {}
    with open(journal, encoding="utf-8") as lines:
        lines.seek(offset)
        for line in lines:
            if not (match := PROFILER.search(line)):
                continue
            hours, minutes, seconds, milliseconds = map(int, match.groups()[:4])
            at = hours * 3600 + minutes * 60 + seconds + milliseconds / 1000
            found.setdefault(match.groups()[4:], 1000 * (at - seconds_into_day(launched)))
    return {name: found.get(line) for name, line in MODULES.items()}


def launch(build, data, screen, pinned):
    journal = Path(data, "journal.jsonl")
    offset = journal.stat().st_size

    def colour():
        return bytes(screen.colour_at(3 * WIDTH // 4, HEIGHT // 2 - 1))

    wait_until(screen.is_black)
    start, launched = time.monotonic(), time.time()
    times = {}
    with running(pinned + game(build, data)):
        for name, condition in [("first picture", lambda: not screen.is_black()),
                                ("first content", lambda: not only_ink(screen)),
                                ("first not ink at the point",
                                 lambda: any(colour()) and colour() not in INKS)]:
            wait_until(condition)
            times[name] = 1000 * (time.monotonic() - start)
        time.sleep(SETTLE_SECONDS)
    return times | module_times_ms(journal, offset, launched)


def main(builds, launches, core):
    pinned = ["taskset", "-c", str(core)] if core is not None else []
    with tempfile.TemporaryDirectory() as folder, display(folder) as screen:
        data = f"{folder}/data"
        prepare(builds[0] / "quillet-drive", data)
        figures = {build: [] for build in builds}
        for _ in range(launches):
            for build in builds:
                figures[build].append(launch(build, data, screen, pinned))
        for build, runs in figures.items():
            print(build)
            for name in runs[0]:
                values = [run[name] for run in runs if run[name] is not None]
                print(f"  {name}: {statistics.median(values):.0f} ms "
                      f"(from {min(values):.0f} to {max(values):.0f})")


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.partition("\n")[0])
    parser.add_argument("builds", nargs="+", type=lambda build: Path(build).resolve())
    parser.add_argument("--launches", type=int, default=9)
    parser.add_argument("--core", type=int, metavar="CPU",
                        help="run the game, all its threads, on that processor alone")
    given = parser.parse_args()
    return given.builds, given.launches, given.core


if __name__ == "__main__":
    main(*arguments())
