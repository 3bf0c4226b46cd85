#!/usr/bin/env python3
"""Writes the two 8 x 8 pattern bitmaps of the test scheme "SP".

Each is one colour with a 2 x 2 block of a second colour in its top left
corner, so a test can tell where the tiling starts. Run it from this folder.
"""
import struct


def write_bmp(path, width, height, pixel):
    row = bytearray()
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def corner(mark, rest):
    return lambda x, y: mark if x < 2 and y < 2 else rest


# Keep in step with T_PAT_* in test_schemes.h.
write_bmp("pattern_n.bmp", 8, 8, corner((0x11, 0x88, 0x22), (0x22, 0x44, 0x66)))
write_bmp("pattern_s.bmp", 8, 8, corner((0x99, 0x11, 0x77), (0x55, 0x33, 0x11)))
