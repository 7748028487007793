"""Letters, accents and wheels."""

import unicodedata
from collections.abc import Iterable
from functools import cache
from itertools import combinations

SHORTEST_WORD = 3
LONGEST_WORD = 7


@cache
def fold(text: str) -> str:
    """Upper-case text without its accents. Ñ is a letter of its own and stays."""
    return "".join(c if c == "Ñ" else unicodedata.normalize("NFD", c)[0] for c in text)


def wheel_of(word: str) -> str:
    """The word's letters in sorted order, which all its anagrams share."""
    return "".join(sorted(word))


class WheelIndex:
    """Finds the words of a list that can be traced on a wheel."""

    def __init__(self, words: Iterable[str]):
        self._anagrams: dict[str, list[str]] = {}
        for word in words:
            self._anagrams.setdefault(wheel_of(word), []).append(word)

    def words_on(self, wheel: str) -> list[str]:
        parts = {
            "".join(letters)
            for size in range(SHORTEST_WORD, len(wheel) + 1)
            for letters in combinations(sorted(wheel), size)
        }
        return sorted(word for part in parts for word in self._anagrams.get(part, ()))
