"""A quick model of the game's crossword generator, to turn down word sets it would struggle with."""

import random

Cell = tuple[int, int]
Placement = tuple[str, Cell, Cell]  # Word, first cell, step to the next cell.

# The game makes hundreds of tries, so a set that works this often is safe.
TRIES = 12
SUCCESSES_NEEDED = 3


def lays_out_easily(words: list[str]) -> bool:
    longest_first = sorted(words, key=len, reverse=True)
    chance = random.Random(",".join(sorted(words)))
    successes = 0
    for _ in range(TRIES):
        successes += _try_layout(longest_first, chance)
        if successes == SUCCESSES_NEEDED:
            return True
    return False


def _try_layout(words: list[str], chance: random.Random) -> bool:
    """Lays the first word, then hangs the others on the placed ones, breadth first."""
    grid = _Grid()
    grid.place((words[0], (0, 0), (1, 0)))
    waiting = words[1:]
    for template, (x, y), (dx, dy) in grid.placed:  # Grows as words are placed.
        for offset, letter in enumerate(template):
            options = [
                (word, (x + dx * offset - dy * index, y + dy * offset - dx * index), (dy, dx))
                for word in waiting
                for index, other in enumerate(word)
                if other == letter
            ]
            # Unlike shuffle(), random() gives the same numbers in every version of Python.
            options.sort(key=lambda _: chance.random())
            if placement := next(filter(grid.fits, options), None):
                grid.place(placement)
                waiting.remove(placement[0])
    return not waiting


class _Grid:
    def __init__(self):
        self.placed: list[Placement] = []
        self._letters: dict[Cell, str] = {}
        self._runs: set[tuple[Cell, Cell]] = set()

    def place(self, placement: Placement) -> None:
        self.placed.append(placement)
        word, (x, y), (dx, dy) = placement
        for index, letter in enumerate(word):
            cell = (x + dx * index, y + dy * index)
            self._letters[cell] = letter
            self._runs.add((cell, (dx, dy)))

    def fits(self, placement: Placement) -> bool:
        """Words cross at right angles on equal letters, and touch nowhere else."""
        word, (x, y), (dx, dy) = placement
        letters = self._letters
        if (x - dx, y - dy) in letters or (x + dx * len(word), y + dy * len(word)) in letters:
            return False
        for letter in word:
            if (x, y) in letters:
                if letters[x, y] != letter or ((x, y), (dx, dy)) in self._runs:
                    return False
            elif (x + dy, y + dx) in letters or (x - dy, y - dx) in letters:
                return False
            x, y = x + dx, y + dy
        return True
