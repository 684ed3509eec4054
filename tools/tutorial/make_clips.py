#!/usr/bin/env python3
"""Writes the lesson clips (frames drawn from sprite-table shapes) into
assets/Resources/Configs/Tutorials/Clips/. Standard library only; run from the repository root."""
import json
import math
import os

OUT = "assets/Resources/Configs/Tutorials/Clips"
W, H, RATE = 560, 315, 12
CELL = [0.2, 0.25, 0.36, 1.0]
CRYSTAL = [0.45, 0.8, 1.0, 1.0]
NODE = [0.7, 0.45, 0.95, 1.0]
PULSE = [1.0, 0.95, 0.5, 1.0]
SKIN = [1.0, 0.86, 0.72, 1.0]
BARRACKS = [0.85, 0.3, 0.25, 1.0]


def key(frame, x, y, w, h, color, rot=0.0):
    return {"Frame": frame, "Position": [round(x, 1), round(y, 1)], "Size": [w, h],
            "Color": color, "Rotation": rot}


def still(sprite, x, y, w, h, color, last):
    return {"Sprite": sprite, "Keys": [key(0, x, y, w, h, color), key(last, x, y, w, h, color)]}


def hexes(points, last):
    return [still("Hex", x, y, 96, 84, CELL, last) for x, y in points]


def dragging_units():
    last = 47
    row = [(110 + i * 84, 160) for i in range(5)]
    tracks = hexes(row + [(236, 70)], last)
    tracks.append(still("Circle", row[0][0], row[0][1], 50, 50, CRYSTAL, last))
    tracks.append(still("Circle", row[1][0], row[1][1], 44, 44, NODE, last))
    tracks.append(still("Hex", row[4][0], row[4][1], 70, 62, BARRACKS, last))
    # The new node: lifted from its cell, carried to the gap in the chain, set down.
    start, end = (236, 70), row[2]
    node = [key(0, *start, 44, 44, NODE), key(8, *start, 52, 52, NODE),
            key(24, *end, 52, 52, NODE), key(28, *end, 44, 44, NODE), key(last, *end, 44, 44, NODE)]
    tracks.append({"Sprite": "Circle", "Keys": node})
    hand = [key(0, start[0] + 14, start[1] - 40, 28, 70, SKIN), key(8, start[0] + 14, start[1] - 34, 28, 70, SKIN),
            key(24, end[0] + 14, end[1] - 34, 28, 70, SKIN), key(30, end[0] + 30, end[1] - 70, 28, 70, SKIN)]
    tracks.append({"Sprite": "Background", "Keys": hand})
    # Once the chain is whole, a pulse runs from the crystal to the barracks.
    pulse = [key(30, row[0][0], row[0][1], 20, 20, PULSE), key(44, row[3][0], row[3][1], 20, 20, PULSE),
             key(last, row[4][0], row[4][1], 10, 10, PULSE)]
    tracks.append({"Sprite": "Circle", "Keys": pulse})
    return {"$type": "VideoClip", "Width": W, "Height": H, "FrameRate": RATE,
            "FrameCount": last + 1, "BackgroundColor": [0.08, 0.09, 0.14, 1.0], "Tracks": tracks}


def building_tower():
    last = 59
    row = [(140 + i * 92, 160) for i in range(4)]
    tracks = hexes(row, last)
    tracks.append(still("Circle", row[0][0], row[0][1], 50, 50, CRYSTAL, last))
    tracks.append(still("Circle", row[1][0], row[1][1], 44, 44, NODE, last))
    tracks.append(still("Circle", row[2][0], row[2][1], 44, 44, NODE, last))
    tracks.append(still("Hex", row[3][0], row[3][1], 70, 62, BARRACKS, last))
    for i in range(3):
        f = i * 14
        tracks.append({"Sprite": "Circle", "Keys": [key(f, row[0][0], row[0][1], 20, 20, PULSE),
                                                   key(f + 12, row[3][0], row[3][1], 12, 12, PULSE)]})
    # The building's bar fills with each pulse; then a troop marches out.
    bar = [key(0, row[3][0], 225, 4, 14, PULSE), key(40, row[3][0], 225, 80, 14, PULSE),
           key(42, row[3][0], 225, 4, 14, PULSE)]
    tracks.append({"Sprite": "White", "Keys": bar})
    troop = [key(42, row[3][0], 160, 30, 30, [0.3, 0.6, 1.0, 1.0]),
             key(last, row[3][0] + 90, 60, 30, 30, [0.3, 0.6, 1.0, 1.0])]
    tracks.append({"Sprite": "Circle", "Keys": troop})
    return {"$type": "VideoClip", "Width": W, "Height": H, "FrameRate": RATE,
            "FrameCount": last + 1, "BackgroundColor": [0.08, 0.09, 0.14, 1.0], "Tracks": tracks}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, clip in (("DraggingUnits", dragging_units()), ("BuildingTower", building_tower())):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(clip, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
