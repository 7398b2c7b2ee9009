"""Bakes rigs/: repeats the skins and animations that have "each", and checks every name, key and picture."""

import json
import re
from pathlib import Path

from . import cache, pictures, svg
from .job import BakeError, parse_json

ORDER = 1  # Needs the index of pictures.

CURVES = ("Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce")
EASES = {"Linear", "Step"} | {way + curve for way in ("In", "Out", "InOut") for curve in CURVES}
COLOR = re.compile(r"#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")


def picture_path(rig, name):
    return name[1:] if name.startswith("/") else f"{rig['art']}/{name}"


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _is_text(value):
    return isinstance(value, str)


def _is_color(value):
    return _is_text(value) and bool(COLOR.fullmatch(value))


def _is_attachment(value):
    return value is None or _is_text(value)


def _is_scale(value):
    return _is_number(value) or (isinstance(value, list) and len(value) == 2 and all(map(_is_number, value)))


def _is_list(value):
    return isinstance(value, list)


def _is_object(value):
    return isinstance(value, dict)


EXPECTED = {
    _is_number: "a number",
    _is_text: "a text",
    _is_color: 'a colour such as "#ffa3c2"',
    _is_attachment: "a name or null",
    _is_scale: "a number or [x, y]",
    _is_list: "a list",
    _is_object: "an object",
}
RIG = dict(art=_is_text, mix=_is_number, bones=_is_list, slots=_is_list, skins=_is_object, animations=_is_object,
           tables=_is_object)
BONE = dict(name=_is_text, parent=_is_text, x=_is_number, y=_is_number)
SLOT = dict(name=_is_text, bone=_is_text, attachment=_is_attachment, color=_is_color, alpha=_is_number, clip=_is_text)
SKIN = dict(attachments=_is_object, colors=_is_object)
ATTACHMENT = dict(picture=_is_text, x=_is_number, y=_is_number, rotate=_is_number, scale=_is_scale)
ANIMATION = dict(length=_is_number, bones=_is_object, slots=_is_object, events=_is_list)
BONE_KEYS = dict(rotate=[_is_number], move=[_is_number] * 2, scale=[_is_number] * 2)
SLOT_KEYS = dict(attachment=[_is_attachment], alpha=[_is_number], color=[_is_color])


def _fill(value, row, place):
    """Replaces fields in all names and texts. A text that is one field and no more takes that field's type."""
    if _is_object(value):
        return {svg.fill(name, row, place): _fill(item, row, place) for name, item in value.items()}
    if _is_list(value):
        return [_fill(item, row, place) for item in value]
    if not _is_text(value):
        return value
    whole = svg.FIELD.fullmatch(value)
    return row[whole[1]] if whole and whole[1] in row else svg.fill(value, row, place)


