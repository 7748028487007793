"""French, in its traditional spelling. Every tense is accepted, the literary ones too."""

import re
from pathlib import Path

import hunspell
import sources
from spelling import LONGEST_WORD

DICTIONARY = Path("/usr/share/hunspell/fr.dic")
AFFIXES = DICTIONARY.with_suffix(".aff")

# A form can be shorter than its infinitive: APERÇU comes from "apercevoir".
LONGEST_STEM = LONGEST_WORD + 4
# Leaves out names, symbols and ordinals with raised letters; a word has a vowel.
PLAIN_WORD = re.compile("(?=.*[aàâeéèêiîoôuûyœ])[a-zàâæçéèêëîïôœùûüÿ]+")
# Entries that are only a piece of a word, or a known misspelling.
NOT_A_WORD = re.compile(r"po:(pfx|sfx|err)\b")
# The dictionary has these units only under the prefixes ("kilo-", "l'"), which are not expanded.
UNITS = ("AMPÈRE", "GRAMME", "JOULE", "LITRE", "MÈTRE", "OCTET", "VOLT", "WATT")

IRREGULAR_PLURALS = {"AÏEUL": "AÏEUX", "CIEL": "CIEUX", "OEIL": "YEUX", "TOUT": "TOUS"}
PLURAL_ENDINGS = (("", "S"), ("U", "UX"), ("AL", "AUX"), ("AIL", "AUX"))


def accepted_words() -> set[str]:
    forms = hunspell.expand(DICTIONARY, AFFIXES, prefixes=False, max_stem_length=LONGEST_STEM)
    words = {
        sources.upper(form.text)
        for form in forms
        if PLAIN_WORD.fullmatch(form.text) and not NOT_A_WORD.search(form.morphology)
    }
    return words | {unit + ending for unit in UNITS for ending in ("", "S")}


def common_words() -> list[str]:
    written = [word for word in sources.written_words("fr_FR") if word.islower()]
    return sources.rank_by_both(written, sources.spoken_words("fr"))


def is_plural_of(word: str, other: str) -> bool:
    return IRREGULAR_PLURALS.get(other) == word or any(
        other.endswith(singular) and word == other.removesuffix(singular) + plural
        for singular, plural in PLURAL_ENDINGS
    )
