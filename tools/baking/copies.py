"""Copies content and text, after checking that each JSON file parses."""

from pathlib import Path

from . import cache
from .job import parse_json


def bake(job):
    code = cache.key(Path(__file__).with_name("job.py"))

    def copy(source):
        if source.suffix == ".json":
            cache.value(cache.key(code, source), lambda: bool(parse_json(source.read_bytes(), job.place(source))))
        return job.copy(source, source.relative_to(job.assets))

    for folder in ("content", "text"):
        job.prune(folder, job.map(copy, job.sources(folder)))
