"""Draws baked pictures, posed rigs and labelled grids."""

import functools
import math

from PIL import Image, ImageChops, ImageDraw, ImageFont

from baking import fonts, pictures

from .pose import apply, invert, multiply, placement

GAP = 8
LABEL_HEIGHT = 20
INK = "#5b3442"


class Painter:
    def __init__(self, baked, background):
        self.baked = baked
        self.background = background
        self.index = pictures.read_index(baked)
        self.font = ImageFont.truetype(str(baked / fonts.MAIN), 13)

    @functools.cache
    def _texture(self, file):
        return Image.open(self.baked / file).convert("RGBA")

    @functools.cache
    def picture(self, name, scale):
        """A picture at `scale` pixels a unit."""
        entry = self.index[name]
        x, y, width, height = entry["pixels"]
        size = [max(1, round(side * scale)) for side in entry["box"][2:]]
        return self._texture(entry["texture"]).crop((x, y, x + width, y + height)).resize(size, Image.LANCZOS)

    def bounds(self, poses):
        """Left, top, right and bottom of all that the poses show, and of the origin."""
        points = [(-10, -10), (10, 10)]
        for piece in (piece for pieces in poses for piece in pieces.values()):
            if piece.color[3] > 0 and not piece.clip:
                x, y, width, height = self.index[piece.picture]["box"]
                points += [apply(piece.matrix, x + i * width, y + j * height) for i in (0, 1) for j in (0, 1)]
        xs, ys = zip(*points)
        return min(xs), min(ys), max(xs), max(ys)

    def _layer(self, piece, view, size):
        image = self.picture(piece.picture, min(1.5, view[0] * 1.5))
        x, y, width, height = self.index[piece.picture]["box"]
        back = invert(multiply(view, piece.matrix, placement(x, y, 0, (width / image.width, height / image.height))))
        return image.transform(size, Image.AFFINE, back, Image.BILINEAR) if back else Image.new("RGBA", size)

    def frame(self, pieces, bounds, scale):
        """One pose, with a small cross on the origin."""
        left, top, right, bottom = bounds
        size = (math.ceil((right - left) * scale), math.ceil((bottom - top) * scale))
        view = placement(-left * scale, -top * scale, 0, (scale, scale))
        frame = Image.new("RGBA", size, self.background)
        for piece in pieces.values():
            if piece.color[3] <= 0 or (piece.clip and piece.clip not in pieces):
                continue
            tint = Image.new("RGBA", size, tuple(min(255, max(0, round(channel))) for channel in piece.color))
            layer = ImageChops.multiply(self._layer(piece, view, size), tint)
            if piece.clip:
                inside = self._layer(pieces[piece.clip], view, size).getchannel("A")
                layer.putalpha(ImageChops.multiply(layer.getchannel("A"), inside))
            frame.alpha_composite(layer)
        x, y = apply(view, 0, 0)
        ImageDraw.Draw(frame).line([(x - 3, y), (x + 3, y), (x, y), (x, y - 3), (x, y + 3)], "#0060ff")
        return frame

    def sheet(self, rows, max_width):
        """Lays out rows of (label, image); a row that is too long goes on in the next line."""
        placed, y = [], GAP
        for row in rows:
            x, line_height = GAP, 0
            for label, image in row:
                width = max(image.width, math.ceil(self.font.getlength(label)))
                if x > GAP and x + width + GAP > max_width:
                    x, y, line_height = GAP, y + line_height, 0
                placed.append((label, image, x, y, x + width))
                x += width + GAP
                line_height = max(line_height, LABEL_HEIGHT + image.height + GAP)
            y += line_height
        sheet = Image.new("RGBA", (max(cell[4] for cell in placed) + GAP, y), "white")
        pen = ImageDraw.Draw(sheet)
        for label, image, x, y, _ in placed:
            pen.text((x, y), label, INK, self.font)
            sheet.paste(self.background, (x, y + LABEL_HEIGHT, x + image.width, y + LABEL_HEIGHT + image.height))
            sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
        return sheet.convert("RGB")
