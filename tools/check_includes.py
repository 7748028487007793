#!/usr/bin/env python3
"""Checks that the headers of src/ include only downwards, and that no two of them include each other.

Usage: tools/check_includes.py [SRC]

A folder depends on those before it in LAYERS (docs/architecture.md). A header may still include one
from a later folder if that one is a record header: what it pulls in, at any depth, is other record
headers and the record machinery alone, so the later subsystem's code stays out. Other source files
may include anything, but nothing in platform/ knows the game. Prints one line for each fault and
exits with 1 if there is any.
"""

import re
import sys
from functools import cache
from pathlib import Path

LAYERS = ["platform/engine", "platform/ui", "platform/media", "platform/services",
          "platform/desktop", "foundation", "ui", "DovrinLocalization", "game", "meta", "menus",
          "Ads", "services", "screens", "app"]
RECORD_MACHINERY = {"platform/engine/Record.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer(header):
    for rank, folder in enumerate(LAYERS):
        if header.startswith(folder + "/"):
            return rank
    raise SystemExit(f"{header}: in no folder of the layers; add its folder to LAYERS")


def read_includes(src, pattern):
    """Each file, and the headers of ours that it names."""
    files = {}
    for path in sorted(src.rglob(pattern)):
        named = INCLUDE.findall(path.read_text(encoding="utf-8"))
        files[path.relative_to(src).as_posix()] = [h for h in named if (src / h).is_file()]
    return files


def find_cycle(headers):
    """One chain of includes that comes back to where it began, or None."""
    state = {}  # 1 while on the chain, 2 when done
    chain = []

    def visit(header):
        state[header] = 1
        chain.append(header)
        for included in headers.get(header, []):
            if state.get(included) == 1:
                return chain[chain.index(included):] + [included]
            if included not in state and (cycle := visit(included)):
                return cycle
        chain.pop()
        state[header] = 2
        return None

    for header in headers:
        if header not in state and (cycle := visit(header)):
            return cycle
    return None


def main():
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "src")
    headers = read_includes(src, "*.h")
    faults = [f"{file}: includes {other}, and platform/ knows nothing of the game"
              for file, included in (headers | read_includes(src, "*.cpp")).items()
              if file.startswith("platform/")
              for other in included if not other.startswith("platform/")]

    if cycle := find_cycle(headers):
        print("an include cycle: " + " -> ".join(cycle))
        return 1

    @cache
    def pulls_in(header):
        return set(headers[header]).union(*(pulls_in(h) for h in headers[header]))

    machinery = RECORD_MACHINERY.union(*(pulls_in(h) for h in RECORD_MACHINERY))

    def is_record(header):
        return all(h in machinery or not h.startswith("platform/") for h in pulls_in(header)) and all(
            h in machinery or is_record(h) for h in headers[header])

    for header, included in headers.items():
        for other in included:
            if layer(other) > layer(header) and not is_record(other):
                faults.append(f"{header}: includes {other}, from a later folder, which is more "
                              "than records")
    print("\n".join(faults) if faults else f"{len(headers)} headers: no upward include, no cycle")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
