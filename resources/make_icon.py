#!/usr/bin/env python3
"""Writes Brindle.ico: one 32 x 32 image in the 16 standard colours (4 bits per
pixel) with its transparency mask, showing a die seen from above and the right.

usage: resources/make_icon.py [OUT]   (default: Brindle.ico beside this script)
"""
import os
import struct
import sys

SIZE = 32

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, DARK_RED, SILVER, GREY, WHITE = 0, 1, 7, 8, 15
CLEAR = None  # transparent: mask bit set

# The cube: a front face, a top face leaning back to the right by DEPTH pixels,
# and the right face joining them.
LEFT, RIGHT, TOP, BOTTOM, DEPTH = 2, 23, 8, 29, 6


def region(x, y):
    """Which part of the die the pixel (x, y) belongs to, top row first."""
    if LEFT <= x <= RIGHT and TOP <= y <= BOTTOM:
        return "front"
    rise = TOP - y  # rows above the front face
    if 0 < rise <= DEPTH and LEFT + rise <= x <= RIGHT + rise:
        return "top"
    shift = x - RIGHT  # columns right of the front face
    if 0 < shift <= DEPTH and TOP - shift <= y <= BOTTOM - shift:
        return "side"
    return None


def on_outline(x, y):
    """A die pixel next to the background or on an edge between two faces."""
    here = region(x, y)
    neighbours = [region(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
    # Each edge between two faces is drawn once, on the front or the side face.
    edges = {("front", "top"), ("front", "side"), ("side", "top")}
    return any(n is None or (here, n) in edges for n in neighbours)


def pip_colour(x, y):
    """The five pips of the front face, and a single red one on the top face."""
    centre_x, centre_y = (LEFT + RIGHT) / 2, (TOP + BOTTOM) / 2
    spread = 6
    for px, py in ((0, 0), (-1, -1), (1, 1), (-1, 1), (1, -1)):
        cx, cy = centre_x + px * spread, centre_y + py * spread
        if (x - cx) ** 2 + (y - cy) ** 2 <= 3.3:
            return BLACK
    top_x, top_y = (LEFT + RIGHT) / 2 + DEPTH / 2, TOP - DEPTH / 2
    if ((x - top_x) / 1.8) ** 2 + (y - top_y) ** 2 <= 1.2:
        return DARK_RED
    return None


def pixel(x, y):
    part = region(x, y)
    if part is None:
        return CLEAR
    if on_outline(x, y):
        return BLACK
    if part == "front":
        return pip_colour(x, y) if pip_colour(x, y) is not None else WHITE
    if part == "top":
        return DARK_RED if pip_colour(x, y) == DARK_RED else SILVER
    return GREY


def icon_bytes():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bitmaps are stored bottom row first
        indices = [0 if p is CLEAR else p for p in row]
        colour += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, SIZE, 2))
        bits = 0
        for p in row:
            bits = (bits << 1) | (1 if p is CLEAR else 0)
        mask += bits.to_bytes(SIZE // 8, "big")  # rows of 32 bits need no padding
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    # The image's header counts the colour and mask bitmaps together: height 64.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(colour) + len(mask),
                         0, 0, 16, 0)
    image = header + palette + bytes(colour) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "Brindle.ico")
    with open(out, "wb") as f:
        f.write(icon_bytes())


if __name__ == "__main__":
    main()
