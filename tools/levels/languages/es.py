"""Spanish: the words of Spain and of Latin America are both accepted."""

from pathlib import Path

import hunspell
import sources
from spelling import LONGEST_WORD, fold

DICTIONARIES = Path("/usr/share/hunspell")
LOCALES = ("es_ES", "es_MX", "es_AR")
# A verb form can be shorter than its infinitive: "prohíbo", from "prohibir".
LONGEST_STEM = LONGEST_WORD + 3
# Everyday loan words that the dictionaries lack.
LOAN_WORDS = ("afro", "fan", "fans", "jet", "judo", "ring", "spot", "tarot")

PLURAL_ENDINGS = (("", "S"), ("", "ES"), ("Z", "CES"))


def accepted_words() -> set[str]:
    words = set(LOAN_WORDS)
    for locale in LOCALES:
        dictionary, affixes = DICTIONARIES / f"{locale}.dic", DICTIONARIES / f"{locale}.aff"
        words.update(form.text for form in hunspell.expand(dictionary, affixes, max_stem_length=LONGEST_STEM))
    return {sources.upper(word) for word in words if word.isalpha() and word.islower()}


def common_words() -> list[str]:
    written = [word for word in sources.written_words("es_ES") if word.islower()]
    return sources.rank_by_both(written, sources.spoken_words("es-es"))


def is_plural_of(word: str, other: str) -> bool:
    # The plural may gain or lose the written accent: JOVEN and JÓVENES, RATÓN and RATONES.
    word, other = fold(word), fold(other)
    return any(
        other.endswith(singular) and word == other.removesuffix(singular) + plural
        for singular, plural in PLURAL_ENDINGS
    )
