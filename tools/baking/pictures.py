"""Bakes art/ into atlas/*.png and the index pictures.json, and a light copy into atlas/light/*.png and
pictures-light.json.

The index maps each texture's file to its "size" in pixels, whether it is a "tile", and its "pictures". A picture has
its "pixels" in the texture and its "box" in units (both left, top, width, height), and may have "slice" borders and
be "opaque". The light copy has the same pictures with the same boxes in fewer pixels, for screens that show few pixels
a unit: its index gives those "pixels_per_unit" and its "textures", as the main index does.

Pictures share textures with those of their folder, except where art/screens.json lists them: it names the pictures
that each screen draws, and the pictures of a screen share textures with each other, whatever their folder, so that the
screen needs few textures and loads little that it does not show. `./run bench` writes such a list.
"""

import json
from pathlib import Path

from . import cache, svg
from .job import BakeError, parse_json

INDEX = "pictures.json"
LIGHT_INDEX = "pictures-light.json"
SCREENS = "screens.json"
STACKS = "stacks.json"
CODE = [Path(__file__).with_name(name) for name in ("pictures.py", "svg.py", "atlas.py")]
# In texels: what drawing a screen from one texture fewer is worth, against the texels it loads but does not draw.
TEXTURE_WORTH = 1 << 22
# In texels: the most pictures that one group gathers, well within a texture so that it rarely spills onto another.
GROUP_CAPACITY = 6 << 20
# Joining groups may make a screen load this part more than it draws, or up to LIGHT_LOAD texels if that is more:
# what a frame refers to, and so the memory, grows with it.
SPARE = 0.1
LIGHT_LOAD = 12_000_000
# A group of pictures that more screens draw is named by their number.
NAMED_SCREENS = 3


def read_index(out):
    """Every baked picture by name, each with the file of its "texture"."""
    textures = json.loads((out / INDEX).read_bytes())
    return {
        name: {**picture, "texture": file}
        for file, texture in textures.items()
        for name, picture in texture["pictures"].items()
    }


def _describe(picture, x, y):
    entry = {"pixels": [x, y, *picture.image.size], "box": [round(value, 3) for value in picture.box]}
    if any(picture.drawing.slice):
        entry["slice"] = picture.drawing.slice
    if picture.image.getchannel("A").getextrema()[0] == 255:
        entry["opaque"] = True
    return entry


def _stacks(job):
    """The folders of each stack in stacks.json, {"stack": ["folder", ...]}: things drawn part over part. A faulty file
    is reported, and the pictures are grouped as if there were none."""
    path = job.assets / "art" / STACKS
    if not path.is_file():
        return []
    try:
        stacks = parse_json(path.read_text(), job.place(path))
        if not isinstance(stacks, dict) or not all(
            isinstance(folders, list) and all(isinstance(folder, str) and folder for folder in folders)
            for folders in stacks.values()
        ):
            raise BakeError(job.place(path), 'expected {"stack": ["folder", ...]}')
    except BakeError as error:
        job.report(error)
        return []
    return [folders for _, folders in sorted(stacks.items())]


