"""Bakes art/ into atlas/*.png and the index pictures.json.

The index maps each texture's file to its "size" in pixels, whether it is a "tile", and its "pictures". A picture has
its "pixels" in the texture and its "box" in units (both left, top, width, height), and may have "slice" borders and
be "opaque".
"""

import json
from pathlib import Path

from . import cache, svg
from .job import BakeError

INDEX = "pictures.json"
CODE = [Path(__file__).with_name(name) for name in ("pictures.py", "svg.py", "atlas.py")]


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


def _bake_folder(job, files):
    """The textures of one folder by cache key."""
    from . import atlas  # Importing the imaging library takes longer than a bake with nothing to do.

    drawings = {}
    for drawing in (drawing for path in files for drawing in svg.drawings(job, path)):
        if drawings.setdefault(drawing.name, drawing) is not drawing:
            raise BakeError(drawing.place, f"has the same name as {drawings[drawing.name].place}")
    rendered = job.map(atlas.render, drawings.values())
    if len(rendered) < len(drawings):
        raise BakeError(job.place(files[0].parent), "not every picture could be rendered")
    textures = []
    for image, placed in atlas.pack(rendered):
        pictures = {picture.drawing.name: _describe(picture, x, y) for picture, x, y in placed}
        textures.append([atlas.store(image), {"size": image.size, "tile": placed[0][0].drawing.tile, "pictures": pictures}])
    return textures


def bake(job):
    code = cache.key(*CODE)
    folders = {}
    for path in job.sources("art", "*.svg"):
        if path.name != svg.DEFS_FILE:
            folders.setdefault(path.parent.relative_to(job.assets / "art"), []).append(path)

    def install(folder):
        files = folders[folder]
        entry = cache.key(code, str(folder), [path.name for path in files], *svg.shared_files(job, folder), *files)
        installed = {}
        for number, (image, texture) in enumerate(cache.value(entry, lambda: _bake_folder(job, files))):
            name = f"atlas/{'.'.join((*folder.parts, str(number)))}.png"
            job.copy(cache.path(image, ".png"), name)
            installed[name] = texture
        return installed

    index = {name: texture for installed in job.map(install, folders) for name, texture in installed.items()}
    job.write_json(INDEX, index)
    job.prune("atlas", (job.out / name for name in index))
