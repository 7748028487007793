"""A display of a script's own, and programs that end when the script is done with them."""

import contextlib
import mmap
import os
import subprocess
from pathlib import Path

WIDTH, HEIGHT = 540, 1080


@contextlib.contextmanager
def running(command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


class Screen:
    """What Xvfb shows, read from the file that it keeps the screen in."""

    def __init__(self, contents, size=(WIDTH, HEIGHT)):
        self._contents = contents
        self._width, self._height = size
        self._black = bytes(4 * self._width * self._height)

    def colour_at(self, x, y):
        """The blue, green and red at a point."""
        pixel = len(self._contents) - 4 * (self._width * (self._height - y) - x)
        return self._contents[pixel:pixel + 3]

    def pixels(self):
        """Blue, green, red and a spare byte for each pixel, row after row from the top."""
        return self._contents[-len(self._black):]

    def is_black(self):
        return self._contents[-len(self._black):] == self._black


@contextlib.contextmanager
def display(folder, size=(WIDTH, HEIGHT)):
    """Starts Xvfb with a screen of that size. Yields its Screen."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder,
               "-screen", "0", f"{size[0]}x{size[1]}x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(Path(folder, "Xvfb_screen0"), "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

        yield Screen(screen, size)