def _groups(job, sizes, stacks):
    """The name of the group of textures for each picture that screens.json lists.

    The pictures of one folder that the same screens draw start as a group. Then, again and again, the two groups whose
    joining helps most become one, as long as the joined group fits one texture: each screen that draws from both needs
    one texture fewer, which is worth TEXTURE_WORTH texels, and each screen that draws from only one loads the other's
    texels for nothing, which no screen may do beyond SPARE of what it draws or LIGHT_LOAD in all. Groups of one folder
    join first. So the parts of a character or a popup, drawn on slightly different screens, end up together, while a
    screen loads little that it does not show.

    Before all that, the groups of one stack of stacks.json join while that helps and they fit one texture, whatever
    the screens then load: a stack is drawn part over part, so each texture of it that a screen draws costs a draw call
    for every thing of it on the screen.
    """
    path = job.assets / "art" / SCREENS
    if not path.is_file():
        return {}
    screens = parse_json(path.read_text(), job.place(path))
    if not isinstance(screens, dict) or not all(isinstance(names, list) for names in screens.values()):
        raise BakeError(job.place(path), 'expected {"screen": ["picture", ...]}')
    drawings = sizes({name for names in screens.values() for name in names})
    drawn_on = {}
    for screen, names in screens.items():
        for name in names:
            if name in drawings:
                drawn_on.setdefault(name, set()).add(screen)
    members = {}
    for name, on in drawn_on.items():
        members.setdefault((name.rpartition("/")[0], frozenset(on)), []).append(name)
    # Each group: its pictures, the screens that draw any of them, and the texels it takes of a shared texture.
    groups = {}
    for number, (folder, on) in enumerate(sorted(members, key=lambda unit: (unit[0], sorted(unit[1])))):
        pictures = sorted(members[folder, on])
        area = sum(drawings[name] for name in pictures)
        groups[number] = {"pictures": pictures, "on": on, "area": area, "folders": frozenset([folder])}
    def stack_of(group):
        """The stack that holds every folder of the group, if any."""
        return next(
            (
                number
                for number, folders in enumerate(stacks)
                if all(any(f == folder or f.startswith(f"{folder}/") for folder in folders) for f in group["folders"])
            ),
            None,
        )

    loads = {screen: sum(group["area"] for group in groups.values() if screen in group["on"]) for screen in screens}

    def gain(one, other):
        if not one["area"] or not other["area"] or one["area"] + other["area"] > GROUP_CAPACITY:
            return None
        unseen = len(one["on"] - other["on"]) * other["area"] + len(other["on"] - one["on"]) * one["area"]
        return len(one["on"] & other["on"]) * TEXTURE_WORTH - unseen

    def fits(one, other):
        return all(loads[screen] + other["area"] <= limits[screen] for screen in one["on"] - other["on"]) and all(
            loads[screen] + one["area"] <= limits[screen] for screen in other["on"] - one["on"]
        )

    def join(within):
        """Joins groups while that helps: of one "stack", of the same "folder" only, or of "any"."""

        def allowed(one, other):
            if within == "stack":
                return stack_of(one) is not None and stack_of(one) == stack_of(other)
            return within == "any" or one["folders"] == other["folders"]

        def weigh(i):
            for j in groups:
                found = gain(groups[i], groups[j]) if j != i and allowed(groups[i], groups[j]) else None
                if found is not None and found > 0:
                    gains[min(i, j), max(i, j)] = found

        gains = {}
        for i in groups:
            weigh(i)
        while True:
            ranked = sorted(gains, key=lambda pair: (-gains[pair], pair))
            pair = next(
                (pair for pair in ranked if within == "stack" or fits(groups[pair[0]], groups[pair[1]])), None
            )
            if pair is None:
                return
            one, other = groups[pair[0]], groups.pop(pair[1])
            for screen in one["on"] - other["on"]:
                loads[screen] += other["area"]
            for screen in other["on"] - one["on"]:
                loads[screen] += one["area"]
            groups[pair[0]] = {
                "pictures": one["pictures"] + other["pictures"],
                "on": one["on"] | other["on"],
                "area": one["area"] + other["area"],
                "folders": one["folders"] | other["folders"],
            }
            gains = {key: value for key, value in gains.items() if pair[0] not in key and pair[1] not in key}
            weigh(pair[0])

    join("stack")
    # What a stack makes a screen load comes on top of its allowance.
    limits = {screen: max(load + load * SPARE, LIGHT_LOAD) for screen, load in loads.items()}
    # The parts of one thing first, so that they find room together.
    join("folder")
    join("any")

    names, taken = {}, set()
    for group in groups.values():
        on = sorted(group["on"])
        name = "+".join(on) if len(on) <= NAMED_SCREENS else f"{len(on)}-screens-{cache.key(on)[:6]}"
        if name in taken:
            name += f"-{cache.key(sorted(group['pictures']))[:6]}"
        taken.add(name)
        names.update((picture, name) for picture in group["pictures"])
    return names


def _bake_drawings(job, drawings, place):
    """The textures of some pictures by cache key, in both copies: {"sharp": [...], "light": [...]}."""
    from . import atlas  # Importing the imaging library takes longer than a bake with nothing to do.

    rendered = job.map(atlas.render, drawings)
    light = job.map(atlas.render_light, rendered) if len(rendered) == len(drawings) else []
    if len(light) < len(drawings):
        raise BakeError(place, "not every picture could be rendered")

    def textures(pictures):
        packed = []
        for image, placed in atlas.pack(pictures):
            described = {picture.drawing.name: _describe(picture, x, y) for picture, x, y in placed}
            packed.append([atlas.store(image), {"size": image.size, "tile": placed[0][0].drawing.tile, "pictures": described}])
        return packed

    return {"sharp": textures(rendered), "light": textures(light)}


