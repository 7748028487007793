#!/usr/bin/env python3
"""Rebuilds a language's levels.tsv from the clued words of its words.tsv, the same every time."""

import sys
from collections import Counter
from dataclasses import dataclass

import rules
from crossword import lays_out_easily
from language import Language, Level
from spelling import SHORTEST_WORD, WheelIndex, fold, wheel_of

# The difficulty curve, as (level, value) points joined by straight lines.
LETTERS_CURVE = ((1, 3), (4, 3.8), (18, 4.3), (32, 4.9), (100, 5.4), (250, 5.9), (600, 6.4), (1000, 6.9))
WORDS_CURVE = ((1, 2), (8, 3), (30, 4.3), (100, 5.4), (300, 6.3), (500, 7.2), (1000, 8.4))
RARITY_COST_CURVE = ((1, 9), (60, 6), (300, 2), (1000, 0.3))
# Added to the curve in turn, so that a harder level is followed by a breather.
RHYTHM = (0, 0.4, -0.3, 0.2, 0.7, -1, 0.1, -0.2, 0.5, 0.9, -1.2)

# What a word costs, beside its rarity.
COST_PER_USE = 0.09
COST_OF_RECENT_USE = 14  # Divided by the number of levels since.
COST_OF_SHORTEST_WORD = 0.5
# What a level costs, beside the average of its words.
COST_PER_LETTER_OFF_CURVE = 2.5
COST_PER_MISSING_WORD = 1.2
COST_PER_SPARE_WORD = 0.12  # Saves rich wheels for the big grids that need them.
MAIN_WORD_WEIGHT = 0.4

# How many of the most promising wheels are worked out in full before one is chosen.
SHORTLIST = 6


def along(curve: tuple[tuple[int, float], ...], number: int) -> float:
    for (left, low), (right, high) in zip(curve, curve[1:]):
        if number <= right:
            return low + (high - low) * (number - left) / (right - left)
    return curve[-1][1]


@dataclass(frozen=True)
class Goal:
    """The level that the difficulty curve asks for."""

    number: int
    letters: float
    words: int

    @staticmethod
    def of(number: int) -> "Goal":
        swing = RHYTHM[(number - 1) % len(RHYTHM)] * min(1, number / 60)
        words = round(along(WORDS_CURVE, number) + 1.4 * swing)
        words = max(rules.fewest_words(number), min(words, rules.most_words(number)))
        return Goal(number, along(LETTERS_CURVE, number) + 0.7 * swing, words)


class LevelBuilder:
    """Chooses levels in playing order, each the cheapest that the remaining wheels offer.

    A word costs more the rarer it is and the more, and more lately, it has been used.
    """

    def __init__(self, language: Language):
        self._language = language
        self._clues = language.read_clues()
        words = list(self._clues)
        index = WheelIndex(words)
        self._rarity = {word: rank / len(words) for rank, word in enumerate(words)}
        self._wheels = {wheel: index.words_on(wheel) for wheel in sorted(set(map(wheel_of, words)))}
        self._uses: Counter[str] = Counter()
        self._last_use: dict[str, int] = {}
        self._levels: list[Level] = []

    def build(self) -> list[Level]:
        for level in self._language.opening_levels():
            self._add(level)
        while len(self._levels) < rules.LEVEL_COUNT:
            goal = Goal.of(len(self._levels) + 1)
            level = self._best_level(goal)
            if not level:
                print(f"No wheel is left for level {goal.number}: clue more words.", file=sys.stderr)
                break
            self._add(level)
        return self._levels

    def _add(self, level: Level) -> None:
        self._levels.append(level)
        self._wheels.pop(wheel_of(level[0]), None)
        self._uses.update(level)
        self._last_use.update(dict.fromkeys(level, len(self._levels)))

    def _best_level(self, goal: Goal) -> Level | None:
        costs = self._word_costs(goal.number)
        offers = []
        for wheel, words in self._wheels.items():
            if len(wheel) > rules.most_letters(goal.number) or (goal.number == 1 and fold(wheel) != wheel):
                continue
            free = sorted(filter(costs.__contains__, words), key=costs.__getitem__)
            main = next((word for word in free if len(word) == len(wheel)), None)
            if main and len(free) >= rules.fewest_words(goal.number):
                free.remove(main)
                free.insert(0, main)
                offers.append((self._level_cost(free[: goal.words], len(free), goal, costs), free))

        shortlist = []
        for _, free in sorted(offers):
            if level := self._pick_words(free, goal):
                shortlist.append((self._level_cost(level, len(free), goal, costs), level))
                if len(shortlist) == SHORTLIST:
                    break
        return min(shortlist)[1] if shortlist else None

    def _word_costs(self, number: int) -> dict[str, float]:
        """The cost of every word that the rules allow in this level."""
        rarity_cost = along(RARITY_COST_CURVE, number)
        costs = {}
        for word, rarity in self._rarity.items():
            cost = rarity * rarity_cost + (len(word) == SHORTEST_WORD) * COST_OF_SHORTEST_WORD
            if word in self._last_use:
                since = number - self._last_use[word]
                if since <= rules.REST_LEVELS or self._uses[word] >= rules.MOST_USES:
                    continue
                cost += self._uses[word] * COST_PER_USE + COST_OF_RECENT_USE / since
            costs[word] = cost
        return costs

    @staticmethod
    def _level_cost(level: Level, on_offer: int, goal: Goal, costs: dict[str, float]) -> float:
        return (
            sum(map(costs.__getitem__, level)) / len(level)
            + costs[level[0]] * MAIN_WORD_WEIGHT
            + abs(len(level[0]) - goal.letters) * COST_PER_LETTER_OFF_CURVE
            + (goal.words - len(level)) * COST_PER_MISSING_WORD
            + (on_offer - len(level)) * COST_PER_SPARE_WORD
        )

    def _go_together(self, word: str, other: str) -> bool:
        """Whether two words may share a level: unlike enough, and neither clue naming the other."""
        language, clues = self._language, self._clues
        return not (
            rules.clash(language, word, other)
            or rules.gives_away(language, clues[word], other)
            or rules.gives_away(language, clues[other], word)
        )

    def _pick_words(self, free: list[str], goal: Goal) -> Level | None:
        """The main word and as many of the cheapest others as go well together, longest first."""
        main, *others = free
        level = [main]
        for word in others:
            if len(level) < goal.words and all(self._go_together(word, other) for other in level):
                level.append(word)
        while len(level) >= rules.fewest_words(goal.number):
            ordered = [main, *sorted(level[1:], key=lambda word: (-len(word), word))]
            if lays_out_easily(ordered):
                return ordered
            level.pop()
        return None


def main() -> int:
    language = Language.from_command_line(__doc__)
    levels = LevelBuilder(language).build()
    language.write_levels(levels)
    print(f"{language.code}: {len(levels)} levels of {len({word for level in levels for word in level})} words")
    return 0 if len(levels) == rules.LEVEL_COUNT else 1


if __name__ == "__main__":
    sys.exit(main())
