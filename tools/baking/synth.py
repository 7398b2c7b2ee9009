"""A small synthesiser for the effect recipes of assets/sound/effects/ (see docs/assets.md)."""

import math
import random
from array import array

RATE = 32000
TAU = 2 * math.pi
LOUDEST_PEAK = 10 ** (-2 / 20)
LOOP_OVERLAP = 0.25

WAVES = {
    "sine": lambda phase: math.sin(TAU * phase),
    "triangle": lambda phase: 4 * abs((phase + 0.75) % 1 - 0.5) - 1,
    "reed": lambda phase: sum(math.sin(TAU * phase * k) / k for k in range(1, 7)) * 0.6,
}
# Frequency ratio, gain and how much faster than the fundamental it dies away.
TIMBRES = {
    "chime": [(1, 1, 1), (2, 0.3, 1.6), (3, 0.12, 2.4), (5.4, 0.06, 4)],
    "wood": [(1, 1, 1), (3.9, 0.25, 3), (9.2, 0.05, 6)],
    "metal": [(1, 1, 1), (2.32, 0.6, 1.3), (3.76, 0.4, 1.8), (5.11, 0.25, 2.5)],
}
# The three formants of a light voice.
VOWELS = dict(a=(950, 1500, 3100), e=(620, 2350, 3200), i=(370, 2850, 3600), o=(560, 980, 3000), u=(400, 850, 2900),
              m=(300, 1150, 2600))


def along(points, t):
    """The value at t, from 0 to 1, of a line through evenly spaced points."""
    place = t * (len(points) - 1)
    index = min(int(place), len(points) - 2)
    return points[0] if index < 0 else points[index] + (points[index + 1] - points[index]) * (place - index)


def pitch_of(note):
    semitone = "C.D.EF.G.A.B".index(note[0]) + note.count("#") + 12 * (int(note[-1]) - 4) - 9
    return 440 * 2 ** (semitone / 12)


def band_pass(samples, centres, q):
    low = band = 0.0
    result = []
    for i, sample in enumerate(samples):
        if i % 32 == 0:
            g = math.tan(math.pi * along(centres, i / len(samples)) / RATE)
            scale = 1 / (1 + g * (g + 1 / q))
        middle = scale * (band + g * (sample - low))
        band = 2 * middle - band
        low += 2 * g * middle
        result.append(middle)
    return result


def add(target, samples, start, gain=1):
    target.extend([0.0] * (start + len(samples) - len(target)))
    for i, sample in enumerate(samples, start):
        target[i] += sample * gain


def shaped(samples, decay, envelope=(1,)):
    """Applies a decay and an envelope, and softens both ends so that they do not click."""
    count = len(samples)
    rise, fall = min(0.002 * RATE, count / 8), min(0.012 * RATE, count / 4)
    return [sample * math.exp(-decay * i / count) * along(envelope, i / count) * min(1, i / rise, (count - i) / fall)
            for i, sample in enumerate(samples)]


