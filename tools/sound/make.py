#!/usr/bin/env python3
"""Renders the scores into assets/sound: every alias, or only those named."""

import os
import re
import sys
import tempfile
from pathlib import Path

from audio import HERE, RATE, loudness, onset, recipes, run, samples

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
REVERB_TAIL_SECONDS = 8
ATTACK_SECONDS = 0.002
LEAD_SECONDS = 0.002  # Vorbis smears an attack backwards; this keeps it off the first sample
EDGE_SECONDS = 0.002
# Below the -3 dB that measure.py allows a file, for what Vorbis adds to a peak.
PEAK_CEILING_DB = -3.5
# OpenAL brings a file of a lower rate up to the device's by straight lines between its samples,
# which dulls the top: 2 dB at 8 to 11 kHz from 32 kHz. This shelf gives most of it back.
RESAMPLED_TREBLE = ["treble", 3, 8000, "0.5s"]


def sox(*arguments):
    run("sox", "-R", *arguments)  # -R: the same noise, and so the same file, every time


def score(recipe):
    for book in HERE.glob("*.abc"):
        for tune in book.read_text().split("\n\n"):
            if f"\nT:{recipe.title}\n" in tune:
                return re.sub(r"(?m)^V:\d+$", rf"\g<0>\n%%MIDI transpose {recipe.transpose}", tune) + "\n"
    raise SystemExit(f"no tune has the title {recipe.title}")


def perform(recipe):
    """Plays the tune, and gives it its layer and its room."""
    Path("tune.abc").write_text(score(recipe))
    log = run("abc2midi", "tune.abc", "-o", "tune.mid").stdout.decode()
    # abc2midi exits with 0 whatever it finds. Its warnings are of uneven bars and voices, which only effects may have.
    if "Error" in log or (recipe.loop and "Warning" in log):
        raise SystemExit(f"{recipe.title}:\n{log}")
    run("fluidsynth", "-ni", "-R0", "-C0", "-g0.5", "-r", RATE, "-O", "float", "-F", "dry.wav", SOUND_FONT, "tune.mid")

    sources = ["dry.wav"]
    if recipe.layer:
        sox("-n", "-r", RATE, "-c", 2, "layer.wav", *recipe.layer.split())
        sources = ["-m", "dry.wav", "layer.wav"]
    tone = ["highpass", 50, "treble", -4, 6000]
    room = ["reverb", recipe.room, 60, 80, 100, 12, -4] if recipe.room else []
    sox(*sources, "wet.wav", "channels", recipe.channels, "pad", 0, REVERB_TAIL_SECONDS, *tone, *room)
    return "wet.wav"


def cut_effect(take, recipe):
    start = onset(samples(take))
    fade = ["fade", "h", ATTACK_SECONDS, recipe.seconds - LEAD_SECONDS, recipe.seconds / 2]
    sox(take, "cut.wav", "trim", f"{start}s", *fade, "pad", LEAD_SECONDS)
    return "cut.wav"


def fold_loop(take, recipe):
    """What still rings after the last bar goes under the first, as it would on a repeat."""
    sox(take, "body.wav", "trim", 0, recipe.seconds)
    sox(take, "tail.wav", "trim", recipe.seconds)
    sox("-m", "body.wav", "tail.wav", "loop.wav")
    return "loop.wav"


def resample(take, recipe):
    if recipe.rate == RATE:
        return take
    sox(take, "resampled.wav", "rate", "-v", recipe.rate, *RESAMPLED_TREBLE)
    return "resampled.wav"


def limit(take, gain, name):
    """Turns the take up, and holds its peaks under the ceiling with a look-ahead limiter."""
    sox(take, "gained.wav", "gain", gain)
    ceiling = f"alimiter=limit={10 ** (PEAK_CEILING_DB / 20):.4f}:attack=2:release=40:level=false:latency=true"
    run("ffmpeg", "-nostdin", "-y", "-i", "gained.wav", "-af", ceiling, "-c:a", "pcm_f32le", name)
    return name


def make(recipe):
    take = perform(recipe)
    shaped = resample(fold_loop(take, recipe) if recipe.loop else cut_effect(take, recipe), recipe)
    # The limiter takes a little of the loudness with the peaks, so the second pass makes it up.
    gain = recipe.loudness - loudness(shaped, average=recipe.loop)
    first = limit(shaped, gain, "first.wav")
    gain += recipe.loudness - loudness(first, average=recipe.loop)
    final = limit(shaped, gain, "limited.wav")
    # Each lap is a voice of its own, which starts from silence and ends in it.
    edges = ["fade", "h", EDGE_SECONDS, "-0", EDGE_SECONDS] if recipe.loop else []
    sox(final, "-C", recipe.quality, "--comment", f"TITLE={recipe.alias}", recipe.path, *edges)


def main(aliases):
    known = {recipe.alias: recipe for recipe in recipes()}
    if unknown := set(aliases) - set(known):
        raise SystemExit(f"no recipe for {', '.join(sorted(unknown))}")
    with tempfile.TemporaryDirectory() as scratch:
        os.chdir(scratch)
        for alias in aliases or known:
            make(known[alias])
            print(alias)


if __name__ == "__main__":
    main(sys.argv[1:])
