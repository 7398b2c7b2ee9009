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
CODE = [Path(__file__).with_name(name) for name in ("pictures.py", "svg.py", "atlas.py")]
# In texels. A group of pictures smaller than this joins another.
SMALLEST_GROUP = 1 << 19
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


def _groups(job, sizes):
    """The name of the group of textures for each picture that screens.json lists.

    Pictures that the same screens draw form a group. A group too small to fill a good part of a texture joins the
    group whose screens are most like its own, so that no screen needs many textures.
    """
    path = job.assets / "art" / SCREENS
    if not path.is_file():
        return {}
    screens = parse_json(path.read_text(), job.place(path))
    if not isinstance(screens, dict) or not all(isinstance(names, list) for names in screens.values()):
        raise BakeError(job.place(path), 'expected {"screen": ["picture", ...]}')
    drawings = sizes()
    drawn_on = {}
    for screen, names in screens.items():
        for name in names:
            if name in drawings:
                drawn_on.setdefault(name, set()).add(screen)
    members = {}
    for name, on in drawn_on.items():
        members.setdefault(frozenset(on), []).append(name)
    area = {on: sum(drawings[name] for name in names) for on, names in members.items()}
    large = [on for on in members if area[on] >= SMALLEST_GROUP] or list(members)

    def likeness(on, other):
        return (len(on & other) / len(on | other), area[other])

    names = {}
    for on, pictures in members.items():
        into = on if on in large else max(large, key=lambda other: likeness(on, other))
        for name in pictures:
            named = len(into) <= NAMED_SCREENS
            names[name] = "+".join(sorted(into)) if named else f"{len(into)}-screens-{cache.key(sorted(into))[:6]}"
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

    def sizes():
        """Each picture's texels in the light copy, which most screens draw, before trimming. A folder with a fault is
        left out; its own bake reports it."""
        found = {}
        for files in folders.values():
            try:
                drawings = _drawings_of(job, files)
            except BakeError:
                continue
            for name, drawing in drawings.items():
                width, height = svg.pixels(drawing.box, drawing.light_density)
                found[name] = width * height
        return found

    entry = cache.key(code, art, screens.read_bytes() if screens.is_file() else b"")
    groups = dict(cache.value(entry, lambda: sorted(_groups(job, sizes).items())))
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