class Layer:
    """One line of a recipe. Each kind of sound is the method of that name."""

    KINDS = ("tone", "bell", "noise", "grains", "bubbles", "voice")

    def __init__(self, settings, chance):
        self.settings = settings
        self.chance = chance
        self.read = set()

    def text(self, name, default=None):
        self.read.add(name)
        if default is None and name not in self.settings:
            raise ValueError(f'"{name}" is missing')
        return self.settings.get(name, default)

    def curve(self, name, default=None):
        return [float(point) for point in self.text(name, default).split(">")]

    def number(self, name, default=None):
        return float(self.text(name, default))

    def phases(self, count):
        pitches, vibrato, speed = self.curve("hz"), self.number("vibrato", "0"), self.number("speed", "6")
        phase = 0
        for i in range(count):
            phase += along(pitches, i / count) * (1 + vibrato * math.sin(TAU * speed * i / RATE)) / RATE
            yield phase

    def hiss(self, count):
        return [self.chance.random() * 2 - 1 for _ in range(count)]

    def scatter(self, count, make):
        """Many tiny sounds at random moments, around a pitch that may move."""
        pitches, spread, size = self.curve("hz"), self.number("spread", "0.7"), self.number("size")
        samples = [0.0] * count
        for _ in range(max(1, round(self.number("rate") * count / RATE))):
            t = self.chance.random()
            pitch = min(along(pitches, t) * 2 ** self.chance.uniform(-spread, spread), RATE * 0.4)
            length = round(size * RATE * self.chance.uniform(0.6, 1.4))
            add(samples, make(pitch, length), round(t * max(count - length, 0)), self.chance.uniform(0.45, 1) ** 2)
        return samples

    def tone(self, count):
        return list(map(WAVES[self.text("wave", "sine")], self.phases(count)))

    def bell(self, count):
        partials, step = TIMBRES[self.text("timbre", "chime")], self.number("step", "0")
        samples = []
        for index, note in enumerate(self.text("notes").split(",")):
            turn = TAU * pitch_of(note) / RATE
            audible = [partial for partial in partials if turn * partial[0] < 2.6]
            strike = [sum(gain * math.sin(turn * ratio * i) * math.exp(-5 * fade * i / count) for ratio, gain, fade in audible)
                      for i in range(count)]
            add(samples, shaped(strike, 0), round(index * step * RATE))
        return samples

    def noise(self, count):
        centres, q = self.curve("hz"), self.number("q", "1")
        return band_pass(band_pass(self.hiss(count), centres, q), centres, q)

    def grains(self, count):
        q = self.number("q", "2")
        return self.scatter(count, lambda pitch, length: shaped(band_pass(self.hiss(length), [pitch], q), 5))

    def bubbles(self, count):
        def bubble(pitch, length):
            return shaped([math.sin(TAU * pitch * i / RATE * (1 + 0.35 * i / length)) for i in range(length)], 4)

        return self.scatter(count, bubble)

    def voice(self, count):
        vowels = [VOWELS[name] for name in self.text("vowel").split(">")]
        breath = self.number("breath", "0.06")
        source = [WAVES["reed"](phase) + 0.25 * WAVES["reed"](3 * phase) + breath * hiss
                  for phase, hiss in zip(self.phases(count), self.hiss(count))]
        samples = []
        for formant, gain in enumerate((1, 0.6, 0.2)):
            add(samples, band_pass(source, [vowel[formant] for vowel in vowels], 5), 0, gain)
        return samples

    def render(self, kind, seconds):
        samples = getattr(self, kind)(round(seconds * RATE))
        peak = max(map(abs, samples)) or 1
        depth, speed = self.number("flutter", "0"), self.number("speed", "6")
        samples = [sample / peak * (1 - depth * math.sin(math.pi * speed * i / RATE) ** 2) for i, sample in enumerate(samples)]
        return shaped(samples, self.number("decay", "0"), self.curve("env", "1"))


def mix_layer(samples, words, chance):
    kind, start, seconds = words[0], float(words[1]), float(words[2])
    if kind not in Layer.KINDS:
        raise ValueError(f'unknown kind "{kind}"')
    layer = Layer(dict(word.split("=") for word in words[3:]), chance)
    gain, every, fade = layer.number("gain", "1"), layer.number("every", "0"), layer.number("fade", "1")
    for turn in range(int(layer.number("repeat", "1"))):
        add(samples, layer.render(kind, seconds), round((start + turn * every) * RATE), gain * fade**turn)
    for name in layer.settings.keys() - layer.read:
        raise ValueError(f'a {kind} has no "{name}"')


def looped(samples, seconds):
    """Fades what lies past the loop's end into its beginning."""
    count, overlap = round(seconds * RATE), round(LOOP_OVERLAP * RATE)
    samples = samples + [0.0] * (count + overlap)
    for i in range(overlap):
        angle = math.pi / 2 * i / overlap
        samples[i] = samples[i] * math.sin(angle) + samples[count + i] * math.cos(angle)
    return samples[:count]


def levelled(samples, decibels):
    """Brings the loudest tenth of a second to that level, rounding off the peaks that would clip."""
    window = RATE // 10
    loudest = max(sum(x * x for x in samples[i : i + window]) for i in range(0, len(samples), window // 4))
    gain = 10 ** (decibels / 20) / math.sqrt(loudest / window)
    return array("f", (LOUDEST_PEAK * math.tanh(sample * gain / LOUDEST_PEAK) for sample in samples))


def render(name, settings, layers):
    """The samples of an effect as 32-bit floats. Each layer is its line number and its words."""
    samples = []
    chance = random.Random(name)
    for number, words in layers:
        try:
            mix_layer(samples, words, chance)
        except (ValueError, KeyError, IndexError) as error:
            raise ValueError(f"line {number}: {error}") from None
    if "loop" in settings:
        samples = looped(samples, float(settings["loop"]))
    return levelled(samples, float(settings.get("level", -17))).tobytes()
