#!/usr/bin/python3
"""Draws the editor's pictures: bitmaps 101 to 110 and icons 1 and 2.

Run it from anywhere with Debian's Python and Pillow (python3-pil, installed
by tools/setup):

    /usr/bin/python3 editor/res/make_pictures.py [--sheet sheet.png]

It writes bitmap101.bmp ... bitmap110.bmp, icon1.ico and icon2.ico next to
itself. The build does not run it: the pictures it wrote are committed and the
resource script takes them as they are. --sheet also writes an enlarged
contact sheet of everything, to look at.

Every picture is drawn pixel by pixel from a few shapes, so the outlines stay
sharp at 16 and 24 pixels. Light comes from the top left: fills get lighter
towards the top, outlines are a darker shade of the fill. Bitmaps are 24-bit
and magenta (255, 0, 255) marks the transparent pixels, so no edge pixel may
be blended with the background: shapes are drawn without anti-aliasing and
only the inside of a shape is shaded.
"""
import argparse
import os
import struct

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
MAGENTA = (255, 0, 255)

# One palette for every picture.
INK = (54, 54, 58)            # the darkest outline, text
PAPER = (255, 255, 255)
PAPER_SHADE = (226, 231, 238)
PAPER_EDGE = (118, 124, 134)
FOLDER = (250, 206, 92)
FOLDER_LIGHT = (255, 232, 150)
FOLDER_DARK = (214, 160, 44)
FOLDER_EDGE = (150, 104, 22)
BLUE = (46, 104, 196)
BLUE_LIGHT = (124, 170, 236)
BLUE_DARK = (24, 58, 128)
SKY = (150, 202, 250)
SKY_LIGHT = (206, 232, 255)
HILL = (72, 164, 66)
HILL_DARK = (40, 118, 40)
SUN = (255, 206, 40)
GREEN = (52, 168, 60)
GREEN_LIGHT = (132, 214, 120)
GREEN_EDGE = (24, 106, 30)
RED = (220, 52, 44)
RED_LIGHT = (250, 140, 120)
RED_EDGE = (140, 24, 20)
STEEL = (168, 176, 190)
STEEL_LIGHT = (232, 236, 244)
STEEL_EDGE = (78, 86, 100)
WOOD = (196, 130, 64)
WOOD_EDGE = (120, 72, 28)
TITLE = (52, 106, 204)
TITLE_LIGHT = (120, 168, 236)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    """An RGBA picture; alpha 0 becomes magenta when it is flattened."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def px(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.img.putpixel((x, y), tuple(c) + (255,))

    def rect(self, x0, y0, x1, y1, fill=None, edge=None):
        """Inclusive corners."""
        self.d.rectangle([x0, y0, x1, y1], fill=fill and tuple(fill) + (255,),
                         outline=edge and tuple(edge) + (255,))

    def vgrad(self, x0, y0, x1, y1, top, bottom):
        for y in range(y0, y1 + 1):
            t = 0 if y1 == y0 else (y - y0) / (y1 - y0)
            self.d.line([x0, y, x1, y], fill=mix(top, bottom, t) + (255,))

    def hgrad(self, x0, y0, x1, y1, left, right):
        for x in range(x0, x1 + 1):
            t = 0 if x1 == x0 else (x - x0) / (x1 - x0)
            self.d.line([x, y0, x, y1], fill=mix(left, right, t) + (255,))

    def line(self, pts, c, width=1):
        self.d.line(pts, fill=tuple(c) + (255,), width=width)

    def poly(self, pts, fill=None, edge=None):
        self.d.polygon(pts, fill=fill and tuple(fill) + (255,),
                       outline=edge and tuple(edge) + (255,))

    def ellipse(self, x0, y0, x1, y1, fill=None, edge=None):
        self.d.ellipse([x0, y0, x1, y1], fill=fill and tuple(fill) + (255,),
                       outline=edge and tuple(edge) + (255,))

    def shade_inside(self, x0, y0, x1, y1, light, amount=0.45):
        """Lightens the opaque pixels of a box towards its top left corner."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if not (0 <= x < self.w and 0 <= y < self.h):
                    continue
                r, g, b, a = self.img.getpixel((x, y))
                if a == 0:
                    continue
                t = 1 - ((x - x0) / max(1, x1 - x0) + (y - y0) / max(1, y1 - y0)) / 2
                self.img.putpixel((x, y), mix((r, g, b), light, amount * t) + (255,))

    def paste(self, other, x, y):
        self.img.alpha_composite(other.img, (x, y))

    def flat(self):
        out = Image.new("RGB", (self.w, self.h), MAGENTA)
        out.paste(self.img, (0, 0), self.img.split()[3].point(lambda a: 255 if a >= 128 else 0))
        return out


# ---------------------------------------------------------------------------
# Symbols. Each draws into a Canvas at (x, y) for a square of side s (16 or 24).

def page(c, x, y, s, lines=False):
    if s == 16:
        x0, y0, x1, y1, f = x + 3, y + 1, x + 12, y + 14, 4
    else:
        x0, y0, x1, y1, f = x + 5, y + 2, x + 18, y + 21, 5
    c.poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)], fill=PAPER, edge=PAPER_EDGE)
    c.vgrad(x0 + 1, y1 - (y1 - y0) // 3, x1 - 1, y1 - 1, PAPER, PAPER_SHADE)
    c.poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], fill=PAPER_SHADE, edge=PAPER_EDGE)
    if lines:
        step = 2 if s == 16 else 3
        for ly in range(y0 + f + 2, y1 - 1, step):
            c.line([(x0 + 2, ly), (x1 - 2 - (2 if ly == y1 - 2 - (y1 - y0 - f - 3) % step else 0), ly)], (150, 160, 176))
    return x0, y0, x1, y1


def new_page(c, x, y, s):
    x0, y0, x1, y1 = page(c, x, y, s)
    # a small yellow spark for "new" in the top left corner
    if s == 16:
        cx, cy, r = x + 4, y + 3, 2
    else:
        cx, cy, r = x + 6, y + 5, 3
    star(c, cx, cy, r)


def star(c, cx, cy, r):
    c.line([(cx - r, cy), (cx + r, cy)], SUN)
    c.line([(cx, cy - r), (cx, cy + r)], SUN)
    if r >= 3:
        c.line([(cx - 2, cy - 2), (cx + 2, cy + 2)], SUN)
        c.line([(cx - 2, cy + 2), (cx + 2, cy - 2)], SUN)
    c.px(cx, cy, PAPER)


def folder(c, x, y, s):
    if s == 16:
        bx0, by0, bx1, by1 = x + 1, y + 3, x + 13, y + 13
        tab = [(x + 1, y + 3), (x + 2, y + 2), (x + 5, y + 2), (x + 6, y + 3)]
        front = [(x + 1, y + 13), (x + 4, y + 7), (x + 15, y + 7), (x + 12, y + 13)]
    else:
        bx0, by0, bx1, by1 = x + 2, y + 5, x + 19, y + 20
        tab = [(x + 2, y + 5), (x + 3, y + 3), (x + 8, y + 3), (x + 9, y + 5)]
        front = [(x + 2, y + 20), (x + 6, y + 11), (x + 23, y + 11), (x + 19, y + 20)]
    c.poly(tab, fill=FOLDER_DARK, edge=FOLDER_EDGE)
    c.rect(bx0, by0, bx1, by1, fill=FOLDER_DARK, edge=FOLDER_EDGE)
    # a sheet of paper peeking out
    c.rect(bx0 + 2, by0 + 2, bx1 - 2, by1 - 2, fill=PAPER, edge=PAPER_EDGE)
    c.poly(front, fill=FOLDER, edge=FOLDER_EDGE)
    c.line([(front[1][0] + 1, front[1][1] + 1), (front[2][0] - 2, front[2][1] + 1)], FOLDER_LIGHT)


