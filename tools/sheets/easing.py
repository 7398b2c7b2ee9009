"""The eases of rig keys."""

import math


def _bounce_out(t):
    for end, middle, floor in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if t * 2.75 < end:
            return 7.5625 * (t - middle / 2.75) ** 2 + floor


EASE_IN = {
    "Sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "Quad": lambda t: t**2,
    "Cubic": lambda t: t**3,
    "Quart": lambda t: t**4,
    "Quint": lambda t: t**5,
    "Expo": lambda t: 2 ** (10 * t - 10) if t > 0 else 0,
    "Circ": lambda t: 1 - math.sqrt(1 - t * t),
    "Back": lambda t: t * t * (2.70158 * t - 1.70158),
    "Elastic": lambda t: -(2 ** (10 * t - 10)) * math.sin((10 * t - 10.75) * math.tau / 3) if t > 0 else 0,
    "Bounce": lambda t: 1 - _bounce_out(1 - t),
}


def ease(name, t):
    if name == "Linear":
        return t
    if name == "Step":
        return math.floor(t)
    if name.startswith("InOut"):
        curve = EASE_IN[name.removeprefix("InOut")]
        return curve(2 * t) / 2 if t < 0.5 else 1 - curve(2 - 2 * t) / 2
    if name.startswith("Out"):
        return 1 - EASE_IN[name.removeprefix("Out")](1 - t)
    return EASE_IN[name.removeprefix("In")](t)
