#!/usr/bin/env python3
"""The Settings pane's whole loop: the SettingsLoop test of editor_win32_tests
edits a copy of the demo project in the panes and saves it; windres compiles
the saved output script into the demo application, which opens its File
popup drawn by Bvrun; the highlighted and the plain item of that popup must
show the preview's colours in the same places, 3 pixels further left (the
preview draws its samples 3 pixels in).

  settings_loop_check.py WINE_RUN PREFIX TEST_EXE WINDRES CXX SOURCE_DIR BIN_DIR BVRUN_IMPORT_LIB WORK"""
import os
import shutil
import struct
import subprocess
import sys

IMG_FRAME = (10, 250, 200)
FRAME = (250, 10, 200)
MENU = (230, 220, 200)
MENU_SEL = (40, 80, 160)
TEXT_SEL = (255, 255, 254)


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def read_bmp(path):
    """A 24-bit .bmp as rows of (r, g, b), top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        raise ValueError("%s: %d bits per pixel" % (path, bits))
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        rows.append([(data[start + 3 * x + 2], data[start + 3 * x + 1], data[start + 3 * x])
                     for x in range(width)])
    if height > 0:
        rows.reverse()
    return rows


def bounds(rows, colour):
    """Left, top, right, bottom (exclusive) of the pixels of one colour."""
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if pixel == colour:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def run(command, **kw):
    print("$ " + " ".join(command))
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


def main():
    wine_run, prefix, test_exe, windres, cxx, source_dir, bin_dir, bvrun_lib, work = sys.argv[1:10]
    demo = os.path.join(source_dir, "examples", "demo")
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(demo, work)

    # 1. The edit in the editor, saved.
    env = dict(os.environ, BRISVEL_SETTINGS_LOOP=windows_path(work))
    edit = run([wine_run, "--prefix", prefix, test_exe, "--gtest_filter=SettingsLoop.*"], env=env)
    print(edit.stdout[-2000:])
    if edit.returncode != 0 or "[  PASSED  ] 1 test" not in edit.stdout:
        print("the editor's part of the loop failed")
        return 1

    # 2. The saved output script compiled into the demo application.
    resources = os.path.join(work, "demo_res.o")
    compiled = run([windres, "-I", work, "-i", os.path.join(work, "demo.rc"), "-O", "coff", "-o", resources])
    if compiled.returncode != 0:
        print(compiled.stdout)
        return 1
    program = os.path.join(bin_dir, "settings_loop_demo.exe")  # beside Bvrun.dll
    sources = [os.path.join(work, name) for name in ("main.cpp", "demo_window.cpp", "self_test.cpp")]
    built = run([cxx, "-std=c++17", "-O1", "-DWIN32_LEAN_AND_MEAN", "-DNOMINMAX", "-D_WIN32_WINNT=0x0601",
                 "-I", work, "-I", os.path.join(source_dir, "bvrun", "include")] + sources +
                [resources, bvrun_lib, "-luser32", "-lgdi32", "-mwindows", "-static",
                 "-static-libgcc", "-static-libstdc++", "-o", program])
    if built.returncode != 0:
        print(built.stdout)
        return 1

    # 3. Its File popup, drawn by Bvrun: the demo's self test opens it, first
    # item highlighted, and saves the screen (its own colour checks expect the
    # shipped scheme, so its verdict does not count here).
    shot_prefix = os.path.join(work, "loop")
    run([wine_run, "--prefix", prefix, program, "/selftest", windows_path(shot_prefix)])
    popup = read_bmp(shot_prefix + "_blue.bmp")
    samples = read_bmp(os.path.join(work, "preview_samples.bmp"))
    w = len(samples[0]) // 4

    failures = []

    def same(what, got, expected):
        if got != expected:
            failures.append("%s: popup %s, preview %s" % (what, got, expected))

    column = bounds(popup, IMG_FRAME)
    if not column:
        print("no framed image column in the popup")
        return 1
    left, top, right, bottom = column
    print("popup: highlighted item's image column at (%d, %d)-(%d, %d)" % column)
    if right - left != 22 or bottom - top != 22:
        failures.append("image column %dx%d, not 22x22" % (right - left, bottom - top))
    # The highlighted item against sample 2 (unchecked, selected), 3 pixels on:
    # the framed column with its fill and image, the 2-pixel gap, the framed
    # selection's top rows.
    sample = w
    for dy in range(22):
        for dx in range(24):
            same("selected item (%d, %d)" % (dx, dy), popup[top + dy][left + dx], samples[dy][sample + 3 + dx])
    for dx in range(24, 60):
        for dy in (0, 1, 21):
            same("selection (%d, %d)" % (dx, dy), popup[top + dy][left + dx], samples[dy][sample + 3 + dx])
    same("selection frame, left", popup[top + 10][left + 24], FRAME)
    same("selection fill", popup[top + 1][left + 30], MENU_SEL)
    item_right = max(x for x, p in enumerate(popup[top + 10]) if p == FRAME) + 1
    same("selection frame, right", popup[top + 10][item_right - 1], samples[10][sample + w - 1])
    if not any(p == TEXT_SEL for p in popup[top + 10][left + 24:item_right]):
        failures.append("no selected text colour in the popup's highlighted item")
    if not any(p == TEXT_SEL for p in samples[10][sample:sample + w]):
        failures.append("no selected text colour in the preview's selected sample")
    # The plain item below against sample 1: the menu colour over its top row.
    for dx in range(0, 60):
        same("plain item (%d, 1)" % dx, popup[bottom + 1][left + dx], samples[1][3 + dx])
    same("plain item colour", popup[bottom + 1][left + 2], MENU)

    if failures:
        print("%d differences, the first ones:" % len(failures))
        for line in failures[:20]:
            print("  " + line)
        return 1
    print("the popup shows the preview's colours in the same places, 3 pixels further left")
    return 0


if __name__ == "__main__":
    sys.exit(main())
