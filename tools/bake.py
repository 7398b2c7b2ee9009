#!/usr/bin/python3
"""Bakes the sources under assets/ into the files that the game reads. See docs/assets.md."""

import argparse
import sys
from pathlib import Path

import baking


def main():
    steps = baking.find_steps()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=baking.DEFAULT_ASSETS, metavar="DIR", help="default: assets")
    parser.add_argument("--out", type=Path, default=baking.DEFAULT_OUT, metavar="DIR", help="default: build/assets")
    parser.add_argument("--only", nargs="+", choices=steps, metavar="STEP", help="of: " + ", ".join(steps))
    options = parser.parse_args()
    return 0 if baking.run(options.assets, options.out, options.only) else 1


if __name__ == "__main__":
    sys.exit(main())
