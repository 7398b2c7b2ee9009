"""Renders pictures and packs them into textures."""

import io
from dataclasses import dataclass

from PIL import Image

from . import cache
from .job import run_tool

MAX_SIDE = 2048
# Pictures that are drawn together stay in one texture, which may be this tall.
MAX_PAGE_HEIGHT = 4096
MAX_SHARED_AREA = 600_000
# Cells start on multiples of this and repeat the picture's edge this far, so that neither filtering nor the two
# reduced copies that the renderer makes of a texture mix neighbours.
GUTTER = 4


@dataclass
class Rendered:
    drawing: object
    image: Image.Image
    box: list

    @property
    def cell(self):
        return tuple(-(-side // GUTTER) * GUTTER + 2 * GUTTER for side in self.image.size)

    @property
    def stands_alone(self):
        return self.drawing.tile or max(self.cell) > MAX_SIDE or self.cell[0] * self.cell[1] > MAX_SHARED_AREA


def render(drawing):
    document = drawing.document.encode()

    def convert(target):
        target.write_bytes(run_tool(drawing.place, ["rsvg-convert"], document))

    image = Image.open(cache.file(cache.key(document), ".png", convert)).convert("RGBA")
    return _trimmed(drawing, image) if drawing.trim else Rendered(drawing, image, drawing.box)


def render_light(sharp):
    """The light copy of a rendered picture: the same box, in fewer pixels."""
    return render(sharp.drawing.lighter(sharp.box))


def _trimmed(drawing, image):
    """Keeps a clear pixel around what is drawn, so that the edge stays smooth when the picture turns."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    left, top, right, bottom = max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)
    x, y, width, height = drawing.box
    across, down = width / image.width, height / image.height
    box = [x + left * across, y + top * down, (right - left) * across, (bottom - top) * down]
    return Rendered(drawing, image.crop((left, top, right, bottom)), box)


def _fill_page(pictures, width):
    """Puts each picture as high as it goes on a skyline. Returns the height used, the placed ones and the rest."""
    skyline = [0] * (width // GUTTER)
    placed, rest = [], []
    for picture in pictures:
        columns, height = picture.cell[0] // GUTTER, picture.cell[1]
        starts = [i for i in range(len(skyline) - columns + 1) if i == 0 or skyline[i] != skyline[i - 1]]
        y, column = min(((max(skyline[i : i + columns]), i) for i in starts), default=(MAX_PAGE_HEIGHT, 0))
        if y + height > MAX_PAGE_HEIGHT:
            rest.append(picture)
        else:
            skyline[column : column + columns] = [y + height] * columns
            placed.append((picture, column * GUTTER + GUTTER, y + GUTTER))
    return max(skyline), placed, rest


def _paste_with_gutter(page, picture, x, y):
    width, height = picture.image.size
    left, top = x - GUTTER, y - GUTTER
    right, bottom = left + picture.cell[0], top + picture.cell[1]
    page.paste(picture.image, (x, y))
    for edge, gutter in (
        ((x, y, x + 1, y + height), (left, y, x, y + height)),
        ((x + width - 1, y, x + width, y + height), (x + width, y, right, y + height)),
        ((left, y, right, y + 1), (left, top, right, y)),
        ((left, y + height - 1, right, y + height), (left, y + height, right, bottom)),
    ):
        size = (gutter[2] - gutter[0], gutter[3] - gutter[1])
        page.paste(page.crop(edge).resize(size, Image.NEAREST), gutter)


def pack(pictures):
    """Yields each texture with its list of (picture, x, y)."""
    for picture in pictures:
        if picture.stands_alone:
            yield picture.image, [(picture, 0, 0)]
    rest = sorted((p for p in pictures if not p.stands_alone), key=lambda p: (-p.cell[1], -p.cell[0], p.drawing.name))
    while rest:
        tries = [(width, *_fill_page(rest, width)) for width in (256, 512, 768, 1024, 1536, MAX_SIDE)]
        width, height, placed, rest = min(tries, key=lambda page: (len(page[3]), page[0] * page[1]))
        page = Image.new("RGBA", (width, height))
        for picture, x, y in placed:
            _paste_with_gutter(page, picture, x, y)
        yield page, placed


def store(image):
    """Puts a texture in the cache and returns its key."""
    encoded = io.BytesIO()
    image.save(encoded, "PNG", compress_level=2)
    entry = cache.key(encoded.getvalue())
    cache.file(entry, ".png", lambda target: target.write_bytes(encoded.getvalue()))
    return entry
