#!/usr/bin/env python3
"""Checks a language's shipped words, clues and levels, and prints every fault."""

import re
import sys
from collections import Counter
from collections.abc import Iterator
from itertools import combinations, permutations
from os.path import commonprefix
from statistics import mean

import rules
from crossword import lays_out_easily
from language import Language, Level
from sources import upper
from spelling import LONGEST_WORD, SHORTEST_WORD, fold, wheel_of

# Two words count as one stem when they begin alike this far and differ by no more than an ending.
SHORTEST_STEM = 4
LONGEST_ENDING = 3


def shares_stem(language: Language, word: str, other: str) -> bool:
    """A rough test: irregular forms still need a reader's eye."""
    stem = len(commonprefix([fold(word), fold(other)]))
    shorter, longer = sorted((len(word), len(other)))
    if stem >= SHORTEST_STEM and (stem == shorter or (stem == shorter - 1 and longer - stem <= LONGEST_ENDING)):
        return True
    return rules.clash(language, word, other)


def word_faults(language: Language) -> Iterator[str]:
    blocked = language.blocked_words()
    for word, count in Counter(word for word, _ in language.read_words()).items():
        if count > 1:
            yield f"{word}: listed {count} times"
        if word in blocked:
            yield f"{word}: blocked"
        if not (word.isalpha() and word == upper(word) and SHORTEST_WORD <= len(word) <= LONGEST_WORD):
            yield f"{word}: not {SHORTEST_WORD} to {LONGEST_WORD} precomposed capitals"


def twin_faults(language: Language) -> Iterator[str]:
    """A word that another language blocks for its meaning is blocked here too, or known to be harmless."""
    here = {fold(word): word for word, _ in language.read_words()}
    innocent = language.innocent_twins()
    for code in Language.codes():
        if code != language.code:
            twins = {here[folded] for folded in map(fold, Language(code).offensive_words()) if folded in here}
            for word in sorted(twins - innocent):
                yield f"{word}: blocked in {code}; block it here too, or list it in twins/{language.code}.txt"


def clue_faults(language: Language) -> Iterator[str]:
    owners: dict[tuple[str, ...], str] = {}
    for word, clue in language.read_clues().items():
        parts = tuple(re.findall(r"\w+", upper(clue)))
        if len(clue) > rules.LONGEST_CLUE:
            yield f"{word}: clue of {len(clue)} characters"
        if any(shares_stem(language, word, part) for part in parts):
            yield f"{word}: its stem is in the clue: {clue}"
        if rules.holds_inside(word, clue):
            yield f"{word}: a word of the clue holds it: {clue}"
        if owners.setdefault(parts, word) != word:
            yield f"{word}: same clue as {owners[parts]}"


def level_faults(language: Language, clues: dict[str, str], number: int, level: Level) -> Iterator[str]:
    if not rules.fewest_words(number) <= len(level) <= rules.most_words(number):
        yield f"{len(level)} words"
    if len(level[0]) > rules.most_letters(number):
        yield f"a wheel of {len(level[0])} letters"
    if number == 1 and fold(level[0]) != level[0]:
        yield "accents in the tutorial"
    for word in level:
        if word not in clues:
            yield f"{word} has no clue"
        if Counter(word) - Counter(level[0]):
            yield f"{word} is not on the wheel"
    for word, other in combinations(level, 2):
        if rules.clash(language, word, other):
            yield f"{word} and {other} are too alike"
        if word in clues and other in clues and rules.near_twins(word, clues[word], other, clues[other]):
            yield f"the clues of {word} and {other} are near twins: {clues[word]} / {clues[other]}"
    for word, other in permutations(level, 2):
        if word in clues and rules.gives_away(language, clues[word], other):
            yield f"the clue of {word} gives {other} away: {clues[word]}"
    if not lays_out_easily(level):
        yield "hard to lay out"


def order_faults(levels: list[Level]) -> Iterator[str]:
    if len(levels) != rules.LEVEL_COUNT:
        yield f"{len(levels)} levels"
    if (average := mean(map(len, levels[-rules.LATE_LEVELS :]))) < rules.LATE_AVERAGE_WORDS:
        yield f"the late levels average {average:.2f} words"
    for wheel, count in Counter(wheel_of(level[0]) for level in levels).items():
        if count > 1:
            yield f"{count} levels have the wheel {wheel}"
    for word, count in Counter(word for level in levels for word in level).items():
        if count > rules.MOST_USES:
            yield f"{word} stands in {count} levels"
    for index, level in enumerate(levels):
        recent = levels[max(0, index - rules.REST_LEVELS) : index]
        for word in level:
            if any(word in earlier for earlier in recent):
                yield f"level {index + 1}: {word} returns too soon"


def main() -> int:
    language = Language.from_command_line(__doc__)
    clues, levels = language.read_clues(), language.read_levels()
    faults = [*word_faults(language), *twin_faults(language), *clue_faults(language), *order_faults(levels)]
    for number, level in enumerate(levels, 1):
        faults += (f"level {number}: {fault}" for fault in level_faults(language, clues, number, level))
    print(*faults, f"{language.code}: {len(levels)} levels, {len(clues)} clues, {len(faults)} faults", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
