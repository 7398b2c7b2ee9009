"""The steps of baking.

Every module of this package that has a function `bake(job)` is a step. Steps run one after another, ordered by their
`ORDER` (0 if absent) and then by name, and spread their own work over the cores with `job.map`.
"""

import fcntl
import importlib
import sys
from pathlib import Path

from .job import BakeError, Job

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_ASSETS = ROOT / "assets"
DEFAULT_OUT = ROOT / "build" / "assets"


def find_steps():
    """The step modules by name, in the order in which they run."""
    names = sorted(path.stem for path in Path(__file__).parent.glob("[!_]*.py"))
    modules = [(name, importlib.import_module(f"{__name__}.{name}")) for name in names]
    steps = [(name, module) for name, module in modules if hasattr(module, "bake")]
    return dict(sorted(steps, key=lambda step: getattr(step[1], "ORDER", 0)))


def run(assets, out, only=None):
    """Bakes all that can be baked and prints what cannot. Returns whether there was no error."""
    job = Job(assets.resolve(), out.resolve())
    job.out.mkdir(parents=True, exist_ok=True)
    with open(job.out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for name, step in find_steps().items():
            if only is None or name in only:
                try:
                    step.bake(job)
                except BakeError as error:
                    job.report(error)
    for error in sorted(set(job.errors)):
        print(f"error: {error}", file=sys.stderr)
    return not job.errors
