#!/usr/bin/python3
"""Draws a folder of art, or a rig's animations or skins, to one PNG in build/shots/sheets/. Bakes what it needs."""

import argparse
import json
import sys
from fnmatch import fnmatchcase
from pathlib import Path

import baking
from sheets.painter import Painter
from sheets.pose import pose

SHEETS = baking.ROOT / "build" / "shots" / "sheets"


def select(names, patterns, what):
    """The names that match any of the patterns; all of them if there is none."""
    for pattern in patterns:
        if not any(fnmatchcase(name, pattern) for name in names):
            sys.exit(f'no {what} matches "{pattern}"; there are: {", ".join(names)}')
    return [name for name in names if not patterns or any(fnmatchcase(name, pattern) for pattern in patterns)]


def art_rows(painter, options):
    prefix = options.path + "/" if options.path else ""
    found = {name.removeprefix(prefix): name for name in sorted(painter.index) if (name + "/").startswith(prefix)}
    row = []
    for label in select(list(found), options.only, "picture"):
        width, height = painter.index[found[label]]["box"][2:]
        scale = min(options.scale, (options.cell or 360) / max(width, height))
        row.append((f"{label} {width:.0f}×{height:.0f}", painter.picture(found[label], scale)))
    return [sorted(row, key=lambda cell: cell[1].height // 60)]


def load_rig(painter, options):
    path = painter.baked / "rigs" / f"{options.path}.json"
    if not path.is_file():
        sys.exit(f"no rig was baked from assets/rigs/{options.path}.json")
    return json.loads(path.read_bytes())


def chosen_skins(rig, options):
    return [name for pattern in options.skin for name in select(list(rig["skins"]), [pattern], "skin")]


def other_tracks(rig, options, time):
    """The tracks of --with: each plays along, or stands at the time after its "@"."""
    tracks = []
    for name, _, at in (track.partition("@") for track in options.tracks):
        found = select(list(rig["animations"]), [name], "animation")[0]
        tracks.append((found, rig["animations"][found]["length"] if at == "end" else float(at) if at else time))
    return tracks


def draw_poses(painter, options, rows):
    """Turns rows of (label, pose) into rows of (label, image), all to the same scale and origin."""
    poses = [pieces for row in rows for _, pieces in row]
    for missing in {piece.picture for pieces in poses for piece in pieces.values()} - painter.index.keys():
        sys.exit(f'the picture "{missing}" has not been baked')
    left, top, right, bottom = bounds = painter.bounds(poses)
    scale = min(options.scale, (options.cell or 240) / max(right - left, bottom - top))
    return [[(label, painter.frame(pieces, bounds, scale)) for label, pieces in row] for row in rows]


def rig_rows(painter, options):
    rig = load_rig(painter, options)
    skins = chosen_skins(rig, options)
    rows = []
    for name in select(list(rig["animations"]), options.only, "animation"):
        length = rig["animations"][name]["length"]
        times = sorted({length * frame / max(1, options.frames - 1) for frame in range(options.frames)})
        labels = [f"{name} ({length:g} s)", *(f"{time:.2f}" for time in times[1:])]
        poses = [pose(rig, skins, [*other_tracks(rig, options, time), (name, time)]) for time in times]
        rows.append(list(zip(labels, poses)))
    if options.frames == 1:
        rows = [[row[0] for row in rows]]
    return draw_poses(painter, options, rows or [[("setup pose", pose(rig, skins, []))]])


def skin_rows(painter, options):
    rig = load_rig(painter, options)
    skins, tracks = chosen_skins(rig, options), other_tracks(rig, options, 0)
    names = select(list(rig["skins"]), options.only, "skin") or ["default"]
    return draw_poses(painter, options, [[(name, pose(rig, [*skins, name], tracks)) for name in names]])


KINDS = {"art": art_rows, "rig": rig_rows, "skins": skin_rows}


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    names = dict(nargs="+", action="extend", default=[], metavar="NAME")
    parser.add_argument("kind", choices=KINDS, help="pictures, a film strip of each animation, or each skin")
    parser.add_argument("path", type=lambda path: path.strip("/"), help="a folder below art/, or a rig's resource path")
    parser.add_argument("--only", **names, help="the pictures, animations or skins to show; * and ? match")
    parser.add_argument("--skin", **names, help="skins to put on, in this order")
    parser.add_argument("--with", dest="tracks", **names, help="animations for lower tracks: NAME, NAME@0.5 or NAME@end")
    parser.add_argument("--frames", type=int, default=6, help="frames in a strip (default: 6)")
    parser.add_argument("--cell", type=int, help="most pixels a side for one picture (360) or frame (240)")
    parser.add_argument("--scale", type=float, default=1, help="most pixels a unit (default: 1)")
    parser.add_argument("--width", type=int, default=1600, help="most pixels across the sheet (default: 1600)")
    parser.add_argument("--background", default="#d8dee9", help="the colour behind the pictures")
    parser.add_argument("--assets", type=Path, default=baking.DEFAULT_ASSETS, metavar="DIR", help="default: assets")
    parser.add_argument("--baked", type=Path, default=baking.DEFAULT_OUT, metavar="DIR", help="default: build/assets")
    parser.add_argument("--out", type=Path, metavar="FILE", help="where to write the sheet")
    return parser.parse_args()


def main():
    options = parse_options()
    baked = baking.run(options.assets, options.baked, ["fonts", "pictures", "rigs"])
    painter = Painter(options.baked, options.background)
    rows = KINDS[options.kind](painter, options)
    if not any(rows):
        sys.exit(f"there is nothing to show for {options.path}")
    out = options.out or SHEETS / f"{options.kind}.{options.path.replace('/', '.')}.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    painter.sheet(rows, options.width).save(out)
    print(out)
    return 0 if baked else 1


if __name__ == "__main__":
    sys.exit(main())