def _drawings_of(job, files):
    drawings = {}
    for drawing in (drawing for path in files for drawing in svg.drawings(job, path)):
        if drawings.setdefault(drawing.name, drawing) is not drawing:
            raise BakeError(drawing.place, f"has the same name as {drawings[drawing.name].place}")
    return drawings


def bake(job):
    code = cache.key(*CODE)
    folders = {}
    for path in job.sources("art", "*.svg"):
        if path.name != svg.DEFS_FILE:
            folders.setdefault(path.parent.relative_to(job.assets / "art"), []).append(path)

    def key_of(folder):
        files = folders[folder]
        return cache.key(str(folder), [path.name for path in files], *svg.shared_files(job, folder), *files)

    screens = job.assets / "art" / SCREENS
    art = [key_of(folder) for folder in sorted(folders)]

    def sizes(listed):
        """The texels that each listed picture takes of a shared texture in the light copy, which most screens draw,
        once trimmed, or 0 for one with a texture of its own. A folder or picture with a fault is left out; its own
        bake reports it."""
        from . import atlas

        found = {}
        for files in folders.values():
            try:
                found.update((name, drawing) for name, drawing in _drawings_of(job, files).items() if name in listed)
            except BakeError:
                continue

        def size(drawing):
            try:
                picture = atlas.render_light(atlas.render(drawing))
            except BakeError:
                return drawing.name, None
            return drawing.name, 0 if picture.stands_alone else picture.cell[0] * picture.cell[1]

        return {name: area for name, area in job.map(size, found.values()) if area is not None}

    stacks = _stacks(job)
    entry = cache.key(code, art, screens.read_bytes() if screens.is_file() else b"", stacks)
    groups = dict(cache.value(entry, lambda: sorted(_groups(job, sizes, stacks).items())))
    listed = sorted(groups.items())

    def install(unit, make):
        """Copies the textures of a folder or a group, named after it, into place, for each copy."""
        installed = {"sharp": {}, "light": {}}
        for copy, textures in cache.value(unit[1], lambda: make() or {"sharp": [], "light": []}).items():
            for number, (image, texture) in enumerate(textures):
                name = f"atlas/{unit[0]}.{number}.png" if copy == "sharp" else f"atlas/light/{unit[0]}.{number}.png"
                job.copy(cache.path(image, ".png"), name)
                installed[copy][name] = texture
        return installed

    def install_folder(folder):
        def make():
            drawings = _drawings_of(job, folders[folder])
            kept = [drawing for name, drawing in drawings.items() if name not in groups]
            return _bake_drawings(job, kept, job.place(folders[folder][0].parent)) if kept else None

        return install((".".join(folder.parts), cache.key(code, key_of(folder), listed)), make)

    # The pictures of the groups come from every folder, so each group is baked again when any art changes.
    all_art = cache.key(code, art, listed)

    def install_group(group):
        def make():
            drawings = {}
            for folder, files in folders.items():
                if any(name.startswith(f"{folder.as_posix()}/") and groups[name] == group for name in groups):
                    drawings.update(_drawings_of(job, files))
            kept = [drawing for name, drawing in drawings.items() if groups.get(name) == group]
            return _bake_drawings(job, kept, job.place(job.assets / "art" / SCREENS)) if kept else None

        return install((f"screen.{group}", cache.key(all_art, group)), make)

    units = [lambda folder=folder: install_folder(folder) for folder in folders]
    units += [lambda group=group: install_group(group) for group in sorted(set(groups.values()))]
    installed = job.map(lambda unit: unit(), units)
    index = {name: texture for copies in installed for name, texture in copies["sharp"].items()}
    light = {name: texture for copies in installed for name, texture in copies["light"].items()}
    job.write_json(INDEX, index)
    job.write_json(LIGHT_INDEX, {"pixels_per_unit": svg.LIGHT_PIXELS, "textures": light})
    job.prune("atlas", (job.out / name for name in [*index, *light]))
