"""Splits an SVG source into pictures, each a document of its own that holds only the definitions that it uses."""

import dataclasses
import functools
import re
import xml.etree.ElementTree as xml
from collections import ChainMap
from dataclasses import dataclass
from xml.sax.saxutils import escape, quoteattr

from .job import BakeError, parse_json

DEFS_FILE = "_defs.svg"
DEFAULT_DENSITY = 1.5
MAX_PIXELS = 4096
# The light copy of the pictures is for screens that show at most this many pixels a unit. A picture keeps this share
# of its own density there, but no less than those pixels a unit, unless it had fewer.
LIGHT_PIXELS = 0.9
LIGHT_SHARE = 0.6
ROOT = re.compile(r"^<svg [^>]*>")
FIELD = re.compile(r"\{(\w+)\}")
REFERENCE = re.compile(r"""href="#([^"]+)"|url\(\s*(?:'|&quot;)?#([^)'&\s]+)""")
OWN_ID = re.compile(r'\sid="([^"]+)"')
NOT_INHERITED = {"id", "viewBox", "width", "height", "x", "y", "version", "preserveAspectRatio", "overflow"}
OPTIONS = {"data-slice", "data-trim", "data-density", "data-tile", "data-each"}


@dataclass
class Drawing:
    """One picture, ready to be rendered. `box` is left, top, width and height in units."""

    name: str
    place: str
    document: str
    box: list
    slice: list
    trim: bool
    tile: bool
    density: float

    @property
    def light_density(self):
        return min(self.density, max(LIGHT_PIXELS, LIGHT_SHARE * self.density))

    def lighter(self, box):
        """The part `box` of the picture, in units, for the light copy."""
        document = ROOT.sub(_root(box, self.light_density), self.document, count=1)
        return dataclasses.replace(self, document=document, box=list(box), trim=False, density=self.light_density)


def pixels(box, density):
    """The width and height in pixels of a box in units."""
    return [max(1, round(side * density)) for side in box[2:]]


def _root(box, density):
    width, height = pixels(box, density)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" preserveAspectRatio="none" '
        f'viewBox="{" ".join(map(str, box))}">'
    )


class Source:
    """A parsed file: its root and what it offers to pictures (definitions by id, styles and tables)."""

    def __init__(self, path, place):
        try:
            self.root = xml.parse(path).getroot()
        except xml.ParseError as error:
            raise BakeError("{}:{}:{}".format(place, *error.position), str(error).split(":")[0]) from None
        for element in self.root.iter():
            element.tag = _local(element.tag)
            element.attrib = {_local(name): value for name, value in element.attrib.items()}
        self.symbols = self.root.findall("symbol")
        self.style = "".join(element.text or "" for element in self.root.iter("style"))
        self.tables = {}
        for element in self.root.iter("metadata"):
            self.tables.update(_parse_tables(element.text or "", f"{place}: <metadata>"))
        pictures = set(self.symbols) | {self.root}
        self.definitions = {e.get("id"): e for e in self.root.iter() if e.get("id") and e not in pictures}
        for defs in self.root.findall("defs"):
            self.definitions.update({e.get("id"): e for e in defs.iter() if e.get("id")})


def _local(name):
    return name.rpartition("}")[2]


def _parse_tables(text, place):
    tables = parse_json(text, place)
    if not isinstance(tables, dict) or not all(is_table(rows) for rows in tables.values()):
        raise BakeError(place, 'expected {"table": [{"field": value}, ...]}')
    return tables


def is_table(rows):
    return isinstance(rows, list) and all(isinstance(row, dict) for row in rows)


@functools.cache
def load(job, path):
    return Source(path, job.place(path))


def shared_files(job, folder):
    """The _defs.svg files that a folder below art/ sees, the outermost first."""
    art = job.assets / "art"
    candidates = [art / parent / DEFS_FILE for parent in (folder, *folder.parents)]
    return [path for path in reversed(candidates) if path.is_file()]


def tables_of(sources):
    return {name: rows for source in sources for name, rows in source.tables.items()}


def fill(text, row, place=None):
    """Replaces each {field}. One that the row lacks is an error at `place`, or is left alone if there is no place."""

    def replace(match):
        if match[1] in row:
            return str(row[match[1]])
        if place is None:
            return match[0]
        raise BakeError(place, f"no table row gives the field {match[0]}")

    return FIELD.sub(replace, text)


@functools.cache
def _markup(element):
    return xml.tostring(element, encoding="unicode").strip()


def _inherited(element):
    kept = {n: v for n, v in element.attrib.items() if n not in NOT_INHERITED and not n.startswith("data-")}
    return "".join(f" {name}={quoteattr(value)}" for name, value in kept.items())


