#!/usr/bin/env python3
"""Writes the board layouts and ring pools of the level funnel, and points each level group at
its board. Run from the repository root after changing a board below; the output is committed.

Camera sizes leave the board whole between the HUD's top bar and its buttons (about 690 of
1280 pixels in the middle of the screen). A board is drawn as text, one line per row from the top (the far edge, where the enemies come
from) down to row 0, one character per column:
  .  ground       #  hole (no ground)
  S  crystal source   E  extender   B  barracks   A  archery range   C  cannon tower   H  hero hall
  G  gold deposit     W  wood deposit   K  crystal deposit
Odd columns sit half a cell higher than even ones, as on the board.
"""
import json
import os
from collections import OrderedDict

ROOT = os.path.join("assets", "Resources", "Configs")
ELEMENTS = {
    "S": ("PulseSource", 0, None),
    "E": ("PulseExtender", 1, None),
    "B": ("Barracks", 0, None),
    "A": ("ArcheryRange", 0, None),
    "C": ("CannonTower", 0, None),
    "H": ("HeroHall", 0, None),
    "G": ("GoldDeposit", 0, (4, 6)),
    "W": ("WoodDeposit", 0, (3, 5)),
    "K": ("CrystalDeposit", 0, (2, 4)),
}


def element(code):
    name, level, stock = ELEMENTS[code]
    e = OrderedDict([("cellElement", {"$ref": "Configs/CellElements/" + name}), ("level", level)])
    e["resourceCount"] = list(stock) if stock else [0, 0]
    return e


def pool(filled, codes):
    return OrderedDict([("filledCellsAmount", filled), ("elementsPool", [element(c) for c in codes])])


# name: (camera size, rows from the top, ring pools [(cells to fill, element codes)], level groups)
BOARDS = OrderedDict([
    ("Board_01", (9.0, [
        "#...#",
        ".....",
        ".....",
        "..S..",
        "#...#",
    ], [(2, "BG"), (3, "EEGB"), (2, "GWE")], ["LevelGroup_01"])),
    ("Board_02", (10.6, [
        "#....",
        ".....",
        ".....",
        ".....",
        "..S..",
        "#...#",
    ], [(2, "BG"), (3, "EAGE"), (3, "GWEB")], ["LevelGroup_02"])),
    ("Board_03", (10.6, [
        "#....#",
        "......",
        "......",
        "......",
        "..S...",
        "#....#",
    ], [(2, "BG"), (3, "EAGW"), (3, "EGBK"), (2, "GEW")], ["LevelGroup_03"])),
    ("Board_04", (12.2, [
        "##...##",
        ".......",
        ".......",
        ".......",
        ".......",
        "...S...",
        "#.....#",
    ], [(2, "BG"), (3, "EACG"), (3, "EGBWK"), (3, "GEWAH")], ["LevelGroup_04"])),
    ("Board_05", (13.8, [
        "#.....#",
        ".......",
        "...#...",
        ".......",
        ".......",
        ".......",
        "...S...",
        "#.....#",
    ], [(2, "BA"), (3, "EGCW"), (3, "EGBKA"), (3, "GEWCH")], ["LevelGroup_05"])),
    ("Board_Loop", (13.8, [
        "#.....#",
        ".......",
        ".......",
        "..#.#..",
        ".......",
        ".......",
        "...S...",
        "#.....#",
    ], [(2, "BA"), (3, "EGCK"), (4, "EGBWA"), (3, "GEWCKH")],
        ["LevelGroup_Loop_01", "LevelGroup_Loop_02", "LevelGroup_Loop_03"])),
])


def layout(camera, rows):
    height = len(rows)
    width = len(rows[0])
    assert all(len(r) == width for r in rows), "ragged board"
    cells = []
    for c in range(width):
        for r in range(height):
            code = rows[height - 1 - r][c]
            info = OrderedDict([("coordinates", [c, r]), ("hasGround", code != "#")])
            if code in ELEMENTS:
                info["forcedElement"] = element(code)
            cells.append(info)
    return OrderedDict([("$type", "BoardLayoutSO"), ("CameraOrthoSize", camera),
                        ("BoardDimension", [width, height]), ("CellInfoList", cells)])


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    boards = os.path.join(ROOT, "Levels", "Boards")
    os.makedirs(boards, exist_ok=True)
    for name, (camera, rows, pools, groups) in BOARDS.items():
        write(os.path.join(boards, name + ".json"), layout(camera, rows))
        rims = name.replace("Board", "RimsPools")
        write(os.path.join(boards, rims + ".json"),
              OrderedDict([("$type", "RimsPoolsSO"), ("RimElementsPools", [pool(n, codes) for n, codes in pools])]))
        for group in groups:
            path = os.path.join(ROOT, "Levels", "LevelGroups", group + ".json")
            with open(path) as f:
                data = json.load(f, object_pairs_hook=OrderedDict)
            for level in data["LevelsData"]:
                fields = OrderedDict()
                fields["BoardLayout"] = {"$ref": "Configs/Levels/Boards/" + name}
                fields["RimsPools"] = {"$ref": "Configs/Levels/Boards/" + rims}
                for k, v in level.items():
                    if k not in fields:
                        fields[k] = v
                level.clear()
                level.update(fields)
            write(path, data)


if __name__ == "__main__":
    main()
