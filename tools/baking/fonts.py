"""Copies the game's two fonts from the system."""

from pathlib import Path

from .job import BakeError

SYSTEM_FONTS = Path("/usr/share/fonts")
MAIN = "fonts/main.otf"
FONTS = {
    MAIN: ("Mplus1-ExtraBold.otf", "fonts-mplus"),
    "fonts/fallback.ttf": ("DejaVuSans-Bold.ttf", "fonts-dejavu-core"),
}


def bake(job):
    for name, (file, package) in FONTS.items():
        if (job.out / name).is_file():
            continue
        source = next(SYSTEM_FONTS.rglob(file), None)
        if source is None:
            raise BakeError(file, f"not found below {SYSTEM_FONTS}; install {package}")
        job.copy(source, name)