def disk(c, x, y, s):
    if s == 16:
        x0, y0, x1, y1 = x + 1, y + 1, x + 14, y + 14
        lab = (x + 4, y + 2, x + 11, y + 7)
        sh = (x + 5, y + 10, x + 11, y + 14)
    else:
        x0, y0, x1, y1 = x + 2, y + 2, x + 21, y + 21
        lab = (x + 6, y + 3, x + 17, y + 11)
        sh = (x + 7, y + 15, x + 16, y + 21)
    c.poly([(x0, y0), (x1 - 2, y0), (x1, y0 + 2), (x1, y1), (x0, y1)], fill=BLUE, edge=BLUE_DARK)
    c.shade_inside(x0 + 1, y0 + 1, x1 - 1, y1 - 1, BLUE_LIGHT, 0.5)
    c.rect(*lab, fill=PAPER, edge=BLUE_DARK)
    c.vgrad(lab[0] + 1, lab[1] + 1, lab[2] - 1, lab[3] - 1, PAPER, PAPER_SHADE)
    for ly in range(lab[1] + 2, lab[3] - 1, 2):
        c.line([(lab[0] + 2, ly), (lab[2] - 2, ly)], (170, 186, 214))
    c.rect(*sh, fill=STEEL, edge=BLUE_DARK)
    c.rect(sh[0] + 1, sh[1] + 1, sh[2] - 1, sh[3] - 1, fill=STEEL_LIGHT)
    c.rect(sh[2] - (3 if s == 24 else 2), sh[1] + 1, sh[2] - 1 - (1 if s == 24 else 0), sh[3] - 1, fill=BLUE_DARK)


