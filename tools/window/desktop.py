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


@contextlib.contextmanager
def display(folder):
    """Starts Xvfb. Yields a function that answers the blue, green and red at a point of it."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder,
               "-screen", "0", f"{WIDTH}x{HEIGHT}x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(Path(folder, "Xvfb_screen0"), "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

        def colour_at(x, y):
            pixel = len(screen) - 4 * (WIDTH * (HEIGHT - y) - x)
            return screen[pixel:pixel + 3]

        yield colour_at
