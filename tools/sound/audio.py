"""What making the sounds and measuring them share: the recipes and the meters."""

import math
import re
import subprocess
import tomllib
from array import array
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets" / "sound"
RATE = 44100


@dataclass
class Recipe:
    """One file to make. recipes.toml explains the fields."""

    alias: str
    title: str
    transpose: int
    seconds: float
    loudness: float
    room: int = 0
    layer: str = ""
    loop: bool = False
    quality: int = 5
    rate: int = RATE

    @property
    def path(self):
        return ASSETS / f"{self.alias}.ogg"

    @property
    def channels(self):
        return 2 if self.loop else 1


def recipes():
    for title, fields in tomllib.loads((HERE / "recipes.toml").read_text()).items():
        steps = fields.pop("steps", [])
        for number, step in enumerate(steps, 1):
            yield Recipe(f"{title}_{number}", title, step, **fields)
        if not steps:
            yield Recipe(title, title, 0, **fields)


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True)
    if done.returncode:
        raise SystemExit(f"{command[0]} failed:\n{done.stderr.decode()}")
    return done


def samples(path, channel=1):
    return array("f", run("sox", path, "-t", "f32", "-", "remix", channel).stdout)


def decibels(amplitude):
    return 20 * math.log10(max(abs(amplitude), 1e-6))


def peak(wave):
    return max(map(abs, wave))


def onset(wave):
    """The index of the first sample that comes within 40 dB of the peak."""
    threshold = peak(wave) / 100
    return next(index for index, sample in enumerate(wave) if abs(sample) >= threshold)


def loudness(path, average):
    """EBU R 128 loudness in LUFS: of the whole file, or of its loudest 400 ms."""
    meter = "adelay=400:all=1,apad=pad_dur=0.4,ebur128"
    log = run("ffmpeg", "-nostdin", "-i", path, "-af", meter, "-f", "null", "-").stderr.decode()
    if average:
        return float(re.findall(r" I: *(-?[\d.]+)", log)[-1])
    return max(map(float, re.findall(r" M: *(-?[\d.]+)", log)))
