#!/usr/bin/env python3
"""Rewrites a language's words.tsv from the source packages, keeping every clue.

The clued words come first, commonest first, which is how build_levels.py tells easy from hard.
The bonus words follow: all that can be traced on a clued word's wheel, whichever become levels.
"""

from language import Language
from spelling import WheelIndex, wheel_of


def main() -> None:
    language = Language.from_command_line(__doc__)
    clues = language.read_clues()
    accepted = language.accepted_words() - language.blocked_words()
    if unknown := sorted(clues.keys() - accepted):
        print("Clued, but not an accepted word:", *unknown)

    ranks = {word: rank for rank, word in enumerate(dict.fromkeys(language.common_words()))}
    clued = sorted(clues, key=lambda word: (ranks.get(word, len(ranks)), word))
    index = WheelIndex(accepted - clues.keys())
    bonus = sorted({word for wheel in set(map(wheel_of, clues)) for word in index.words_on(wheel)})
    language.write_words([(word, clues.get(word, "")) for word in clued + bonus])
    print(f"{language.code}: {len(clued)} clued words, {len(bonus)} bonus words")


if __name__ == "__main__":
    main()
