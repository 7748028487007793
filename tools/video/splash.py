#!/usr/bin/env python3
"""Makes assets/video/splash1.ogv: the logo's tiles spring in, one after another."""

import math
import subprocess
from pathlib import Path
from xml.etree import ElementTree

ASSETS = Path(__file__).resolve().parents[2] / "assets"
LOGO = ASSETS / "art/sprites/brand/logo.svg"
VIDEO = ASSETS / "video/splash1.ogv"
SVG = "http://www.w3.org/2000/svg"

SIZE = 720
FRAME_RATE = 30
FRAMES = 45
INK = "#22304a"  # flat to the edges, so that the picture can be letterboxed on the same colour
LOGO_WIDTH = 600

FIRST_START = 0.04  # seconds
LAST_START = 0.5
DAMPING = 7.5  # per second
SWING = 14  # radians per second
RISE = 110  # logo units
TWIST = 28  # degrees


def pipe(data, *command):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


class Logo:
    """The logo's drawing, taken apart: each top-level element moves as one piece."""

    def __init__(self, path):
        ElementTree.register_namespace("", SVG)
        root = ElementTree.parse(path).getroot()
        _, _, self.width, self.height = map(float, root.get("viewBox").split())
        self.definitions = ""
        self.pieces = []
        for element in root:
            markup = ElementTree.tostring(element, encoding="unicode")
            if element.tag == f"{{{SVG}}}defs":
                self.definitions += markup
            else:
                self.pieces.append(markup)
        self.centres = [self.centre(piece) for piece in self.pieces]

    def draw(self, markup, width, height):
        drawing = f'<svg xmlns="{SVG}" width="{width}" height="{height}">{self.definitions}{markup}</svg>'
        return pipe(drawing.encode(), "rsvg-convert")

    def centre(self, piece):
        picture = self.draw(piece, self.width, self.height)
        box = pipe(picture, "convert", "-", "-trim", "-format", "%X %Y %w %h", "info:")
        left, top, width, height = map(int, box.split())
        return left + width / 2, top + height / 2


def slack(age):
    """How far a damped spring is from rest: 1 until it is let go, then swinging about 0."""
    if age <= 0:
        return 1
    return math.exp(-DAMPING * age) * (math.cos(SWING * age) + DAMPING / SWING * math.sin(SWING * age))


def frame(logo, time):
    moved = ""
    for piece, (x, y) in zip(logo.pieces, logo.centres):
        away = slack(time - FIRST_START - (LAST_START - FIRST_START) * x / logo.width)
        if away < 1:
            motion = f"translate({x} {y + RISE * away}) rotate({-TWIST * away}) scale({1 - away}) translate({-x} {-y})"
            moved += f'<g transform="{motion}">{piece}</g>'
    fit = f"translate({SIZE / 2} {SIZE / 2}) scale({LOGO_WIDTH / logo.width}) translate({-logo.width / 2} {-logo.height / 2})"
    return logo.draw(f'<rect width="{SIZE}" height="{SIZE}" fill="{INK}"/><g transform="{fit}">{moved}</g>', SIZE, SIZE)


def main():
    logo = Logo(LOGO)
    pictures = b"".join(frame(logo, index / FRAME_RATE) for index in range(FRAMES))
    source = ["-f", "image2pipe", "-framerate", FRAME_RATE, "-i", "-"]
    # Key frames only: Theora writes a repeated frame as an empty packet, which some players drop.
    encoding = ["-c:v", "libtheora", "-q:v", 10, "-g", 1, "-pix_fmt", "yuv420p", "-sws_flags", "accurate_rnd"]
    pipe(pictures, "ffmpeg", "-v", "error", "-y", *source, *encoding, "-fflags", "+bitexact", VIDEO)


if __name__ == "__main__":
    main()