def _numbers(text, count, place, what):
    try:
        numbers = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count:
        raise BakeError(place, f'{what} must be {count} number(s), not "{text}"')
    return numbers


class _Splitter:
    def __init__(self, job, path):
        self.place = job.place(path)
        self.folder = path.parent.relative_to(job.assets / "art")
        self.source = load(job, path)
        self.sources = [load(job, shared) for shared in shared_files(job, self.folder)] + [self.source]
        self.definitions = ChainMap(*(source.definitions for source in reversed(self.sources)))
        self.style = escape("".join(source.style for source in self.sources))
        root = self.source.root
        named = [(symbol, symbol.get("id")) for symbol in self.source.symbols] or [(root, path.stem)]
        self.pictures = {}
        for element, pattern in named:
            if not pattern:
                raise BakeError(self.place, "a <symbol> has no id")
            for row in self._rows(element, f"{self.place}: {pattern}"):
                name = fill(pattern, row, f"{self.place}: {pattern}")
                if name in self.pictures:
                    raise BakeError(self.place, f'two pictures are named "{name}"')
                self.pictures[name] = (element, row)

    def _rows(self, element, place):
        table = element.get("data-each", self.source.root.get("data-each"))
        if not table:
            return [{}]
        tables = tables_of(self.sources)
        if table not in tables:
            raise BakeError(place, f'unknown table "{table}"')
        return [{field: escape(str(value), {'"': "&quot;"}) for field, value in row.items()} for row in tables[table]]

    def _find(self, wanted, row):
        """The markup with this id, and the row that fills it. Definitions go before pictures of the same name."""
        if wanted in self.definitions:
            return _markup(self.definitions[wanted]), row
        for pattern, element in self.definitions.items():
            if "{" in pattern and fill(pattern, row) == wanted:
                return _markup(element), row
        if wanted in self.pictures:
            element, own_row = self.pictures[wanted]
            return _markup(element), {**row, **own_row}
        return None, row

    def _used_definitions(self, body, style, row, place):
        known = set(OWN_ID.findall(body))
        used = []
        pending = [(style, row, False), (body, row, True)]
        while pending:
            markup, markup_row, required = pending.pop()
            for match in REFERENCE.finditer(markup):
                wanted = match[1] or match[2]
                if wanted in known:
                    continue
                found, found_row = self._find(wanted, markup_row)
                if found is None and required:
                    raise BakeError(place, f'nothing has the id "#{wanted}"')
                if found is not None:
                    known.add(wanted)
                    used.append(fill(found, found_row, place if required else None))
                    pending.append((used[-1], found_row, required))
        return "".join(used)

    def drawing(self, name):
        element, row = self.pictures[name]
        root = self.source.root
        place = self.place if element is root else f"{self.place}: {name}"
        options = {n: fill(v, row, place) for n, v in {**root.attrib, **element.attrib}.items() if n.startswith("data-")}
        for unknown in options.keys() - OPTIONS:
            raise BakeError(place, f"unknown attribute {unknown}")
        box = _numbers(fill(element.get("viewBox", ""), row, place), 4, place, "viewBox")
        (density,) = _numbers(options.get("data-density", str(DEFAULT_DENSITY)), 1, place, "data-density")
        width, height = pixels(box, density)
        if min(*box[2:], density) <= 0 or max(width, height) > MAX_PIXELS:
            raise BakeError(place, f"the size must be above 0 and at most {MAX_PIXELS} pixels a side")
        borders = _numbers(options.get("data-slice", "0 0 0 0"), 4, place, "data-slice")
        if min(borders) < 0 or borders[0] + borders[2] > box[2] or borders[1] + borders[3] > box[3]:
            raise BakeError(place, "the borders of data-slice do not fit in the viewBox")

        body = "".join(_markup(child) for child in element if child.tag not in ("metadata", "style", "defs"))
        if element is not root:
            body = f"<g{_inherited(element)}>{''.join(map(_markup, element.findall('defs')))}{body}</g>"
        body = fill(f"<g{_inherited(root)}>{body}</g>", row, place)
        style = fill(self.style, row)
        document = (
            f"{_root(box, density)}<style>{style}</style>"
            f"<defs>{self._used_definitions(body, style, row, place)}</defs>{body}</svg>"
        )
        trim, tile = (options.get(flag, "0") != "0" for flag in ("data-trim", "data-tile"))
        name = (self.folder / name).as_posix()
        return Drawing(name, place, document, box, borders, trim and not any(borders), tile, density)


def drawings(job, path):
    """Every picture of a source file."""
    splitter = _Splitter(job, path)
    return [splitter.drawing(name) for name in splitter.pictures]
