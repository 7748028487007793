"""What makes a run of levels fair. The builder aims at these figures and the checker holds it to them."""

import re
from difflib import SequenceMatcher

from language import Language
from sources import upper
from spelling import LONGEST_WORD, SHORTEST_WORD, fold

LEVEL_COUNT = 1000
MOST_WORDS = 10
MOST_TUTORIAL_WORDS = 3  # With so few, crossings alone can never fill a word.
FIRST_LEVEL_WITH_LONGEST_WHEEL = 100
LATE_LEVELS = 500
LATE_AVERAGE_WORDS = 7
REST_LEVELS = 3  # A word sits out this many levels before it returns.
MOST_USES = 40
LONGEST_CLUE = 60
# A clue may not hold another word of its level: one this long in any form, a shorter one as it stands.
SHORTEST_TELLING_WORD = 4
# Nor may a clue's word begin with one this long and end a few letters later: FEELING gives FEEL away.
LONGEST_TELLING_ENDING = 4
# Two clues of a level that read this alike, for words this alike, are near twins: whoever solves one
# has the other (DOCTORA «Médica» beside DOCTOR «Médico»). Measured as difflib's ratio, accents aside.
LEAST_TWIN_CLUE_LIKENESS = 0.75
LEAST_TWIN_WORD_LIKENESS = 0.6


def fewest_words(number: int) -> int:
    return 5 if number >= 100 else 4 if number >= 30 else 2


def most_words(number: int) -> int:
    return MOST_TUTORIAL_WORDS if number == 1 else MOST_WORDS


def most_letters(number: int) -> int:
    if number == 1:
        return SHORTEST_WORD
    return LONGEST_WORD if number >= FIRST_LEVEL_WITH_LONGEST_WHEEL else LONGEST_WORD - 1


def clash(language: Language, word: str, other: str) -> bool:
    """Whether two words are too alike to share a level."""
    return fold(word) == fold(other) or language.is_plural_of(word, other) or language.is_plural_of(other, word)


def gives_away(language: Language, clue: str, other: str) -> bool:
    """Whether a clue hands the player another word of its level."""
    parts, folded = [fold(part) for part in re.findall(r"\w+", upper(clue))], fold(other)
    return folded in parts or len(folded) >= SHORTEST_TELLING_WORD and any(
        len(part) >= SHORTEST_TELLING_WORD
        and (
            language.is_plural_of(part, folded)
            or language.is_plural_of(folded, part)
            or (part.startswith(folded) and len(part) - len(folded) <= LONGEST_TELLING_ENDING)
        )
        for part in parts
    )


def holds_inside(word: str, clue: str) -> bool:
    """Whether a longer word of the clue holds the word, accents aside: METRO in «centímetros»."""
    folded = fold(word)
    return any(folded in part and folded != part for part in map(fold, re.findall(r"\w+", upper(clue))))


def near_twins(word: str, clue: str, other: str, other_clue: str) -> bool:
    """Whether two clues of one level read nearly alike, for words that are nearly alike too."""

    def likeness(a: str, b: str) -> float:
        return SequenceMatcher(None, fold(upper(a)), fold(upper(b))).ratio()

    return likeness(clue, other_clue) >= LEAST_TWIN_CLUE_LIKENESS and likeness(word, other) >= LEAST_TWIN_WORD_LIKENESS
