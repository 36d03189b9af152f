"""Writes the tool's icon: one 32x32 image, 32 bits with alpha, stored as a
bitmap (not PNG) so that every version of the shell can show it.

The picture is an anti-aliased ring, the "O" of Orvex, shaded from a light
blue at the top to a deep blue at the bottom. Plain arithmetic only, so the
same script always writes the same bytes.

Usage: make_icon.py OUTPUT.ico
"""

import struct
import sys

SIZE = 32
OUTER_RADIUS = 14.5
INNER_RADIUS = 8.5
TOP_COLOUR = (0x5A, 0xA8, 0xFA)      # red, green, blue
BOTTOM_COLOUR = (0x1A, 0x47, 0xC9)
SUBSAMPLES = 4                       # per axis, for the edge coverage


def coverage(x, y):
    """Share of pixel (x, y) (y counted from the top) that the ring covers."""
    centre = SIZE / 2
    inside = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            dx = x + (sx + 0.5) / SUBSAMPLES - centre
            dy = y + (sy + 0.5) / SUBSAMPLES - centre
            if INNER_RADIUS ** 2 <= dx * dx + dy * dy <= OUTER_RADIUS ** 2:
                inside += 1
    return inside / SUBSAMPLES ** 2


def colour_at(y):
    t = y / (SIZE - 1)
    return tuple(round(top + (bottom - top) * t) for top, bottom in zip(TOP_COLOUR, BOTTOM_COLOUR))


def icon_image():
    """BITMAPINFOHEADER, bottom-up BGRA pixels, then the AND mask."""
    pixels = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):
        red, green, blue = colour_at(y)
        mask_row = 0
        for x in range(SIZE):
            alpha = round(255 * coverage(x, y))
            pixels += bytes((blue, green, red, alpha)) if alpha else bytes(4)
            # Shells that ignore alpha draw only where the mask bit is clear.
            mask_row = (mask_row << 1) | (alpha == 0)
        mask += struct.pack(">I", mask_row)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def icon_file():
    image = icon_image()
    directory = struct.pack("<HHH", 0, 1, 1)
    entry_offset = len(directory) + 16
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), entry_offset)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as output:
        output.write(icon_file())


if __name__ == "__main__":
    main()