def picture(c, x0, y0, x1, y1):
    """A framed little landscape: the sign for a menu image."""
    c.rect(x0, y0, x1, y1, fill=PAPER, edge=INK)
    c.vgrad(x0 + 1, y0 + 1, x1 - 1, y1 - 1, SKY_LIGHT, SKY)
    w, h = x1 - x0, y1 - y0
    # sun
    if w < 14:
        c.rect(x1 - 4, y0 + 2, x1 - 3, y0 + 3, fill=SUN)
    else:
        r = max(1, w // 7)
        sx, sy = x1 - 1 - r - max(1, w // 8), y0 + 1 + r + max(0, h // 10)
        c.ellipse(sx - r, sy - r, sx + r, sy + r, fill=SUN)
    # two hills
    base = y1 - 1
    c.poly([(x0 + 1, base), (x0 + 1, base - h // 3), (x0 + w // 3, y0 + h // 2 - 1),
            (x0 + w * 2 // 3, base - h // 5), (x1 - 1, base - h // 3), (x1 - 1, base)], fill=HILL)
    c.line([(x0 + 1, base - h // 3), (x0 + w // 3, y0 + h // 2 - 1), (x0 + w * 2 // 3, base - h // 5),
            (x1 - 1, base - h // 3)], HILL_DARK)


def badge_plus(c, cx, cy, r):
    """A green plus with a dark rim, centred on (cx, cy), arm length r."""
    t = 1 if r <= 3 else 2
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
        c.rect(cx - r + dx, cy - t + dy, cx + r + dx - (1 if t == 2 else 0), cy + t + dy - (1 if t == 2 else 0) - (0), fill=GREEN_EDGE)
        c.rect(cx - t + dx, cy - r + dy, cx + t + dx - (1 if t == 2 else 0), cy + r + dy - (1 if t == 2 else 0), fill=GREEN_EDGE)
    c.rect(cx - r, cy - t + (0 if t == 2 else 1), cx + r - (1 if t == 2 else 0), cy + t - 1 - (0 if t == 2 else 1) + (1 if t == 1 else 0) - (1 if t == 1 else 0), fill=GREEN)
    c.rect(cx - t + (0 if t == 2 else 1), cy - r, cx + t - 1 - (0 if t == 2 else 1) + (1 if t == 1 else 0) - (1 if t == 1 else 0), cy + r - (1 if t == 2 else 0), fill=GREEN)


def plus_sign(c, x, y, n, w):
    """A green plus in an n x n box at (x, y), bar width w, with a dark rim."""
    a = (n - w) // 2
    c.rect(x + a - 1, y - 1, x + a + w, y + n, fill=GREEN_EDGE)
    c.rect(x - 1, y + a - 1, x + n, y + a + w, fill=GREEN_EDGE)
    c.rect(x + a, y, x + a + w - 1, y + n - 1, fill=GREEN)
    c.rect(x, y + a, x + n - 1, y + a + w - 1, fill=GREEN)
    c.rect(x + a, y, x + a + w - 1, y + a - 1, fill=GREEN_LIGHT)


def cross_sign(c, x, y, n, w):
    """A red diagonal cross in an n x n box at (x, y), stroke width w, with a dark rim."""
    for i in range(n):
        for k in range(-1, w + 1):
            for (px, py) in ((x + i, y + i + k - w // 2), (x + n - 1 - i, y + i + k - w // 2)):
                if y <= py < y + n:
                    c.px(px, py, RED_EDGE)
    for i in range(n):
        for k in range(w):
            for (px, py) in ((x + i, y + i + k - w // 2 + (0 if w > 1 else 0)), (x + n - 1 - i, y + i + k - w // 2)):
                if y <= py < y + n and 0 < i < n - 1:
                    c.px(px, py, RED)
    # rim around the ends
    for (px, py) in ((x, y), (x + n - 1, y), (x, y + n - 1), (x + n - 1, y + n - 1)):
        c.px(px, py, RED_EDGE)


def minus_sign(c, x, y, n, w):
    c.rect(x - 1, y - 1, x + n, y + w, fill=RED_EDGE)
    c.rect(x, y, x + n - 1, y + w - 1, fill=RED)


def image_one(c, x, y, s, mark):
    """One menu image with a plus (give) or a cross (take away)."""
    if s == 16:
        picture(c, x + 1, y + 1, x + 12, y + 10)
        bx, by, n, w = x + 8, y + 8, 7, 3
    else:
        picture(c, x + 1, y + 2, x + 17, y + 15)
        bx, by, n, w = x + 13, y + 13, 10, 4
    if mark == "plus":
        plus_sign(c, bx, by, n, w)
    else:
        cross_sign(c, bx, by, n, 2 if s == 16 else 3)


def image_all(c, x, y, s, mark):
    """The images of all four states: four small pictures, with a plus or a cross."""
    if s == 16:
        cells = [(1, 1), (7, 1), (1, 6), (7, 6)]
        cw, ch = 5, 4
        bx, by, n, w = x + 8, y + 8, 7, 3
    else:
        cells = [(1, 1), (10, 1), (1, 8), (10, 8)]
        cw, ch = 8, 6
        bx, by, n, w = x + 13, y + 13, 10, 4
    for i, (cx, cy) in enumerate(cells):
        x0, y0 = x + cx, y + cy
        c.rect(x0, y0, x0 + cw, y0 + ch, fill=SKY, edge=INK)
        c.vgrad(x0 + 1, y0 + 1, x0 + cw - 1, y0 + ch - 1, SKY_LIGHT, SKY)
        c.rect(x0 + 1, y0 + ch - (1 if s == 16 else 2), x0 + cw - 1, y0 + ch - 1, fill=HILL)
        if s == 24:
            c.px(x0 + cw - 2, y0 + 2, SUN)
            c.px(x0 + cw - 3, y0 + 2, SUN)
    if mark == "plus":
        plus_sign(c, bx, by, n, w)
    else:
        cross_sign(c, bx, by, n, 2 if s == 16 else 3)


def brush(c, x, y, s):
    """A broad paint brush sweeping: remove all images."""
    k = s / 16
    # handle, from top right down to the ferrule
    if s == 16:
        handle = [(14, 1), (15, 2), (9, 8), (8, 7)]
        ferrule = [(8, 6), (10, 8), (8, 10), (6, 8)]
        bristles = [(6, 8), (8, 10), (5, 14), (3, 14), (1, 13), (1, 11), (3, 9)]
    else:
        handle = [(21, 1), (23, 3), (14, 12), (12, 10)]
        ferrule = [(12, 9), (15, 12), (12, 15), (9, 12)]
        bristles = [(9, 12), (12, 15), (8, 21), (4, 22), (1, 20), (1, 16), (5, 13)]
    off = lambda pts: [(x + px, y + py) for px, py in pts]
    c.poly(off(handle), fill=WOOD, edge=WOOD_EDGE)
    c.poly(off(ferrule), fill=STEEL, edge=STEEL_EDGE)
    c.poly(off(bristles), fill=(250, 214, 120), edge=(150, 100, 30))
    # streaks in the bristles
    if s == 16:
        c.line([(x + 4, y + 11), (x + 2, y + 13)], (196, 146, 56))
        c.line([(x + 6, y + 11), (x + 4, y + 13)], (196, 146, 56))
    else:
        c.line([(x + 6, y + 16), (x + 3, y + 20)], (196, 146, 56))
        c.line([(x + 9, y + 16), (x + 6, y + 20)], (196, 146, 56))
        c.line([(x + 11, y + 16), (x + 8, y + 20)], (196, 146, 56))
    # sparkle: the images swept away
    if s == 16:
        c.px(x + 12, y + 11, BLUE)
        c.px(x + 14, y + 13, BLUE)
        c.px(x + 11, y + 14, BLUE)
    else:
        for (px, py) in ((17, 16), (20, 19), (16, 21), (21, 14)):
            c.rect(x + px, y + py, x + px + 1, y + py + 1, fill=BLUE)


def ring_arrow(c, x, y, s, col, edge, light, centre=True, geometry=None):
    """A round arrow that turns clockwise, its head at the top pointing right,
    round the four colours of a scheme: reset colours. geometry = (cx, cy,
    inner radius, outer radius, half width of the head) draws a smaller one."""
    import math
    if geometry:
        cx, cy, rin, rout, hw = geometry
        n = 2
    elif s == 16:
        cx, cy, rin, rout, hw, n = 7.5, 8.0, 3.8, 5.9, 2.9, 2
    else:
        cx, cy, rin, rout, hw, n = 11.5, 12.0, 5.8, 8.9, 4.2, 3
    rmid = (rin + rout) / 2
    gap0, gap1 = 262, 350          # degrees, clockwise from three o'clock

    def polar(a, r):
        a = math.radians(a)
        return (x + cx + r * math.cos(a), y + cy + r * math.sin(a))

    inside = set()
    for yy in range(y, y + s):
        for xx in range(x, x + s):
            dx, dy = xx + 0.5 - x - cx - 0.5, yy + 0.5 - y - cy - 0.5
            d = math.hypot(dx, dy)
            a = math.degrees(math.atan2(dy, dx)) % 360
            if rin <= d <= rout and not (gap0 < a < gap1):
                inside.add((xx, yy))
    tri = [polar(gap0, rmid - hw), polar(gap0, rmid + hw), polar(gap0 + 52, rmid)]
    head = Image.new("L", (c.w, c.h), 0)
    ImageDraw.Draw(head).polygon([(round(px), round(py)) for px, py in tri], fill=255)
    for yy in range(y, y + s):
        for xx in range(x, x + s):
            if head.getpixel((xx, yy)):
                inside.add((xx, yy))
    for (xx, yy) in inside:
        for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (xx + ox, yy + oy)
            if q not in inside and x <= q[0] < x + s and y <= q[1] < y + s:
                c.px(q[0], q[1], edge)
    for (xx, yy) in inside:
        dx, dy = xx - x - cx, yy - y - cy
        c.px(xx, yy, mix(col, light, 0.6) if dx < -0.5 and dy < -0.5 and math.hypot(dx, dy) > rmid else col)
    if centre:
        x0, y0 = x + round(cx) - n, y + round(cy) - n
        for (ox, oy), k in zip(((0, 0), (n, 0), (0, n), (n, n)), (RED, SUN, GREEN, BLUE_LIGHT)):
            c.rect(x0 + ox, y0 + oy, x0 + ox + n - 1, y0 + oy + n - 1, fill=k)


def circling_arrows(c, x, y, s):
    ring_arrow(c, x, y, s, GREEN, GREEN_EDGE, GREEN_LIGHT)


def paint_mask(c, mask, col, edge, light=None):
    """Paints the pixels set in an 'L' mask the size of the canvas in col, with
    a one-pixel rim in edge around them; light, when given, on the top row of
    each column."""
    inside = {(x, y) for y in range(c.h) for x in range(c.w) if mask.getpixel((x, y))}
    for (x, y) in inside:
        for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + ox, y + oy)
            if q not in inside:
                c.px(q[0], q[1], edge)
    for (x, y) in inside:
        top = (x, y - 1) not in inside
        c.px(x, y, light if (light and top) else col)


def undo_arrow(c, x, y, s):
    """An arrow that comes round from below and points back to the left."""
    mask = Image.new("L", (c.w, c.h), 0)
    d = ImageDraw.Draw(mask)
    if s == 16:
        cx, cy, r, w, hw, tip, tail = 6, 10, 4, 2, 3, 2, 4
    else:
        cx, cy, r, w, hw, tip, tail = 9, 14, 6, 3, 4, 3, 6
    d.arc([x + cx - r, y + cy - r, x + cx + r, y + cy + r], 270, 90, fill=255, width=w)
    top = cy - r + (w - 1) / 2
    d.polygon([(x + cx, round(y + top - hw)), (x + cx, round(y + top + hw)), (x + tip, round(y + top))], fill=255)
    d.rectangle([x + tail, y + cy + r - w + 1, x + cx, y + cy + r], fill=255)
    paint_mask(c, mask, BLUE, BLUE_DARK, BLUE_LIGHT)


def restore_defaults(c, x, y, s):
    """A page and an arrow turning back to it: back to the defaults."""
    if s == 16:
        x0, y0, x1, y1, f = x + 5, y + 0, x + 14, y + 12, 3
        lines = (4, 6, 8, 10)
    else:
        x0, y0, x1, y1, f = x + 8, y + 1, x + 21, y + 19, 4
        lines = (6, 9, 12, 15)
    c.poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)], fill=PAPER, edge=PAPER_EDGE)
    c.poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], fill=PAPER_SHADE, edge=PAPER_EDGE)
    for ly in lines:
        c.line([(x0 + 2, y + ly), (x1 - 2, y + ly)], (150, 160, 176))
    undo_arrow(c, x, y, s)


def gear(c, x, y, s):
    import math
    if s == 16:
        cx, cy, ro, ri, hole = 7.5, 7.5, 7, 5, 2
    else:
        cx, cy, ro, ri, hole = 11.5, 11.5, 10.5, 7.5, 3
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 360 / teeth / 4)
        r = ro if (i % 4) in (1, 2) else ri
        pts.append((x + cx + r * math.cos(a), y + cy + r * math.sin(a)))
    c.poly([(round(px), round(py)) for px, py in pts], fill=STEEL, edge=STEEL_EDGE)
    c.shade_inside(x, y, x + s - 1, y + s - 1, STEEL_LIGHT, 0.6)
    c.ellipse(round(x + cx - hole), round(y + cy - hole), round(x + cx + hole), round(y + cy + hole),
              fill=(0, 0, 0), edge=STEEL_EDGE)
    # the hole is transparent
    c.ellipse(round(x + cx - hole) + 1, round(y + cy - hole) + 1, round(x + cx + hole) - 1,
              round(y + cy + hole) - 1, fill=(0, 0, 0))
    for yy in range(round(y + cy - hole) + 1, round(y + cy + hole)):
        for xx in range(round(x + cx - hole) + 1, round(x + cx + hole)):
            if c.img.getpixel((xx, yy))[:3] == (0, 0, 0):
                c.img.putpixel((xx, yy), (0, 0, 0, 0))


def window(c, x0, y0, x1, y1, title=2):
    """A small window: frame, blue caption, white client; returns the client box."""
    c.rect(x0, y0, x1, y1, fill=PAPER, edge=(70, 82, 110))
    c.hgrad(x0 + 1, y0 + 1, x1 - 1, y0 + title, TITLE, TITLE_LIGHT)
    return x0 + 1, y0 + title + 1, x1 - 1, y1 - 1


def pane_bitmaps(c, x, y, s):
    """A window holding small images side by side, as the Bitmaps pane does."""
    if s == 16:
        cx0, cy0, cx1, cy1 = window(c, x + 1, y + 1, x + 14, y + 14, 2)
        tiles = [(cx0 + 1, cy0 + 1), (cx0 + 6, cy0 + 1), (cx0 + 1, cy0 + 5), (cx0 + 6, cy0 + 5)]
        tw, th = 4, 3
    else:
        cx0, cy0, cx1, cy1 = window(c, x + 1, y + 2, x + 22, y + 21, 3)
        tiles = [(cx0 + 2, cy0 + 2), (cx0 + 11, cy0 + 2), (cx0 + 2, cy0 + 8), (cx0 + 11, cy0 + 8)]
        tw, th = 7, 5
    cols = [(RED, RED_LIGHT), (GREEN, GREEN_LIGHT), (BLUE, BLUE_LIGHT), (FOLDER_DARK, FOLDER_LIGHT)]
    for (tx, ty), (col, light) in zip(tiles, cols):
        c.rect(tx, ty, tx + tw - 1, ty + th - 1, fill=col)
        c.line([(tx, ty), (tx + tw - 1, ty)], light)
        if s == 24:
            c.rect(tx - 1, ty - 1, tx + tw, ty + th, edge=mix(col, INK, 0.5))


def pane_tree(c, x, y, s, with_window=True):
    """A window with a tree of menu entries."""
    if s == 16:
        cx0, cy0, cx1, cy1 = window(c, x + 1, y + 1, x + 14, y + 14, 2)
        dot = 2
        rows = [(cx0 + 1, cy0 + 1, 8), (cx0 + 4, cy0 + 4, 6), (cx0 + 4, cy0 + 7, 6)]
        trunk = (cx0 + 2, cy0 + 3, cy0 + 8)
    else:
        cx0, cy0, cx1, cy1 = window(c, x + 1, y + 2, x + 22, y + 21, 3)
        dot = 3
        rows = [(cx0 + 2, cy0 + 2, 14), (cx0 + 7, cy0 + 7, 11), (cx0 + 7, cy0 + 12, 11)]
        trunk = (cx0 + 3, cy0 + 5, cy0 + 13)
    tx, ty0, ty1 = trunk
    c.line([(tx, ty0), (tx, ty1)], (150, 160, 176))
    for i, (rx, ry, lw) in enumerate(rows):
        if i:
            c.line([(tx, ry + dot // 2), (rx - 1, ry + dot // 2)], (150, 160, 176))
        col = FOLDER_DARK if i == 0 else BLUE
        c.rect(rx, ry, rx + dot - 1, ry + dot - 1, fill=col)
        c.line([(rx + dot + 1, ry + dot // 2), (rx + dot + lw - 4, ry + dot // 2)], INK)


def pane_settings(c, x, y, s):
    """A window with a tab and colour swatches."""
    if s == 16:
        cx0, cy0, cx1, cy1 = window(c, x + 1, y + 1, x + 14, y + 14, 2)
        c.rect(cx0 + 1, cy0 + 1, cx0 + 5, cy0 + 2, fill=(200, 208, 222))
        c.line([(cx0, cy0 + 3), (cx1, cy0 + 3)], (150, 160, 176))
        sw = [(cx0 + 1, cy0 + 5), (cx0 + 5, cy0 + 5), (cx0 + 9, cy0 + 5)]
        n = 3
    else:
        cx0, cy0, cx1, cy1 = window(c, x + 1, y + 2, x + 22, y + 21, 3)
        c.rect(cx0 + 1, cy0 + 1, cx0 + 8, cy0 + 3, fill=(200, 208, 222), edge=(150, 160, 176))
        c.line([(cx0, cy0 + 4), (cx1, cy0 + 4)], (150, 160, 176))
        c.rect(cx0 + 10, cy0 + 1, cx0 + 16, cy0 + 3, fill=PAPER_SHADE)
        sw = [(cx0 + 2, cy0 + 7), (cx0 + 8, cy0 + 7), (cx0 + 14, cy0 + 7)]
        n = 5
    for (sx, sy), col in zip(sw, (RED, GREEN, BLUE)):
        c.rect(sx, sy, sx + n - 1, sy + n - 1, fill=col, edge=INK if s == 24 else None)


def pane_preview(c, x, y, s):
    """A popup menu with its highlighted item, as the preview shows it."""
    big = s != 16
    x0, y0, x1, y1 = (x + 2, y + 1, x + 21, y + 22) if big else (x + 1, y + 1, x + 14, y + 14)
    c.rect(x0, y0, x1, y1, fill=(246, 246, 246), edge=(96, 104, 118))
    c.rect(x0 + 1, y0 + 1, x0 + (5 if big else 3), y1 - 1, fill=(214, 220, 230))
    for i, ry in enumerate([y0 + 3, y0 + 9, y0 + 15] if big else [y0 + 2, y0 + 6, y0 + 10]):
        if i == 1 and big:
            c.rect(x0 + 1, ry - 2, x1 - 1, ry + 3, fill=(186, 208, 244), edge=BLUE)
            c.rect(x0 + 2, ry - 1, x0 + 4, ry + 2, fill=SUN)
        elif i == 1:
            c.rect(x0 + 1, ry - 1, x1 - 1, ry + 2, fill=(186, 208, 244), edge=BLUE)
        if big:
            c.line([(x0 + 8, ry), (x1 - 4, ry)], INK)
            c.line([(x0 + 8, ry + 1), (x1 - 6, ry + 1)], INK)
        else:
            shift = 1 if i == 1 else 0
            c.line([(x0 + 5, ry + shift), (x1 - 3, ry + shift)], INK)


def pane_output(c, x, y, s):
    """A page of script text: the output script."""
    if s == 16:
        x0, y0, x1, y1 = x + 2, y + 1, x + 13, y + 14
        c.rect(x0, y0, x1, y1, fill=PAPER, edge=PAPER_EDGE)
        rows = [(3, 8), (5, 6), (7, 8), (9, 5), (11, 7)]
        for i, (ry, lw) in enumerate(rows):
            ind = 1 if i in (1, 2, 3) else 0
            c.line([(x0 + 2 + ind * 2, y + ry), (x0 + 1 + ind * 2 + lw - 2, y + ry)], BLUE if i in (0, 4) else INK)
    else:
        x0, y0, x1, y1 = x + 3, y + 1, x + 20, y + 22
        c.rect(x0, y0, x1, y1, fill=PAPER, edge=PAPER_EDGE)
        c.vgrad(x0 + 1, y1 - 6, x1 - 1, y1 - 1, PAPER, PAPER_SHADE)
        rows = [(4, 12), (7, 9), (10, 11), (13, 7), (16, 10), (19, 8)]
        for i, (ry, lw) in enumerate(rows):
            ind = 1 if i in (1, 2, 3, 4) else 0
            c.line([(x0 + 2 + ind * 3, y + ry), (x0 + 1 + ind * 3 + lw, y + ry)], BLUE if i in (0, 5) else INK)
            if s == 24:
                c.line([(x0 + 2 + ind * 3, y + ry + 1), (x0 + 1 + ind * 3 + lw, y + ry + 1)], (176, 186, 206) if i not in (0, 5) else (150, 180, 230))


def pane_schemes(c, x, y, s):
    """Three fanned colour cards: the schemes."""
    if s == 16:
        cards = [((x + 1, y + 4, x + 7, y + 14), RED), ((x + 5, y + 2, x + 11, y + 13), GREEN),
                 ((x + 9, y + 1, x + 14, y + 12), BLUE)]
        for (x0, y0, x1, y1), col in cards:
            c.rect(x0, y0, x1, y1, fill=PAPER, edge=INK)
            c.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 4, fill=col)
            c.line([(x0 + 1, y0 + 5), (x1 - 1, y0 + 5)], mix(col, PAPER, 0.5))
    else:
        cards = [((x + 1, y + 6, x + 10, y + 21), RED), ((x + 7, y + 3, x + 16, y + 19), GREEN),
                 ((x + 13, y + 1, x + 22, y + 17), BLUE)]
        for (x0, y0, x1, y1), col in cards:
            c.rect(x0, y0, x1, y1, fill=PAPER, edge=INK)
            c.vgrad(x0 + 1, y0 + 1, x1 - 1, y0 + 6, mix(col, PAPER, 0.35), col)
            c.rect(x0 + 1, y0 + 8, x1 - 1, y0 + 9, fill=mix(col, PAPER, 0.55))
            c.rect(x0 + 1, y0 + 11, x1 - 1, y0 + 12, fill=mix(col, PAPER, 0.75))


def help_mark(c, x, y, s):
    """A question mark on a blue disc."""
    if s == 16:
        c.ellipse(x + 1, y + 1, x + 14, y + 14, fill=BLUE, edge=BLUE_DARK)
        c.shade_inside(x + 1, y + 1, x + 14, y + 14, BLUE_LIGHT, 0.55)
        q = ["..###..", ".##.##.", "....##.", "...##..", "..##...", ".......", "..##..."]
        ox, oy = x + 5, y + 4
    else:
        c.ellipse(x + 1, y + 1, x + 22, y + 22, fill=BLUE, edge=BLUE_DARK)
        c.shade_inside(x + 1, y + 1, x + 22, y + 22, BLUE_LIGHT, 0.55)
        q = ["..####..", ".##..##.", ".##..##.", ".....##.", "....##..", "...##...", "...##...",
             "........", "...##...", "...##..."]
        ox, oy = x + 8, y + 6
    for j, row in enumerate(q):
        for i, ch in enumerate(row):
            if ch == "#":
                c.px(ox + i - 1, oy + j, PAPER)


def info_mark(c, x, y, s):
    """An "i" on a blue disc: About."""
    c.ellipse(x + 1, y + 1, x + 14, y + 14, fill=BLUE, edge=BLUE_DARK)
    c.shade_inside(x + 1, y + 1, x + 14, y + 14, BLUE_LIGHT, 0.55)
    c.rect(x + 7, y + 3, x + 8, y + 4, fill=PAPER)
    c.rect(x + 6, y + 6, x + 8, y + 6, fill=PAPER)
    c.rect(x + 7, y + 7, x + 8, y + 11, fill=PAPER)
    c.rect(x + 6, y + 12, x + 9, y + 12, fill=PAPER)


def check_picture(c, x, y, s):
    """A bold green tick: the picture of a checked View item."""
    pts = [(3, 7), (6, 10), (12, 3), (13, 4), (13, 5), (6, 12), (5, 12), (2, 9), (2, 8)]
    c.poly([(x + px, y + py) for px, py in pts], fill=GREEN, edge=GREEN_EDGE)
    c.line([(x + 3, y + 8), (x + 6, y + 11)], GREEN_LIGHT)
    c.line([(x + 7, y + 10), (x + 12, y + 4)], GREEN_LIGHT)


def scheme_card(c, x, y, s, mark=None):
    """One colour card (a scheme), with an optional plus, cross or pencil."""
    c.rect(x + 2, y + 1, x + 11, y + 14, fill=PAPER, edge=INK)
    c.vgrad(x + 3, y + 2, x + 10, y + 6, mix(BLUE, PAPER, 0.3), BLUE)
    c.rect(x + 3, y + 8, x + 10, y + 9, fill=mix(BLUE, PAPER, 0.55))
    c.rect(x + 3, y + 11, x + 10, y + 12, fill=mix(BLUE, PAPER, 0.75))
    if mark == "plus":
        plus_sign(c, x + 9, y + 9, 6, 2)
    elif mark == "cross":
        minus_sign(c, x + 8, y + 11, 7, 2)
    elif mark == "strip":
        # a new strip of three images laid over the card
        c.rect(x + 4, y + 9, x + 15, y + 14, fill=PAPER, edge=INK)
        for i, col in enumerate((RED, GREEN, SUN)):
            c.rect(x + 5 + i * 4 - (1 if i else 0) + (1 if i else 0), y + 10, x + 6 + i * 4 + (0 if i < 2 else 0), y + 13, fill=col)


def pencil_strip(c, x, y, s):
    """A scheme card with a new image strip: Change Scheme Bitmap."""
    scheme_card(c, x, y, s, "strip")


MENU_ITEMS_IMAGES = None


# ---------------------------------------------------------------------------
# The bitmaps.

def strip(draw_list, s):
    c = Canvas(s * len(draw_list), s)
    for i, fn in enumerate(draw_list):
        if fn is not None:
            fn(c, i * s, 0, s)
    return c


TOOLBAR = [
    new_page,                                        # 0 New Project
    folder,                                          # 1 Open Project
    disk,                                            # 2 Save Project
    lambda c, x, y, s: image_one(c, x, y, s, "plus"),   # 3 Set Current State Bitmap
    lambda c, x, y, s: image_one(c, x, y, s, "cross"),  # 4 Remove Current State Bitmap
    lambda c, x, y, s: image_all(c, x, y, s, "plus"),   # 5 Set All States Bitmaps
    lambda c, x, y, s: image_all(c, x, y, s, "cross"),  # 6 Remove All States Bitmaps
    brush,                                           # 7 Remove All Bitmaps
    restore_defaults,                                # 8 Restore Defaults
    gear,                                            # 9 (no button) BV Options
    pane_bitmaps,                                    # 10 View Bitmaps
    pane_tree,                                       # 11 View Menu Items
    pane_settings,                                   # 12 View Settings
    pane_preview,                                    # 13 View Preview
    pane_output,                                     # 14 View Output
    help_mark,                                       # 15 Help
    pane_schemes,                                    # 16 View Schemes
    circling_arrows,                                 # 17 Reset Colors
]

# Image n (from 1) of the menu strips; the built-in scheme gives these numbers
# to the editor's own commands.
MENU = [
    new_page,                                        # 1 New Project
    folder,                                          # 2 Open Project
    disk,                                            # 3 Save Project
    TOOLBAR[3],                                      # 4 Set Current State Bitmap
    TOOLBAR[4],                                      # 5 Remove Current State Bitmap
    TOOLBAR[5],                                      # 6 Set All States Bitmaps
    TOOLBAR[6],                                      # 7 Remove All States Bitmaps
    brush,                                           # 8 Remove All Bitmaps
    restore_defaults,                                # 9 Restore Defaults
    pane_bitmaps,                                    # 10 Bitmaps pane
    pane_tree,                                       # 11 Menu Items pane
    pane_settings,                                   # 12 Settings pane
    pane_preview,                                    # 13 Preview pane
    pane_output,                                     # 14 Output pane
    pane_schemes,                                    # 15 Schemes pane
    help_mark,                                       # 16 Help
    check_picture,                                   # 17 check mark of the View items
    info_mark,                                       # 18 About
    gear,                                            # 19 BV Options
    lambda c, x, y, s: scheme_card(c, x, y, s, "plus"),   # 20 Add Scheme
    lambda c, x, y, s: scheme_card(c, x, y, s, "cross"),  # 21 Remove Scheme
    pencil_strip,                                    # 22 Change Scheme Bitmap
    circling_arrows,                                 # 23 Reset Colors
]


def disabled(img):
    """The grey version of a picture: luminance, lifted and flattened, magenta kept."""
    out = img.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            p = px[x, y]
            if p == MAGENTA:
                continue
            lum = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]
            g = round(118 + lum * 0.5)
            px[x, y] = (g, g, g + 2 if g < 254 else g)
    return out


# Tree images: 24 x 16 each.
def tree_menu(c, x, y):
    """A menu resource: a window's menu bar."""
    c.rect(x + 2, y + 2, x + 21, y + 13, fill=PAPER, edge=(70, 82, 110))
    c.hgrad(x + 3, y + 3, x + 20, y + 4, TITLE, TITLE_LIGHT)
    c.rect(x + 3, y + 5, x + 20, y + 8, fill=(236, 236, 236))
    c.line([(x + 3, y + 9), (x + 20, y + 9)], (176, 180, 190))
    for bx in (5, 10, 15):
        c.line([(x + bx, y + 6), (x + bx + 3, y + 6)], INK)
        c.line([(x + bx, y + 7), (x + bx + 2, y + 7)], INK)


def tree_popup(c, x, y):
    """A popup: a menu title with its drop-down list."""
    c.rect(x + 3, y + 1, x + 11, y + 5, fill=(186, 208, 244), edge=BLUE)
    c.line([(x + 5, y + 3), (x + 9, y + 3)], INK)
    c.rect(x + 3, y + 5, x + 20, y + 14, fill=(250, 250, 250), edge=(96, 104, 118))
    c.rect(x + 4, y + 6, x + 6, y + 13, fill=(214, 220, 230))
    for ry in (8, 11):
        c.line([(x + 8, y + ry), (x + 18 - (3 if ry == 11 else 0), y + ry)], INK)


def tree_item(c, x, y):
    """A command: one menu item with its image."""
    c.rect(x + 2, y + 3, x + 21, y + 12, fill=(250, 250, 250), edge=(96, 104, 118))
    c.rect(x + 3, y + 4, x + 9, y + 11, fill=(214, 220, 230))
    c.rect(x + 4, y + 5, x + 8, y + 10, fill=SKY, edge=INK)
    c.px(x + 7, y + 6, SUN)
    c.line([(x + 5, y + 9), (x + 7, y + 9)], HILL)
    c.line([(x + 11, y + 7), (x + 19, y + 7)], INK)
    c.line([(x + 11, y + 8), (x + 17, y + 8)], INK)


def tree_script(c, x, y):
    """The root: the project's input resource script, a page of script text."""
    x0, y0, x1, y1, f = x + 6, y + 0, x + 17, y + 15, 3
    c.poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)], fill=PAPER, edge=PAPER_EDGE)
    c.poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], fill=PAPER_SHADE, edge=PAPER_EDGE)
    for i, (ly, ind, lw, col) in enumerate(((4, 0, 6, BLUE), (6, 2, 5, INK), (8, 2, 6, INK), (10, 2, 4, INK),
                                            (12, 0, 3, BLUE))):
        c.line([(x0 + 2 + ind, y + ly), (x0 + 1 + ind + lw, y + ly)], col)


def scheme_images():
    """Bitmap 109: 16 x 18 each: a scheme, the Schemes root, the current scheme."""
    c = Canvas(48, 18)
    # 0: one scheme, a colour card
    def card(x, col):
        c.rect(x + 2, 1, x + 13, 16, fill=PAPER, edge=INK)
        c.vgrad(x + 3, 2, x + 12, 7, mix(col, PAPER, 0.3), col)
        c.rect(x + 3, 9, x + 12, 10, fill=mix(col, PAPER, 0.55))
        c.rect(x + 3, 12, x + 12, 13, fill=mix(col, PAPER, 0.75))
    card(0, BLUE)
    # 1: the root, a fan of cards
    x = 16
    for (x0, y0, x1, y1), col in (((x + 0, 5, x + 7, 16), RED), ((x + 4, 3, x + 11, 15), GREEN),
                                  ((x + 8, 1, x + 15, 14), BLUE)):
        c.rect(x0, y0, x1, y1, fill=PAPER, edge=INK)
        c.vgrad(x0 + 1, y0 + 1, x1 - 1, y0 + 4, mix(col, PAPER, 0.3), col)
        c.line([(x0 + 1, y0 + 6), (x1 - 1, y0 + 6)], mix(col, PAPER, 0.55))
    # 2: a scheme being edited: the card with a pencil
    card(32, GREEN)
    pen = [(32 + 15, 5), (32 + 15, 7), (32 + 8, 14), (32 + 6, 15), (32 + 7, 13), (32 + 14, 5)]
    c.poly(pen, fill=(250, 206, 92), edge=WOOD_EDGE)
    c.px(32 + 6, 15, INK)
    return c


def pointer(c, ox, oy, rows):
    """Draws an arrow pointer from rows of 'X' (outline), 'o' (white) and ' ' (clear)."""
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == "X":
                c.px(ox + i, oy + j, (0, 0, 0))
            elif ch == "o":
                c.px(ox + i, oy + j, PAPER)


SMALL_ARROW = [
    "X", "XX", "XoX", "XooX", "XoooX", "XooooX", "XoooooX", "XooooooX", "XoooooooX",
    "XooooXXXXX", "XoXooX", "XX XooX", "X   XooX", "     XooX", "     XooX", "      XX",
]

ARROW = [
    "X", "XX", "XoX", "XooX", "XoooX", "XooooX", "XoooooX", "XooooooX", "XoooooooX",
    "XooooooooX", "XoooooXXXXX", "XooXooX", "XoX XooX", "XX  XooX", "X    XooX",
    "     XooX", "      XX",
]


def no_image_arrow():
    """Bitmap 103: the plain arrow pointer: no image picked."""
    c = Canvas(16, 16)
    pointer(c, 4, 0, SMALL_ARROW)
    return c


def drag_arrow():
    """Bitmap 110: 32 x 32, the arrow pointer with its tip at (5, 13); the picked
    image is drawn into the lower right quarter."""
    c = Canvas(32, 32)
    pointer(c, 5, 13, ARROW)
    return c


# Shape samples: bitmap 107, six 114 x 59 pictures.
SAMPLE = {
    "menu": (250, 250, 250), "menu_sel": (196, 214, 244), "text": (0, 0, 0), "text_sel": (0, 0, 0),
    "frame": (44, 94, 180), "img_frame": (44, 94, 180), "img_back": (218, 224, 236),
    "img_back_sel": (150, 184, 236), "border_light": (255, 255, 255), "border_dark": (128, 128, 128),
}


def font(size):
    for path in ("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def menu_item(c, L, T, Rt, style, selected, text, image_fn):
    """One menu item of 22 pixels, painted by the run-time library's rules for this style."""
    B = T + 22
    k = SAMPLE
    c.rect(L, T, Rt - 1, B - 1, fill=k["menu"])
    col = (L, T, L + 22, B)
    item = [L, T, Rt, B]
    if not selected:
        if style in (5, 6):
            item[0] = L + 22
            c.rect(*_r(col), fill=k["img_back"])
        c.rect(*_r(item), fill=k["menu"])
        if style in (5, 6):
            c.rect(*_r(col), fill=k["img_back"])
    else:
        occupied = style in (3, 4, 6)     # the sample item has an image
        if style in (3, 4):
            item[0] = L + 24
        c.rect(*_r(item), fill=k["menu_sel"])
        if occupied:
            c.rect(*_r(col), fill=k["img_back_sel"])
        if style in (2, 3, 5, 6):
            c.rect(*_r(item), edge=k["frame"])
        if style in (3, 4):
            c.rect(*_r(col), edge=k["img_frame"])
    f = font(11)
    c.d.text((L + 28, T + 11), text, font=f, fill=(k["text_sel"] if selected else k["text"]) + (255,),
             anchor="lm")
    image_fn(c, L + 3, T + 3, 16)


def _r(box):
    x0, y0, x1, y1 = box
    return x0, y0, x1 - 1, y1 - 1


def shape_samples():
    c = Canvas(684, 59)
    for i in range(6):
        x = i * 114
        # a popup's raised border around two items
        c.rect(x + 1, 0, x + 112, 58, fill=SAMPLE["menu"], edge=SAMPLE["border_dark"])
        c.line([(x + 1, 0), (x + 112, 0)], (214, 214, 214))
        c.line([(x + 1, 0), (x + 1, 58)], (214, 214, 214))
        c.line([(x + 2, 1), (x + 111, 1)], SAMPLE["border_light"])
        c.line([(x + 2, 1), (x + 2, 57)], SAMPLE["border_light"])
        menu_item(c, x + 4, 6, x + 110, i + 1, False, "Open", folder)
        menu_item(c, x + 4, 30, x + 110, i + 1, True, "Save", disk)
    return c


def fill_images():
    """Bitmap 108: six 32 x 32: solid, horizontal, vertical, pattern, pattern normal, pattern selected."""
    c = Canvas(192, 32)
    a, b = (44, 94, 180), (206, 224, 250)

    def tile(x):
        c.rect(x + 2, 2, x + 29, 29, edge=INK)
        return x + 3, 3, x + 28, 28

    x0, y0, x1, y1 = tile(0)
    c.rect(x0, y0, x1, y1, fill=(92, 140, 220))
    x0, y0, x1, y1 = tile(32)
    c.hgrad(x0, y0, x1, y1, a, b)
    x0, y0, x1, y1 = tile(64)
    c.vgrad(x0, y0, x1, y1, a, b)
    x0, y0, x1, y1 = tile(96)
    for yy in range(y0, y1 + 1):
        for xx in range(x0, x1 + 1):
            u, v = (xx - x0) % 6, (yy - y0) % 6
            col = (206, 224, 250)
            if (u + v) % 6 in (0, 1):
                col = (44, 94, 180)
            if u == 3 and v == 3:
                col = SUN
            c.px(xx, yy, col)
    # placeholders until a pattern bitmap is loaded: an empty dotted tile with a
    # small picture; the selected one tinted like a selection
    for n, (back, edge) in enumerate((((246, 246, 246), (120, 120, 120)), ((204, 220, 246), (44, 94, 180)))):
        x = 128 + n * 32
        c.rect(x + 2, 2, x + 29, 29, fill=back)
        for t in range(2, 30, 2):
            for (px, py) in ((x + t, 2), (x + t, 29), (x + 2, t), (x + 29, t)):
                c.px(px, py, edge)
        picture(c, x + 9, 10, x + 22, 21)
    return c


# ---------------------------------------------------------------------------
# Icons: 32-bit colour with alpha, 16, 32 and 48 pixels.

def icon_picture(n, variant):
    """The product's sign: a popup menu with a coloured image column and a
    highlighted item, and a paint brush over it."""
    big = 4
    s = n * big
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = s / 32.0

    def R(v):
        return round(v * u)

    # shadow
    d.rounded_rectangle([R(4), R(4), R(28), R(30)], radius=R(2), fill=(0, 0, 0, 60))
    # the popup
    d.rounded_rectangle([R(2), R(2), R(26), R(28)], radius=R(1.5), fill=(250, 250, 250, 255),
                        outline=(70, 82, 110, 255), width=max(1, R(1)))
    # image column
    d.rectangle([R(3), R(3), R(9), R(27)], fill=(214, 222, 236, 255))
    rows = [6, 11, 16, 21, 25]
    for i, ry in enumerate(rows[:4]):
        yy = ry
        if i == 1:
            # the highlighted item, a gradient bar
            for k in range(R(8.5), R(13.5) + 1):
                pass
            bar = Image.new("RGBA", (R(23), R(5)), (0, 0, 0, 0))
            bd = ImageDraw.Draw(bar)
            for xx in range(bar.width):
                t = xx / max(1, bar.width - 1)
                col = mix((44, 94, 200), (140, 190, 250), t) if variant == 1 else mix((200, 60, 50), (250, 190, 90), t)
                bd.line([xx, 0, xx, bar.height], fill=col + (255,))
            img.alpha_composite(bar, (R(3), R(8.5)))
            d.rectangle([R(3), R(8.5), R(3) + bar.width - 1, R(8.5) + bar.height - 1],
                        outline=(24, 58, 128, 255), width=max(1, R(0.6)))
            textcol = (255, 255, 255, 255)
        else:
            textcol = (70, 76, 90, 255)
        cols = [(220, 52, 44), (255, 206, 40), (52, 168, 60), (46, 104, 196)]
        d.rectangle([R(4), R(yy - 1.5 + 0), R(8), R(yy + 2)], fill=cols[i] + (255,))
        d.rectangle([R(11), R(yy), R(22 - (i % 2) * 3), R(yy + 1)], fill=textcol)
    # a paint brush crossing the lower right corner
    d.polygon([(R(30.5), R(13)), (R(31.5), R(14.5)), (R(22.5), R(24)), (R(21), R(22.5))],
              fill=(196, 130, 64, 255), outline=(120, 72, 28, 255))
    d.polygon([(R(21.5), R(21)), (R(24), R(23.5)), (R(22), R(25.5)), (R(19.5), R(23))],
              fill=(196, 202, 212, 255), outline=(96, 104, 118, 255))
    d.polygon([(R(19.5), R(23)), (R(22), R(25.5)), (R(18), R(30)), (R(14.5), R(30.5)), (R(16), R(26))],
              fill=(220, 52, 44, 255) if variant == 1 else (46, 104, 196, 255), outline=(120, 24, 20, 255))
    return img.resize((n, n), Image.LANCZOS)


def icon_small(variant):
    """The product's sign drawn pixel by pixel at 16 x 16, where a scaled-down
    picture would blur: popup, image column, highlighted item, brush."""
    c = Canvas(16, 16)
    c.rect(0, 0, 12, 14, fill=PAPER, edge=(70, 82, 110))
    c.rect(1, 1, 4, 13, fill=(214, 222, 236))
    hi = ((44, 94, 200), (140, 190, 250)) if variant == 1 else ((200, 60, 50), (250, 190, 90))
    c.hgrad(1, 5, 11, 8, hi[0], hi[1])
    c.rect(1, 5, 11, 8, edge=(24, 58, 128) if variant == 1 else (130, 30, 20))
    for (yy, col) in ((2, RED), (6, SUN), (10, GREEN)):
        c.rect(2, yy, 3, yy + 1, fill=col)
    c.line([(6, 3), (10, 3)], (70, 76, 90))
    c.line([(6, 7), (9, 7)], PAPER)
    c.line([(6, 11), (10, 11)], (70, 76, 90))
    # the brush, from the top right down to its tip at the lower left
    c.line([(15, 6), (12, 9)], WOOD_EDGE)
    c.line([(14, 6), (11, 9)], WOOD)
    c.line([(15, 7), (12, 10)], WOOD_EDGE)
    c.rect(10, 10, 11, 11, fill=STEEL)
    c.px(11, 9, STEEL_EDGE)
    c.px(12, 10, STEEL_EDGE)
    tip = RED if variant == 1 else BLUE
    tip_edge = RED_EDGE if variant == 1 else BLUE_DARK
    c.poly([(9, 11), (10, 12), (8, 15), (6, 15), (7, 13)], fill=tip, edge=tip_edge)
    return c.img


def write_ico(path, images):
    """An .ico of 32-bit images (BGRA, bottom-up) with their AND masks."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for im in images:
        w, h = im.size
        xor = bytearray()
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = im.getpixel((x, y))
                xor += bytes((b, g, r, a))
        stride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            row = bytearray(stride)
            for x in range(w):
                if im.getpixel((x, y))[3] < 128:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blob = header + bytes(xor) + bytes(mask)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)))
        for e in entries:
            f.write(e)
        for b in blobs:
            f.write(b)


# ---------------------------------------------------------------------------

def build():
    out = {}
    out[101] = strip(TOOLBAR, 24).flat()
    out[104] = disabled(out[101])
    tree = Canvas(96, 16)
    for i, fn in enumerate((tree_menu, tree_popup, tree_item, tree_script)):
        fn(tree, i * 24, 0)
    out[102] = tree.flat()
    out[103] = no_image_arrow().flat()
    out[105] = strip(MENU, 16).flat()
    out[106] = disabled(out[105])
    out[107] = shape_samples().flat()
    out[108] = fill_images().flat()
    out[109] = scheme_images().flat()
    out[110] = drag_arrow().flat()
    sizes = {101: (432, 24), 102: (96, 16), 103: (16, 16), 104: (432, 24), 105: (368, 16),
             106: (368, 16), 107: (684, 59), 108: (192, 32), 109: (48, 18), 110: (32, 32)}
    for k, im in out.items():
        assert im.size == sizes[k], (k, im.size)
    icons = {1: [icon_small(1)] + [icon_picture(n, 1) for n in (32, 48)],
             2: [icon_small(2)] + [icon_picture(n, 2) for n in (32, 48)]}
    return out, icons


def contact_sheet(bitmaps, icons, path, zoom=6):
    rows = []
    for k in sorted(bitmaps):
        im = bitmaps[k]
        # magenta shown as the menu grey, with a checker to tell it apart
        shown = Image.new("RGB", im.size)
        for y in range(im.height):
            for x in range(im.width):
                p = im.getpixel((x, y))
                shown.putpixel((x, y), p if p != MAGENTA else ((236, 233, 216) if (x + y) % 2 else (226, 223, 206)))
        big = shown.resize((im.width * zoom, im.height * zoom), Image.NEAREST)
        rows.append((f"bitmap {k} ({im.width} x {im.height})", big, shown))
    for k, ims in icons.items():
        strip_w = sum(i.width for i in ims) + 8 * len(ims)
        sh = Image.new("RGB", (strip_w, 48), (236, 233, 216))
        x = 0
        for i in ims:
            sh.paste(i, (x, 0), i)
            x += i.width + 8
        rows.append((f"icon {k}", sh.resize((sh.width * zoom // 2, sh.height * zoom // 2), Image.NEAREST), sh))
    width = max(max(b.width, s.width * 1) for _, b, s in rows) + 20
    height = sum(b.height + s.height + 30 for _, b, s in rows) + 10
    sheet = Image.new("RGB", (min(width, 4200), height), (255, 255, 255))
    d = ImageDraw.Draw(sheet)
    y = 5
    for title, big, small in rows:
        d.text((10, y), title, fill=(0, 0, 0), font=font(14))
        y += 18
        sheet.paste(small, (10, y))
        y += small.height + 4
        sheet.paste(big, (10, y))
        y += big.height + 8
    sheet.save(path)


def on_white(im):
    out = im.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            if px[x, y] == MAGENTA:
                px[x, y] = (255, 255, 255)
    return out


def write_help_pictures(bitmaps, folder):
    """The help file shows the style and fill buttons as the Settings pane does."""
    os.makedirs(folder, exist_ok=True)
    for i in range(6):
        on_white(bitmaps[107].crop((i * 114, 0, i * 114 + 114, 59))).save(os.path.join(folder, f"style{i + 1}.png"))
    for i in range(4):
        on_white(bitmaps[108].crop((i * 32, 0, i * 32 + 32, 32))).save(os.path.join(folder, f"fill{i + 1}.png"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sheet", help="also write an enlarged contact sheet (PNG) here")
    ap.add_argument("--out", default=HERE, help="folder to write the pictures into")
    ap.add_argument("--help-images", default=os.path.join(HERE, "..", "..", "help", "images"),
                    help="folder for the help file's pictures of the styles and fills ('' for none)")
    args = ap.parse_args()
    bitmaps, icons = build()
    for k, im in bitmaps.items():
        im.save(os.path.join(args.out, f"bitmap{k}.bmp"))
    for k, ims in icons.items():
        write_ico(os.path.join(args.out, f"icon{k}.ico"), ims)
    if args.help_images:
        write_help_pictures(bitmaps, args.help_images)
    if args.sheet:
        contact_sheet(bitmaps, icons, args.sheet)


if __name__ == "__main__":
    main()
