#!/usr/bin/env python3
"""Draws the demo's pictures and writes its Brisvel project.

Writes, in this folder:
  menu.bmp, menu_gray.bmp   the 16 x 16 image strip and its disabled twin
  menu24.bmp, menu32.bmp    the same images at 24 and 32 pixels, 32-bit with
  menu24_gray.bmp, ...      alpha (smooth edges), for 144 and 192 DPI
  weave_n.bmp, weave_s.bmp  the pattern bitmaps of the scheme "Weave"
  Blue.bvs, Weave.bvs       the scheme files (INI, struct values), and
  BlueDark.bvs              Blue's dark partner, which Bvrun draws with while
                            the system's apps use the dark theme
  Demo.bvp                  the project file

Run it after changing a colour or an image assignment, then write the output
script with `brisvel-cli build Demo.bvp` (in this folder). The results are
committed, so building the demo needs nothing but the resource compiler; the
test demo_output_script checks that DemoBV.rc is what brisvel-cli writes.
"""
import struct

MASK = (255, 0, 255)

# ---------------------------------------------------------------- pictures


def write_bmp(path, width, height, pixel):
    rows = []
    for y in range(height - 1, -1, -1):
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


def write_bmp_alpha(path, width, height, pixel):
    """A 32-bit BMP whose fourth byte is straight (not premultiplied) alpha."""
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixel(x, y)
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


class Icon:
    """A 16 x 16 picture on the mask colour, drawn with a few primitives.

    The primitives are kept, so the same picture can be drawn again at any
    size: each square of the 16 x 16 grid becomes size / 16 pixels, and a pixel
    that a primitive's edge crosses gets the share it covers as its alpha."""

    def __init__(self):
        self.p = [[MASK] * 16 for _ in range(16)]
        self.cells = []  # (x0, y0, x1, y1, colour): grid squares x0..x1 - 1, in painting order

    def rect(self, x0, y0, x1, y1, c):  # inclusive
        self.cells.append((x0, y0, x1 + 1, y1 + 1, c))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.p[y][x] = c

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.p[y0][x] = self.p[y1][x] = c
        for y in range(y0, y1 + 1):
            self.p[y][x0] = self.p[y][x1] = c
        self.cells += [(x0, y0, x1 + 1, y0 + 1, c), (x0, y1, x1 + 1, y1 + 1, c),
                       (x0, y0, x0 + 1, y1 + 1, c), (x1, y0, x1 + 1, y1 + 1, c)]

    def dots(self, points, c):
        for x, y in points:
            self.p[y][x] = c
            self.cells.append((x, y, x + 1, y + 1, c))

    def render(self, size, samples=4):
        """The picture at size x size: rows of (r, g, b, alpha)."""
        scale = size / 16.0
        out = []
        for py in range(size):
            row = []
            for px in range(size):
                total = [0, 0, 0]
                hit = 0
                for sy in range(samples):
                    for sx in range(samples):
                        u = (px + (sx + 0.5) / samples) / scale
                        v = (py + (sy + 0.5) / samples) / scale
                        colour = None
                        for x0, y0, x1, y1, c in self.cells:
                            if x0 <= u < x1 and y0 <= v < y1:
                                colour = c
                        if colour is not None and colour != MASK:
                            hit += 1
                            for k in range(3):
                                total[k] += colour[k]
                n = samples * samples
                if hit == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(round(t / hit) for t in total) + (round(255 * hit / n),))
            out.append(row)
        return out


INK = (40, 40, 60)
PAPER = (250, 250, 245)
BLUE = (40, 90, 200)
GOLD = (230, 180, 40)
RED = (200, 50, 40)
GREEN = (40, 150, 60)


def page(i, x0=3, y0=1, x1=12, y1=14):
    i.rect(x0, y0, x1, y1, PAPER)
    i.frame(x0, y0, x1, y1, INK)


def icon_new():
    i = Icon()
    page(i)
    i.dots([(10, 1), (11, 2), (12, 3), (11, 1), (12, 1), (12, 2)], MASK)
    i.dots([(9, 1), (9, 2), (9, 3), (10, 3), (11, 3), (10, 2), (11, 2)], INK)
    i.rect(5, 6, 10, 6, BLUE)
    i.rect(5, 9, 10, 9, BLUE)
    return i


def icon_open():
    i = Icon()
    i.rect(1, 4, 6, 5, GOLD)
    i.rect(1, 5, 14, 13, GOLD)
    i.frame(1, 5, 14, 13, INK)
    i.rect(3, 8, 15, 13, (250, 210, 90))
    i.frame(3, 8, 15, 13, INK)
    return i


def icon_save():
    i = Icon()
    i.rect(1, 1, 14, 14, BLUE)
    i.frame(1, 1, 14, 14, INK)
    i.rect(4, 2, 11, 6, PAPER)
    i.rect(4, 10, 11, 14, (200, 200, 210))
    i.rect(9, 11, 10, 13, INK)
    return i


