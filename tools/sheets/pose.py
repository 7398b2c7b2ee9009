"""Poses a baked rig by the rules of docs/assets.md. A matrix is (a, b, c, d, e, f): x' = ax + by + c, y' = dx + ey + f."""

import math
from dataclasses import dataclass

from PIL import ImageColor

from baking.rigs import picture_path

from .easing import ease


def placement(x=0, y=0, degrees=0, scale=(1, 1)):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (cos * scale[0], -sin * scale[1], x, sin * scale[0], cos * scale[1], y)


def apply(m, x, y):
    return (m[0] * x + m[1] * y + m[2], m[3] * x + m[4] * y + m[5])


def multiply(m, *others):
    for n in others:
        x, y = apply(m, n[2], n[5])
        m = (m[0] * n[0] + m[1] * n[3], m[0] * n[1] + m[1] * n[4], x, m[3] * n[0] + m[4] * n[3], m[3] * n[1] + m[4] * n[4], y)
    return m


def invert(m):
    """None if the matrix flattens everything."""
    det = m[0] * m[4] - m[1] * m[3]
    if abs(det) < 1e-6:
        return None
    return multiply((m[4] / det, -m[1] / det, 0, -m[3] / det, m[0] / det, 0), placement(-m[2], -m[5]))


@dataclass
class Piece:
    """A picture as one slot shows it. `color` is red, green, blue and alpha from 0 to 255."""

    picture: str
    matrix: tuple
    color: list
    clip: str


def _rgba(color):
    return ImageColor.getcolor(color, "RGBA")


def _sample(keys, time, count, convert=lambda values: values):
    def values(key):
        return convert(key[1 : 1 + count])

    if time < keys[0][0]:
        return values(keys[0])
    for before, after in zip(keys, keys[1:]):
        if time < after[0]:
            name = after[1 + count] if len(after) > 1 + count else "InOutSine"
            t = ease(name, (time - before[0]) / (after[0] - before[0]))
            return [a + (b - a) * t for a, b in zip(values(before), values(after))]
    return values(keys[-1])


def _keyed(rig, tracks):
    """The value of every keyed property, by (property, bone or slot)."""
    keyed = {}
    for name, time in tracks:
        animation = rig["animations"][name]
        for target, timelines in [*animation.get("bones", {}).items(), *animation.get("slots", {}).items()]:
            for kind, keys in timelines.items():
                if kind == "attachment":
                    keyed.update({(kind, target): key[1] for key in keys if key[0] <= time + 1e-6})
                elif kind == "color":
                    keyed[kind, target] = _sample(keys, time, 1, lambda values: _rgba(values[0]))
                else:
                    keyed[kind, target] = _sample(keys, time, 2 if kind in ("move", "scale") else 1)
    return keyed


def _bone_matrices(rig, keyed):
    """For each bone, the matrix that takes a point from where it is drawn to where the pose puts it."""
    matrices = {}
    for bone in [{"name": "root"}, *rig["bones"]]:
        name, x, y = bone["name"], bone.get("x", 0), bone.get("y", 0)
        dx, dy = keyed.get(("move", name), (0, 0))
        own = placement(x + dx, y + dy, keyed.get(("rotate", name), [0])[0], keyed.get(("scale", name), (1, 1)))
        matrices[name] = multiply(matrices.get(bone.get("parent", "root"), placement()), own, placement(-x, -y))
    return matrices


def pose(rig, skins, tracks):
    """The pieces by slot, back to front, with these skins on and each (animation, time) of `tracks` applied."""
    attachments = {name: None for skin in rig["skins"].values() for name in skin.get("attachments", {})}
    colors = {}
    for name in ["default", *skins]:
        attachments.update(rig["skins"].get(name, {}).get("attachments", {}))
        colors.update(rig["skins"].get(name, {}).get("colors", {}))
    keyed = _keyed(rig, tracks)
    bones = _bone_matrices(rig, keyed)
    pieces = {}
    for slot in rig["slots"]:
        name = slot["name"]
        wanted = keyed.get(("attachment", name), slot.get("attachment"))
        shown = attachments.get(wanted, wanted)
        if shown is None:
            continue
        if isinstance(shown, str):
            shown = {"picture": shown}
        scale = shown.get("scale", 1)
        scale = scale if isinstance(scale, list) else (scale, scale)
        matrix = multiply(bones[slot.get("bone", "root")], placement(shown.get("x", 0), shown.get("y", 0), shown.get("rotate", 0), scale))
        color = list(keyed.get(("color", name)) or _rgba(colors.get(name, slot.get("color", "#ffffff"))))
        color[3] *= keyed.get(("alpha", name), [slot.get("alpha", 1)])[0]
        pieces[name] = Piece(picture_path(rig, shown["picture"]), matrix, color, slot.get("clip"))
    return pieces
