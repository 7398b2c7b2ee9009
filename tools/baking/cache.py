"""Results of slow work, kept under a hash of everything that went into them and shared by all checkouts.

An entry never changes and appears in one rename, so any number of bakes may use the cache at once. It is safe to
delete it between bakes.
"""

import hashlib
import json
import os
import threading
from contextlib import contextmanager
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "scoopstream" / "bake"


def key(*inputs):
    """A hash of the inputs: the contents of each Path, bytes as they are, and anything else as JSON."""
    digest = hashlib.sha256()
    for item in inputs:
        if isinstance(item, Path):
            item = item.read_bytes()
        elif not isinstance(item, bytes):
            item = json.dumps(item).encode()
        digest.update(b"%d:" % len(item))
        digest.update(item)
    return digest.hexdigest()[:32]


@contextmanager
def replacing(target):
    """Gives a temporary path with the target's suffix, which becomes the target if the block succeeds."""
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f".{os.getpid()}-{threading.get_ident()}-{target.name}")
    try:
        yield temporary
        temporary.replace(target)
    finally:
        temporary.unlink(missing_ok=True)


def path(entry, suffix):
    """Where an entry is kept, whether or not it has been made."""
    return FOLDER / entry[:2] / (entry + suffix)


def file(entry, suffix, make):
    """The path of a cached file. If it is missing, `make(path)` is called to write it."""
    target = path(entry, suffix)
    if not target.exists():
        with replacing(target) as temporary:
            make(temporary)
    return target


def value(entry, make):
    """A cached JSON value. If it is missing, `make()` is called to return it."""
    return json.loads(file(entry, ".json", lambda target: target.write_text(json.dumps(make()))).read_bytes())
