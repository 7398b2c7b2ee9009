#!/usr/bin/env python3
"""Fails if a file of src/ includes a folder that stands above its own."""

import pathlib
import re
import sys

# Lowest first.
CORE = ["foundation", "data", "content", "services", "shell"]
FOLDERS = ["engine", "platform", "sdk", *CORE, "icecream", "live", "shop", "modes", "home", "app"]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def may_include(source, folder):
    own = source.parts[0]
    if own not in FOLDERS or folder not in FOLDERS:
        return False
    # The game's core links as one, so its .cpp files may reach any of its headers.
    if source.suffix == ".cpp" and own in CORE and folder in CORE:
        return True
    return FOLDERS.index(folder) <= FOLDERS.index(own)


def faults(root):
    for path in sorted(root.rglob("*.[ch]pp")):
        source = path.relative_to(root)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and not may_include(source, match[1].split("/")[0]):
                yield f'src/{source}:{number}: {source.parts[0]}/ may not include "{match[1]}"'


if __name__ == "__main__":
    sys.exit("\n".join(faults(pathlib.Path(__file__).resolve().parent.parent / "src")) or None)