def icon_cut():
    i = Icon()
    for k in range(8):
        i.dots([(4 + k, 1 + k), (11 - k, 1 + k)], INK)
    i.frame(2, 9, 6, 13, RED)
    i.frame(9, 9, 13, 13, RED)
    return i


def icon_copy():
    i = Icon()
    page(i, 1, 1, 9, 11)
    page(i, 6, 4, 14, 14)
    i.rect(8, 7, 12, 7, BLUE)
    i.rect(8, 10, 12, 10, BLUE)
    return i


def icon_paste():
    i = Icon()
    i.rect(2, 2, 13, 15, (170, 120, 60))
    i.frame(2, 2, 13, 15, INK)
    i.rect(5, 1, 10, 3, (120, 120, 130))
    page(i, 6, 6, 14, 15)
    return i


def icon_undo():
    i = Icon()
    for k in range(4):
        i.dots([(3 + k, 7 - k), (3 + k, 7 + k)], GREEN)
    i.rect(3, 6, 11, 8, GREEN)
    i.rect(11, 6, 13, 13, GREEN)
    i.dots([(2, 7), (3, 5), (4, 4), (3, 9), (4, 10)], GREEN)
    return i


def icon_check():
    i = Icon()
    for x, y in [(3, 8), (4, 9), (5, 10), (6, 11), (7, 10), (8, 9), (9, 8), (10, 7), (11, 6), (12, 5)]:
        i.rect(x, y - 1, x, y + 1, GREEN)
    return i


def icon_help():
    i = Icon()
    i.rect(2, 2, 13, 13, BLUE)
    i.frame(2, 2, 13, 13, INK)
    q = [(6, 4), (7, 4), (8, 4), (9, 4), (5, 5), (10, 5), (10, 6), (9, 7), (8, 8), (7, 8), (7, 9), (7, 11)]
    i.dots(q, PAPER)
    i.dots([(x + 1, y) for x, y in q if x == 7], PAPER)
    return i


def icon_exit():
    i = Icon()
    i.rect(2, 1, 9, 14, (150, 100, 60))
    i.frame(2, 1, 9, 14, INK)
    i.dots([(7, 8)], GOLD)
    i.rect(10, 7, 14, 8, RED)
    i.dots([(13, 6), (13, 9), (12, 5), (12, 10)], RED)
    return i


def icon_wrap():
    i = Icon()
    i.rect(2, 3, 13, 3, INK)
    i.rect(2, 7, 11, 7, INK)
    i.rect(12, 7, 13, 11, BLUE)
    i.rect(7, 11, 12, 11, BLUE)
    i.dots([(8, 10), (8, 12)], BLUE)
    i.rect(2, 11, 5, 11, INK)
    return i


ICONS = [icon_new, icon_open, icon_save, icon_cut, icon_copy, icon_paste, icon_undo, icon_check,
         icon_help, icon_exit, icon_wrap]
IMG = {f.__name__[5:]: n + 1 for n, f in enumerate(ICONS)}  # image numbers, 1-based


def gray(c):
    if c == MASK:
        return c
    v = (c[0] * 30 + c[1] * 59 + c[2] * 11) // 100
    v = 128 + v // 2
    return (v, v, v)


