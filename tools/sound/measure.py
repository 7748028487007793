#!/usr/bin/env python3
"""Decodes the files in assets/sound and measures them. Exits with 1 when one is out of bounds."""

import math
import sys

from audio import decibels, loudness, onset, peak, recipes, run, samples

LOUDNESS_TOLERANCE = 1
MAX_PEAK_DB = -3
MAX_LEAD_MS = 5
MAX_EDGE_DB = -45  # a first or last sample above this is a step from silence: a click
MAX_SEAM_RATIO = 1.5
MIN_SEAM_LEVEL_DB = -60  # below this, the loop has a hole in it
SEAM_SECONDS = 0.05


def seam_ratio(wave, window):
    """The step from the last sample to the first, against the largest step just before it."""
    ending = wave[-window:]
    usual = max(abs(after - before) for before, after in zip(ending, ending[1:]))
    return abs(wave[0] - wave[-1]) / max(usual, 1e-6)


def seam_level(wave, window):
    sides = wave[-window:], wave[:window]
    return min(decibels(math.hypot(*side) / math.sqrt(window)) for side in sides)


def figures(recipe):
    """Yields (name, value, whether it is within bounds)."""
    rate, channels = (int(run("soxi", flag, recipe.path).stdout) for flag in ("-r", "-c"))
    yield "kHz", rate / 1000, rate == recipe.rate
    yield "channels", channels, channels == recipe.channels

    waves = [samples(recipe.path, channel + 1) for channel in range(channels)]
    yield "seconds", len(waves[0]) / rate, abs(len(waves[0]) - recipe.seconds * rate) < 2
    level = loudness(recipe.path, average=recipe.loop)
    yield "LUFS", level, abs(level - recipe.loudness) <= LOUDNESS_TOLERANCE
    highest = decibels(max(map(peak, waves)))
    yield "peak dB", highest, highest <= MAX_PEAK_DB
    edge = max(decibels(wave[index]) for wave in waves for index in (0, -1))
    yield "edge dB", edge, edge <= MAX_EDGE_DB

    if recipe.loop:
        window = int(rate * SEAM_SECONDS)
        ratio = max(seam_ratio(wave, window) for wave in waves)
        quietest = min(seam_level(wave, window) for wave in waves)
        yield "seam ratio", ratio, ratio <= MAX_SEAM_RATIO
        yield "seam dB", quietest, quietest >= MIN_SEAM_LEVEL_DB
    else:
        lead = onset(waves[0]) * 1000 / rate
        yield "lead ms", lead, lead <= MAX_LEAD_MS


def main():
    faults = 0
    for recipe in recipes():
        row = list(figures(recipe))
        cells = (f"{name} {round(value, 2):<6g}{' ' if good else '!'}" for name, value, good in row)
        print(f"{recipe.alias:16}", *cells)
        faults += sum(not good for _, _, good in row)
    print(f"{faults} out of bounds (marked !)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