class _Checker:
    """Expands one rig in place and collects the pictures that it needs, each with the first place that does."""

    def __init__(self, rig, file):
        self.rig = rig
        self.file = file
        self.pictures = {}
        self.bones = {"root"}
        self.slots = set()
        self.skinned = set()

    def fail(self, place, message):
        raise BakeError(f"{self.file}: {place}", message)

    def expect(self, value, test, place):
        if not test(value):
            self.fail(place, f"expected {EXPECTED[test]}, not {json.dumps(value)[:60]}")

    def expect_known(self, name, known, what, place):
        if name not in known:
            self.fail(place, f'unknown {what} "{name}"')

    def expect_fields(self, value, fields, place, required=()):
        self.expect(value, _is_object, place)
        for name, item in value.items():
            self.expect_known(name, fields, "field", place)
            self.expect(item, fields[name], f"{place}.{name}")
        for name in required:
            if name not in value:
                self.fail(place, f'"{name}" is missing')

    def declare(self, name, names, place):
        if name in names:
            self.fail(place, f'"{name}" is declared twice')
        names.add(name)

    def need_picture(self, name, place):
        if not name.startswith("/") and "art" not in self.rig:
            self.fail(place, f'the rig has no "art" folder in which to find "{name}"')
        self.pictures.setdefault(picture_path(self.rig, name), place)

    def need_attachment(self, name, place):
        if name is not None and name not in self.skinned:
            self.need_picture(name, place)

    def expand(self, section, tables):
        expanded = {}
        names = set()
        for pattern, body in self.rig.get(section, {}).items():
            place = f"{section}.{pattern}"
            self.expect(body, _is_object, place)
            rows = [{}]
            if "each" in body:
                rows = []
                for table in str(body.pop("each")).split(" "):
                    self.expect_known(table, tables, "table", place)
                    if not svg.is_table(tables[table]):
                        self.fail(f"tables.{table}", "expected a list of objects")
                    rows += tables[table]
            for row in rows:
                ((name, filled),) = _fill({pattern: body}, row, f"{self.file}: {place}").items()
                self.declare(name, names, place)
                expanded[name] = filled
        self.rig[section] = expanded

    def check(self):
        for index, bone in enumerate(self.rig.setdefault("bones", [])):
            place = f"bones[{index}]"
            self.expect_fields(bone, BONE, place, ["name"])
            self.expect_known(bone.get("parent", "root"), self.bones, "parent (parents come first)", place)
            self.declare(bone["name"], self.bones, place)
        for index, slot in enumerate(self.rig.setdefault("slots", [])):
            self.expect_fields(slot, SLOT, f"slots[{index}]", ["name"])
            self.declare(slot["name"], self.slots, f"slots[{index}]")
        for name, skin in self.rig["skins"].items():
            self.check_skin(skin, f"skins.{name}")
        for slot in self.rig["slots"]:
            place = f"slots.{slot['name']}"
            self.expect_known(slot.get("bone", "root"), self.bones, "bone", place)
            self.expect_known(slot.get("clip", slot["name"]), self.slots, "slot to clip by", place)
            self.need_attachment(slot.get("attachment"), place)
        for name, animation in self.rig["animations"].items():
            self.check_animation(animation, f"animations.{name}")

    def check_skin(self, skin, place):
        self.expect_fields(skin, SKIN, place)
        for name, attachment in skin.get("attachments", {}).items():
            where = f"{place}.attachments.{name}"
            self.skinned.add(name)
            if _is_text(attachment):
                self.need_picture(attachment, where)
            elif attachment is not None:
                self.expect_fields(attachment, ATTACHMENT, where)
                self.need_picture(attachment.setdefault("picture", name), where)
        for slot, color in skin.get("colors", {}).items():
            self.expect_known(slot, self.slots, "slot", f"{place}.colors")
            self.expect(color, _is_color, f"{place}.colors.{slot}")

    def check_animation(self, animation, place):
        self.expect_fields(animation, ANIMATION, place)
        times = self.check_keys(animation.get("events", []), [_is_text], f"{place}.events")
        for section, known, properties in (("bones", self.bones, BONE_KEYS), ("slots", self.slots, SLOT_KEYS)):
            for target, timelines in animation.get(section, {}).items():
                where = f"{place}.{section}.{target}"
                self.expect_known(target, known, section[:-1], f"{place}.{section}")
                self.expect_fields(timelines, dict.fromkeys(properties, _is_list), where)
                for name, keys in timelines.items():
                    if not keys:
                        self.fail(f"{where}.{name}", "has no keys")
                    times += self.check_keys(keys, properties[name], f"{where}.{name}")
                for key in timelines.get("attachment", []):
                    self.need_attachment(key[1], f"{where}.attachment")
        animation.setdefault("length", max(times, default=0))

    def check_keys(self, keys, values, place):
        """Returns the times of the keys."""
        times = []
        for index, key in enumerate(keys):
            where = f"{place}[{index}]"
            if not _is_list(key) or len(key) - len(values) not in (1, 2):
                self.fail(where, f"expected a time, {len(values)} value(s) and perhaps an ease")
            for value, test in zip(key, [_is_number, *values, _is_text]):
                self.expect(value, test, where)
            for ease in key[1 + len(values) :]:
                self.expect_known(ease, EASES, "ease", where)
            if key[0] < (times[-1] if times else 0):
                self.fail(where, "times must not go backward")
            times.append(key[0])
        return times


def _expand(job, source):
    place = job.place(source)
    rig = parse_json(source.read_bytes(), place)
    checker = _Checker(rig, place)
    checker.expect_fields(rig, RIG, "rig")
    shared = [svg.load(job, path) for path in svg.shared_files(job, Path(rig.get("art", "")))]
    tables = {**svg.tables_of(shared), **rig.pop("tables", {})}
    checker.expand("skins", tables)
    checker.expand("animations", tables)
    checker.check()
    return {"text": json.dumps(rig, separators=(",", ":")), "pictures": checker.pictures}


def bake(job):
    known = pictures.read_index(job.out)
    shared = job.sources("art", svg.DEFS_FILE)
    inputs = cache.key(Path(__file__), Path(svg.__file__), [job.place(path) for path in shared], *shared)

    def install(source):
        baked = cache.value(cache.key(inputs, source), lambda: _expand(job, source))
        missing = [(name, place) for name, place in baked["pictures"].items() if name not in known]
        for name, place in missing[:5]:
            job.report(BakeError(f"{job.place(source)}: {place}", f'unknown picture "{name}"'))
        return job.write(source.relative_to(job.assets), baked["text"].encode())

    job.prune("rigs", job.map(install, job.sources("rigs", "*.json")))
