"""Bakes sound/: tunes in ABC notation to seamless loops, and effect recipes to clips."""

import math
import re
import tempfile
from array import array
from pathlib import Path

from . import cache, synth
from .job import BakeError, run_tool

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
MUSIC_RATE = 44100
MUSIC_LEVEL = -23  # RMS in decibels, well below the effects.


def _encode(place, samples, rate, channels, target, *effects):
    run_tool(place, ["sox", "-t", "f32", "-r", rate, "-c", channels, "-", "-C", "4", target, *effects], samples)


def _tune_seconds(place, text):
    """A tune is one voice without repeat signs, so its bar lines give its length."""
    meter, tempo = re.search(r"^M:(\d+)/4", text, re.M), re.search(r"^Q:1/4=(\d+)", text, re.M)
    if not meter or not tempo:
        raise BakeError(place, "needs a meter and a tempo in quarter notes")
    return text.count("|") * int(meter[1]) * 60 / int(tempo[1])


def _bake_tune(place, source, target):
    length = 2 * round(_tune_seconds(place, source.read_text()) * MUSIC_RATE)
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        said = run_tool(place, ["abc2midi", source, "-o", midi]).decode()
        for complaint in re.findall(r"^(?:Error|Warning).*", said, re.M):
            raise BakeError(place, complaint)
        run_tool(place, ["fluidsynth", "-niq", "-r", MUSIC_RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi])
        played = array("f", raw.read_bytes())
    # What still rings at the end belongs to the beginning of the next round.
    samples = played[:length] + array("f", bytes(4 * max(0, length - len(played))))
    for i, sample in enumerate(played[length:]):
        samples[i] += sample
    level = 10 * math.log10(sum(x * x for x in samples[::7]) / len(samples[::7]))
    _encode(place, samples.tobytes(), MUSIC_RATE, 2, target, "gain", f"{MUSIC_LEVEL - level:.2f}")


def _read_effects(place, source):
    """Gives each effect's name, settings and layers."""
    effects = []
    for number, line in enumerate(source.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if not line[0].isspace() and all("=" in word for word in words[1:]):
            effects.append((words[0], dict(word.split("=") for word in words[1:]), []))
        elif line[0].isspace() and effects:
            effects[-1][2].append((number, words))
        else:
            raise BakeError(f"{place}:{number}", "expected an effect's name and settings, or an indented layer")
    return effects


def bake(job):
    tools = cache.key(Path(__file__), Path(synth.__file__))

    def install(name, inputs, make):
        return job.copy(cache.file(cache.key(tools, inputs), ".ogg", make), f"Sound/{name}.ogg")

    def tune(source):
        return install(source.stem, source, lambda target: _bake_tune(job.place(source), source, target))

    def effect(item):
        place, (name, settings, layers) = item

        def make(target):
            try:
                _encode(place, synth.render(name, settings, layers), synth.RATE, 1, target)
            except (ValueError, ZeroDivisionError) as error:
                raise BakeError(f"{place}: {name}", error) from None

        return install(name, [name, settings, [words for _, words in layers]], make)

    places = {job.place(source): source for source in job.sources("sound", "*.txt")}
    effects = [(place, found) for place, source in places.items() for found in _read_effects(place, source)]
    job.prune("Sound", job.map(tune, job.sources("sound", "*.abc")) + job.map(effect, effects))
