"""What every step is given: the two folders, parallel work, careful writing and the list of errors."""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from . import cache


class BakeError(Exception):
    """A fault in a source. The message starts with the file and the place in it."""

    def __init__(self, place, message):
        super().__init__(f"{place}: {message}")


def parse_json(text, place):
    def refuse_repeats(pairs):
        found = dict(pairs)
        if len(found) < len(pairs):
            names = [name for name, _ in pairs]
            raise BakeError(place, f'"{max(names, key=names.count)}" is given twice in one object')
        return found

    try:
        return json.loads(text, object_pairs_hook=refuse_repeats)
    except json.JSONDecodeError as error:
        raise BakeError(f"{place}:{error.lineno}:{error.colno}", error.msg) from None
    except UnicodeDecodeError:
        raise BakeError(place, "is not UTF-8") from None


def run_tool(place, command, stdin=None):
    """Runs a program and returns its output; its failure is an error at `place`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(place, f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(place, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Job:
    """One bake of the folder `assets` into the folder `out`."""

    def __init__(self, assets, out):
        self.assets = assets
        self.out = out
        self.errors = []

    def sources(self, folder, pattern="*"):
        """The files at any depth below assets/<folder>, sorted, without hidden ones."""
        found = (self.assets / folder).rglob(pattern)
        return sorted(path for path in found if path.is_file() and not path.name.startswith("."))

    def place(self, source):
        """How errors name a source file."""
        return str(source.relative_to(self.assets.parent))

    def report(self, error):
        """Makes the bake fail in the end, but lets it go on, so that one run shows every fault."""
        self.errors.append(str(error))

    def map(self, work, items):
        """Calls `work` for each item in parallel. An item that raises a BakeError is reported and has no result."""
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            futures = [pool.submit(work, item) for item in items]
        results = []
        for future in futures:
            try:
                results.append(future.result())
            except BakeError as error:
                self.report(error)
        return results

    def write(self, name, data):
        """Writes out/<name> unless it already holds these bytes. Returns its path."""
        target = self.out / name
        if not target.is_file() or target.read_bytes() != data:
            with cache.replacing(target) as temporary:
                temporary.write_bytes(data)
        return target

    def write_json(self, name, value):
        return self.write(name, json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode())

    def copy(self, source, name):
        """Copies a file to out/<name> unless that is a copy of it already. Returns its path."""
        target = self.out / name
        stat = source.stat()
        if not target.is_file() or (target.stat().st_size, target.stat().st_mtime_ns) != (stat.st_size, stat.st_mtime_ns):
            with cache.replacing(target) as temporary:
                temporary.write_bytes(source.read_bytes())
                os.utime(temporary, ns=(stat.st_atime_ns, stat.st_mtime_ns))
        return target

    def prune(self, folder, kept):
        """Removes all below out/<folder> but the paths in `kept`, so that nothing outlives its source."""
        kept = set(kept)
        for path in sorted((self.out / folder).rglob("*"), reverse=True):
            if not path.is_dir():
                if path not in kept:
                    path.unlink()
            elif not any(path.iterdir()):
                path.rmdir()
