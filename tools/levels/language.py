"""One language's files and rules, as the tools see them."""

import argparse
import importlib
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ASSETS = TOOLS.parent.parent / "assets" / "levels"

Level = list[str]  # The main word comes first.
# The headings of a blocked list under which words stand for what they mean, not for what they are.
OFFENSIVE_HEADINGS = ("Slurs", "Vulgar words", "Sexual words", "Violence", "Drugs")


class Language:
    """Joins the shipped files of a language to its module in languages/."""

    def __init__(self, code: str):
        module = importlib.import_module(f"languages.{code}")
        self.code = code
        self.accepted_words = module.accepted_words
        self.common_words = module.common_words
        self.is_plural_of = module.is_plural_of
        self._words_file = ASSETS / code / "words.tsv"
        self._levels_file = ASSETS / code / "levels.tsv"

    @staticmethod
    def codes() -> list[str]:
        return sorted(path.stem for path in (TOOLS / "languages").glob("*.py"))

    @staticmethod
    def from_command_line(description: str) -> "Language":
        parser = argparse.ArgumentParser(description=description)
        parser.add_argument("code", choices=Language.codes())
        return Language(parser.parse_args().code)

    def read_words(self) -> list[tuple[str, str]]:
        """Every (word, clue) in the file's order. A bonus word's clue is empty."""
        return _read_table(self._words_file)

    def read_clues(self) -> dict[str, str]:
        """The words that may stand in a grid, commonest first, with their clues."""
        return {word: clue for word, clue in self.read_words() if clue}

    def write_words(self, rows: list[tuple[str, str]]) -> None:
        _write_table(self._words_file, rows)

    def read_levels(self) -> list[Level]:
        return [words.split(",") for _, words in _read_table(self._levels_file)]

    def write_levels(self, levels: list[Level]) -> None:
        _write_table(self._levels_file, [(str(n), ",".join(words)) for n, words in enumerate(levels, 1)])

    def blocked_words(self) -> set[str]:
        return {word.upper() for line in self._notes("blocked") for word in line.split()}

    def offensive_words(self) -> set[str]:
        """The blocked words that offend, as against the abbreviations and fragments."""
        words, heading = set(), ""
        for line in (TOOLS / "blocked" / f"{self.code}.txt").read_text(encoding="utf-8").splitlines():
            if line.startswith("#"):
                heading = line.strip("# ")
            elif heading in OFFENSIVE_HEADINGS:
                words.update(word.upper() for word in line.split())
        return words

    def innocent_twins(self) -> set[str]:
        """Words that another language blocks and that are harmless here."""
        return {word.upper() for line in self._notes("twins") for word in line.split()}

    def opening_levels(self) -> list[Level]:
        return [line.replace(",", " ").split() for line in self._notes("opening")]

    def _notes(self, folder: str) -> list[str]:
        """The lines of an optional hand-kept list, without its # comments."""
        path = TOOLS / folder / f"{self.code}.txt"
        lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
        return [text for line in lines if (text := line.partition("#")[0].strip())]


def _read_table(path: Path) -> list[tuple[str, str]]:
    rows = (line.partition("\t") for line in path.read_text(encoding="utf-8").splitlines() if line)
    return [(key, value) for key, _, value in rows]


def _write_table(path: Path, rows: list[tuple[str, str]]) -> None:
    path.write_text("".join(f"{key}\t{value}\n" for key, value in rows), encoding="utf-8", newline="\n")