def write_strips():
    pictures = [f() for f in ICONS]
    w = 16 * len(pictures)
    write_bmp("menu.bmp", w, 16, lambda x, y: pictures[x // 16].p[y][x % 16])
    write_bmp("menu_gray.bmp", w, 16, lambda x, y: gray(pictures[x // 16].p[y][x % 16]))
    for size in (24, 32):
        drawn = [icon.render(size) for icon in pictures]

        def normal(x, y, drawn=drawn, size=size):
            return drawn[x // size][y][x % size]

        def grayed(x, y, drawn=drawn, size=size):
            r, g, b, a = drawn[x // size][y][x % size]
            return gray((r, g, b)) + (a,)

        write_bmp_alpha("menu%d.bmp" % size, size * len(pictures), size, normal)
        write_bmp_alpha("menu%d_gray.bmp" % size, size * len(pictures), size, grayed)


def write_patterns():
    # A small basket weave: over-under bands in two tones.
    def weave(light, dark, line):
        def pixel(x, y):
            horizontal = ((x // 4) + (y // 4)) % 2 == 0
            along = y % 4 if horizontal else x % 4
            return line if along == 3 else (light if horizontal else dark)
        return pixel
    write_bmp("weave_n.bmp", 8, 8, weave((244, 238, 222), (232, 224, 204), (214, 204, 182)))
    write_bmp("weave_s.bmp", 8, 8, weave((150, 100, 60), (130, 86, 50), (100, 66, 38)))


# ------------------------------------------------------------------ schemes

SYS = lambda index: 0x01000001 + index  # a system colour
COLOR_MENUTEXT = 7

import resource_ids as R  # noqa: E402  (the #defines of resource.h)

ITEMS = [
    (R.IDM_NEW, [IMG["new"]] * 4),
    (R.IDM_OPEN, [IMG["open"]] * 4),
    (R.IDM_SAVE, [IMG["save"]] * 4),
    (R.IDM_EXIT, [IMG["exit"]] * 4),
    (R.IDM_UNDO, [IMG["undo"]] * 4),
    (R.IDM_CUT, [IMG["cut"]] * 4),
    (R.IDM_COPY, [IMG["copy"]] * 4),
    (R.IDM_PASTE, [IMG["paste"]] * 4),
    (R.IDM_TOOLBAR, [0, 0, IMG["check"], IMG["check"]]),
    (R.IDM_STATUSBAR, [0, 0, IMG["check"], IMG["check"]]),
    (R.IDM_HELP, [IMG["help"]] * 4),
]


def rgb(r, g, b):
    return r | (g << 8) | (b << 16)


SCHEMES = {
    # Style 3: framed image column and a separately framed selection; horizontal gradients.
    "Blue": dict(style=3, fill=0, colors=[
        rgb(255, 0, 255),                      # mask
        rgb(232, 240, 248),                    # menu
        rgb(48, 120, 192),                     # selected menu
        SYS(COLOR_MENUTEXT),                   # text
        rgb(255, 255, 255),                    # selected text
        rgb(208, 224, 240),                    # menu 2
        rgb(128, 176, 224),                    # selected menu 2
        rgb(0, 48, 128),                       # frame
        rgb(0, 48, 128),                       # image frame
        rgb(200, 216, 232),                    # image back
        rgb(160, 184, 208),                    # image back 2
        rgb(240, 208, 128),                    # selected image back
        rgb(224, 160, 64),                     # selected image back 2
    ]),
    # Style 2 with pattern fill: woven items, the selection framed.
    "Weave": dict(style=2, fill=51, colors=[
        rgb(255, 0, 255), rgb(240, 232, 216), rgb(130, 86, 50), rgb(48, 40, 32), rgb(255, 255, 240),
        rgb(240, 232, 216), rgb(130, 86, 50), rgb(70, 45, 25), rgb(70, 45, 25), rgb(224, 216, 196),
        rgb(224, 216, 196), rgb(170, 120, 80), rgb(170, 120, 80),
    ], patterns=("weave_n.bmp", "weave_s.bmp")),
    # Blue's dark partner: the same style and fill on dark greys, and the
    # check marks, separators, grayed text, margins and border in dark
    # colours too, so that nothing light is left. Bvrun takes it instead of
    # "Blue" while the system's apps are dark; the demo's code names only "Blue".
    "BlueDark": dict(style=3, fill=0, colors=[
        rgb(255, 0, 255),                      # mask
        rgb(43, 45, 50),                       # menu
        rgb(38, 79, 120),                      # selected menu
        rgb(230, 232, 236),                    # text
        rgb(255, 255, 255),                    # selected text
        rgb(36, 38, 42),                       # menu 2
        rgb(30, 60, 100),                      # selected menu 2
        rgb(90, 150, 220),                     # frame
        rgb(90, 150, 220),                     # image frame
        rgb(52, 55, 62),                       # image back
        rgb(45, 48, 54),                       # image back 2
        rgb(70, 110, 160),                     # selected image back
        rgb(50, 90, 140),                      # selected image back 2
    ], extras=[
        rgb(230, 232, 236),                    # check mark
        rgb(255, 255, 255),                    # selected check mark
        rgb(120, 124, 130),                    # grayed text
        rgb(70, 74, 80),                       # separator
        rgb(52, 55, 60),                       # second separator line
        rgb(40, 42, 47),                       # popup back (the margins)
        rgb(80, 84, 90),                       # popup border
    ], options=3),                             # rounded corners, the border colour
}


def struct_value(data):
    return "".join("%02X" % b for b in data) + "%02X" % (sum(data) & 0xFF)


def header_bytes(s):
    return struct.pack("<3I", len(ITEMS), s["style"], s["fill"])


def colors_bytes(s):
    return struct.pack("<13I", *s["colors"])


def items_bytes():
    return b"".join(struct.pack("<I4B", cid, *imgs) for cid, imgs in ITEMS)


def write_scheme_files():
    for name, s in SCHEMES.items():
        lines = ["[Data]",
                 "Headers=" + struct_value(header_bytes(s)),
                 "Brushes=" + struct_value(colors_bytes(s)),
                 "Items=" + struct_value(items_bytes()),
                 "Bitmaps=menu.bmp"]
        if s["fill"] == 51:
            lines += ["Pattern_n=" + s["patterns"][0], "Pattern_s=" + s["patterns"][1]]
        if "extras" in s:
            lines += ["Brushes2=" + struct_value(struct.pack("<7I", *s["extras"])),
                      "Options=" + struct_value(struct.pack("<I", s["options"]))]
        with open(name + ".bvs", "w", newline="\r\n") as f:
            f.write("\n".join(lines) + "\n")
    with open("Demo.bvp", "w", newline="\r\n") as f:
        f.write("[Input]\nResource=demo.rc\n[Output]\nResource=DemoBV.rc\n[Schemes]\n")
        for n, name in enumerate(SCHEMES, 1):
            f.write("%d=%s.bvs\n" % (n, name))


if __name__ == "__main__":
    write_strips()
    write_patterns()
    write_scheme_files()
