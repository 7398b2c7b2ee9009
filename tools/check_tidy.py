#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over src/ and tests/, and fails on any finding.

usage: tools/check_tidy.py [-j JOBS] [FILE...]

It reads the test build's compile database and its precompiled headers, so build/test must be configured and built
first (./run test, or cmake --preset test and cmake --build build/test). The benchmark's own files are checked only
where build/bench has been configured and built too (./run bench). With FILEs, it checks only those .cpp files.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The first build that compiles a file is the one that checks it.
BUILDS = [ROOT / "build" / "test", ROOT / "build" / "bench"]
TIDY = "clang-tidy-16"


def sources(wanted):
    """Maps each file to check to the build whose compile database has it."""
    builds = {}
    for build in reversed(BUILDS):
        database = build / "compile_commands.json"
        if database.is_file():
            for entry in json.loads(database.read_text(encoding="utf-8")):
                builds[pathlib.Path(entry["file"]).resolve()] = build
    if BUILDS[0] not in builds.values():
        sys.exit("build/test is not configured: run cmake -S . --preset test and build it first")
    if wanted:
        files = [pathlib.Path(name).resolve() for name in wanted]
        unknown = [str(path) for path in files if path not in builds]
        if unknown:
            sys.exit("in no compile database of build/: " + " ".join(unknown))
    else:
        folders = [ROOT / "src", ROOT / "tests"]
        files = [path for path in builds if path.suffix == ".cpp" and any(path.is_relative_to(f) for f in folders)]
    return [(path, builds[path]) for path in sorted(files)]


def check(job):
    path, build = job
    done = subprocess.run([TIDY, "-p", str(build), "--quiet", str(path)], capture_output=True, text=True, check=False)
    # clang-tidy counts the warnings it hid on stderr; its findings, and errors that stopped it, go to stdout.
    report = done.stdout.strip()
    if done.returncode != 0 and not report:
        report = done.stderr.strip() or f"{path}: {TIDY} exited with {done.returncode}"
    return path, report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="files checked at once")
    parser.add_argument("files", nargs="*", help=".cpp files to check (all of src/ and tests/ if none)")
    options = parser.parse_args()
    files = sources(options.files)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for number, (path, report) in enumerate(pool.map(check, files), 1):
            if report:
                failed += 1
                print(report, flush=True)
            print(f"[{number}/{len(files)}] {path.relative_to(ROOT)}", file=sys.stderr, flush=True)
    print(f"{len(files)} files checked, {failed} with findings", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
