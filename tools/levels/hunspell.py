"""Expands a Hunspell dictionary into every word form that it accepts.

Covers what the Spanish and French dictionaries use: prefixes, suffixes, their cross product,
continuation classes, NEEDAFFIX and FORBIDDENWORD. Compounding is not supported.
"""

import re
from collections import defaultdict
from collections.abc import Iterator
from pathlib import Path
from typing import NamedTuple


class Form(NamedTuple):
    text: str
    stem: str
    flags: tuple[str, ...]  # The affix classes applied to the stem, innermost first.
    morphology: str  # The fields of the entry and of its affixes, such as "po:nom is:pl".


class _Affix(NamedTuple):
    flag: str
    is_prefix: bool
    combines: bool
    strip: str
    add: str
    condition: re.Pattern
    continuation: list[str]
    morphology: str

    def apply(self, form: Form) -> Form | None:
        if not self.condition.search(form.text):
            return None
        if self.is_prefix:
            if not form.text.startswith(self.strip):
                return None
            text = self.add + form.text.removeprefix(self.strip)
        else:
            if not form.text.endswith(self.strip):
                return None
            text = form.text.removesuffix(self.strip) + self.add
        morphology = f"{form.morphology} {self.morphology}".strip()
        return Form(text, form.stem, (*form.flags, self.flag), morphology)


class _AffixFile:
    def __init__(self, path: Path, prefixes: bool):
        self._options: dict[str, str] = {}
        self._classes: dict[str, list[_Affix]] = defaultdict(list)
        combines: dict[tuple[str, str], bool] = {}
        for line in path.read_text(encoding="utf-8").splitlines():
            match line.split():
                case ["PFX", *_] if not prefixes:
                    pass
                case ["PFX" | "SFX" as kind, flag, cross, *_] if (kind, flag) not in combines:
                    combines[kind, flag] = cross == "Y"
                case ["PFX" | "SFX" as kind, flag, strip, add, condition, *morphology]:
                    add, _, continuation = add.partition("/")
                    condition = condition.replace("-", r"\-")
                    affix = _Affix(
                        flag=flag,
                        is_prefix=kind == "PFX",
                        combines=combines[kind, flag],
                        strip="" if strip == "0" else strip,
                        add="" if add == "0" else add,
                        condition=re.compile(f"^{condition}" if kind == "PFX" else f"{condition}$"),
                        continuation=self.split_flags(continuation),
                        morphology=" ".join(morphology),
                    )
                    self._classes[flag].append(affix)
                case [option, value]:
                    self._options[option] = value

    def split_flags(self, text: str) -> list[str]:
        match self._options.get("FLAG"):
            case "long":
                return [text[i : i + 2] for i in range(0, len(text), 2)]
            case "num":
                return text.split(",") if text else []
            case _:
                return list(text)

    def forms(self, entry: Form, flags: list[str]) -> Iterator[Form]:
        if self._options.get("FORBIDDENWORD") in flags:
            return
        for form, form_flags, combines in self._suffixed(entry, flags):
            if self._stands_alone(form_flags):
                yield form
            prefix_flags = dict.fromkeys(form_flags + (flags if combines else []))
            for prefix in self._affixes(prefix_flags, is_prefix=True):
                if form is not entry and not prefix.combines:
                    continue
                if (prefixed := prefix.apply(form)) is None:
                    continue
                if self._stands_alone(prefix.continuation):
                    yield prefixed
                if form is entry:
                    yield from self._continued(prefixed, prefix)

    def _suffixed(self, entry: Form, flags: list[str]) -> Iterator[tuple[Form, list[str], bool]]:
        """The entry with none, one or two suffixes: form, its flags, whether it takes prefixes."""
        yield entry, flags, True
        for suffix in self._affixes(flags, is_prefix=False):
            if form := suffix.apply(entry):
                yield form, suffix.continuation, suffix.combines
                for outer in self._continued(form, suffix):
                    yield outer, [], suffix.combines

    def _continued(self, form: Form, inner: _Affix) -> Iterator[Form]:
        for suffix in self._affixes(inner.continuation, is_prefix=False):
            if self._stands_alone(suffix.continuation) and (outer := suffix.apply(form)):
                yield outer

    def _affixes(self, flags, is_prefix: bool) -> Iterator[_Affix]:
        for flag in flags:
            yield from (a for a in self._classes.get(flag, ()) if a.is_prefix == is_prefix)

    def _stands_alone(self, flags: list[str]) -> bool:
        return self._options.get("NEEDAFFIX") not in flags


def expand(dic_path, aff_path, *, prefixes: bool = True, max_stem_length: int = 99) -> Iterator[Form]:
    """Yields every form of every entry, in the dictionary's own case; a text may come repeatedly.

    Leaving out the prefixes or the long stems saves time when only short words are wanted.
    """
    affixes = _AffixFile(Path(aff_path), prefixes)
    _count, *lines = Path(dic_path).read_text(encoding="utf-8").splitlines()
    for line in filter(str.strip, lines):
        head, *morphology = line.split()
        if morphology and ":" not in morphology[0]:
            continue  # A phrase of several words.
        stem, _, flags = head.partition("/")
        if len(stem) <= max_stem_length:
            entry = Form(stem, stem, (), " ".join(morphology))
            yield from affixes.forms(entry, affixes.split_flags(flags))
