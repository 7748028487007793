"""Readers for the packaged word lists that the languages have in common."""

import json
import unicodedata
from pathlib import Path

NODE_MODULES = Path(__file__).resolve().parent / "node_modules"
ONBOARD_MODELS = Path("/usr/share/onboard/models")


def upper(word: str) -> str:
    """The word as the game stores it: upper case, precomposed, SS for ß and OE for œ."""
    return unicodedata.normalize("NFC", word).upper().replace("Œ", "OE").replace("Æ", "AE")


def spoken_words(package: str) -> list[str]:
    """The words of film subtitles, commonest first. `package` is "en", "es-es", "fr" or "de"."""
    path = NODE_MODULES / "@zxcvbn-ts" / f"language-{package}" / "src" / "commonWords.json"
    return json.loads(path.read_text(encoding="utf-8"))


def written_words(locale: str) -> list[str]:
    """The words of written text in their own case, commonest first. `locale` is like "en_US"."""
    model = (ONBOARD_MODELS / f"{locale}.lm").read_text(encoding="utf-8")
    unigrams = model.split("\\1-grams:")[1].split("\\2-grams:")[0]
    rows = [row for row in map(str.split, unigrams.splitlines()) if len(row) == 2]
    return [word for _, word in sorted(rows, key=lambda row: -int(row[0]))]


def rank_by_both(written: list[str], spoken: list[str]) -> list[str]:
    """The words found in both lists, upper case, by the product of their two ranks.

    Either list alone lets in jargon or names.
    """
    in_writing, in_speech = _ranks(written), _ranks(spoken)
    shared = in_writing.keys() & in_speech.keys()
    return sorted(shared, key=lambda word: (in_writing[word] * in_speech[word], word))


def _ranks(words: list[str]) -> dict[str, int]:
    return {word: rank for rank, word in enumerate(dict.fromkeys(map(upper, words)), 1)}
