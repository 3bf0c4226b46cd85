# The whole set-up on a fresh machine is `make test` (installs, builds, tests) and `make run`.
JOBS ?= $(shell nproc)
CTEST_ARGS ?=

.PHONY: all setup native native-asan win32 win64 fuzz fuzz-build fuzz-regress test test-native test-win32 test-win64 run bench dist clean

all: native win32

setup:
	@tools/setup

native: setup
	@cmake --preset native >/dev/null
	@cmake --build --preset native -j $(JOBS)

native-asan: setup
	@cmake --preset native-asan >/dev/null
	@cmake --build --preset native-asan -j $(JOBS)

# The libraries and demos for 64-bit applications. The 32-bit tree's release
# zip and end-to-end test take their x64 files from it, so it is built first.
win64: setup
	@cmake --preset win64 >/dev/null
	@cmake --build --preset win64 -j $(JOBS)

win32: setup win64
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS)

# The libFuzzer targets (parser, INI, scheme, project, BVSCHEME and its extension block, BMP) under
# AddressSanitizer. `make fuzz` explores: each target FUZZ_SECONDS from its
# committed corpus, new inputs in build/fuzz/corpus. `make test` only replays
# the committed corpora (fuzz-regress), so its result is the same every time.
FUZZ_SECONDS ?= 20
FUZZ_TARGETS = parser_fuzz ini_fuzz scheme_file_fuzz project_file_fuzz bvscheme_fuzz bvscheme_ext_fuzz bmp_fuzz
fuzz-build: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	@tools/fuzz explore $(FUZZ_SECONDS)

fuzz-regress: fuzz-build
	@tools/fuzz regress

test-native: native native-asan
	ctest --preset native $(CTEST_ARGS)
	ctest --preset native-asan $(CTEST_ARGS)

test-win32: win32
	ctest --preset win32 $(CTEST_ARGS)

test-win64: win64
	ctest --preset win64 $(CTEST_ARGS)

# Native tests first (fast, sanitized), then everything under Wine, 32-bit and
# 64-bit; CTest's summary comes last.
test: native native-asan win64 win32 fuzz-regress
	ctest --preset native $(CTEST_ARGS)
	ctest --preset native-asan $(CTEST_ARGS)
	ctest --preset win32 $(CTEST_ARGS)
	ctest --preset win64 $(CTEST_ARGS)

# The editor on the demo project: in Wine's virtual desktop when there is a
# display, otherwise on a private one, where it leaves a screenshot.
run: win32
	tools/run-editor

bench: setup win64 win32
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	tools/bench

# The release zip (programs, libraries for 32-bit and 64-bit applications,
# help file, demo, README, LICENSE).
dist: win32
	@cmake --build --preset win32 --target dist
	@ls build/win32/Brisvel-*-win.zip

clean:
	rm -rf build
