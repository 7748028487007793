"""English: American and British spellings are both accepted; the grids use American ones."""

from pathlib import Path

import sources
from spelling import fold

SCOWL = Path("/usr/share/dict/scowl")
SPELLINGS = ("english", "american", "british", "variant_1", "british_variant_1")
LARGEST_SIZE = 70

IRREGULAR_PLURALS = {
    "CHILD": "CHILDREN", "DIE": "DICE", "FOOT": "FEET", "GOOSE": "GEESE", "LOUSE": "LICE",
    "MOUSE": "MICE", "OX": "OXEN", "PENNY": "PENCE", "TOOTH": "TEETH",
}
PLURAL_ENDINGS = (("", "S"), ("", "ES"), ("Y", "IES"), ("F", "VES"), ("FE", "VES"), ("MAN", "MEN"))


def accepted_words() -> set[str]:
    words = set()
    for spelling in SPELLINGS:
        for path in SCOWL.glob(f"{spelling}-words.*"):
            if int(path.suffix[1:]) <= LARGEST_SIZE:
                words.update(path.read_text(encoding="utf-8").split())
    if not words:
        raise FileNotFoundError(f"no word lists in {SCOWL}: install scowl")
    # English writes its loan words without their accents as readily as with them.
    return {fold(word.upper()) for word in words if word.isalpha() and word.islower()}


def common_words() -> list[str]:
    written = [word for word in sources.written_words("en_US") if word.islower()]
    return sources.rank_by_both(written, sources.spoken_words("en"))


def is_plural_of(word: str, other: str) -> bool:
    return IRREGULAR_PLURALS.get(other) == word or any(
        other.endswith(singular) and word == other.removesuffix(singular) + plural
        for singular, plural in PLURAL_ENDINGS
    )
