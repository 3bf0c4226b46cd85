#!/usr/bin/env python3
"""The editor's end-to-end check: runs the EndToEnd test of editor_win32_tests
under Wine with a folder of its own, compiles the output script it saved with
windres, and compares every BVSCHEME resource with its scheme file's bytes
(header, colours and item table, in the struct form of the scheme file)."""
import os
import re
import struct
import subprocess
import sys


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def struct_bytes(value):
    """The bytes of a struct-form value, its check byte verified."""
    data = bytes.fromhex(value)
    if len(data) < 1 or sum(data[:-1]) & 0xFF != data[-1]:
        raise ValueError("bad check byte in " + value)
    return data[:-1]


def scheme_bytes(path):
    values = {}
    with open(path, "rb") as f:
        for line in f.read().decode("latin-1").splitlines():
            m = re.match(r"\s*([A-Za-z_]+)\s*=\s*(.*?)\s*$", line)
            if m:
                values.setdefault(m.group(1).lower(), m.group(2))
    data = struct_bytes(values["headers"]) + struct_bytes(values["brushes"])
    if "items" in values:
        data += struct_bytes(values["items"])
    return data


def read_name(res, pos):
    if struct.unpack_from("<H", res, pos)[0] == 0xFFFF:
        return struct.unpack_from("<H", res, pos + 2)[0], pos + 4
    end = pos
    while struct.unpack_from("<H", res, end)[0] != 0:
        end += 2
    return res[pos:end].decode("utf-16-le"), end + 2


def resources(res):
    pos = 0
    while pos + 8 <= len(res):
        data_size, header_size = struct.unpack_from("<II", res, pos)
        kind, after = read_name(res, pos + 8)
        name, _ = read_name(res, after)
        start = pos + header_size
        yield kind, name, res[start:start + data_size]
        pos = (start + data_size + 3) & ~3


def main():
    wine_run, prefix, test_exe, windres, source_dir, work = sys.argv[1:7]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ)
    env["BRISVEL_E2E_DIR"] = windows_path(work)
    env["BRISVEL_E2E_SCRIPT"] = windows_path(os.path.join(source_dir, "examples/app/app.rc"))
    env["BRISVEL_E2E_STRIP"] = windows_path(os.path.join(source_dir, "examples/demo/menu.bmp"))
    run = subprocess.run([wine_run, "--prefix", prefix, test_exe, "--gtest_filter=EndToEnd.*"], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(run.stdout[-3000:])
    if run.returncode != 0 or "[  PASSED  ] 1 test" not in run.stdout:
        print("the editor's end-to-end test failed")
        return 1
    script = os.path.join(work, "DemoBV.rc")
    compiled = os.path.join(work, "DemoBV.res")
    subprocess.run([windres, "-O", "res", "-i", script, "-o", compiled], check=True)
    with open(compiled, "rb") as f:
        found = {str(name).upper(): data for kind, name, data in resources(f.read())
                 if str(kind).upper() == "BVSCHEME"}
    failures = 0
    for scheme in ("Demo", "Second"):
        expected = scheme_bytes(os.path.join(work, scheme + ".bvs"))
        got = found.get(scheme.upper())
        if got != expected:
            print("%s: BVSCHEME resource (%s bytes) differs from %s.bvs (%d bytes)"
                  % (scheme, "no" if got is None else len(got), scheme, len(expected)))
            failures += 1
        else:
            items = (len(expected) - 64) // 8
            print("%s: %d bytes, %d items, equal to the scheme file" % (scheme, len(expected), items))
    if len(found) != 2:
        print("expected 2 BVSCHEME resources, found %d" % len(found))
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
