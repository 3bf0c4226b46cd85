# The whole set-up on a fresh machine is `make test` (installs, builds, tests) and `make run`.
JOBS ?= $(shell nproc)
CTEST_ARGS ?=

.PHONY: all setup native native-asan win32 test test-native test-win32 run bench clean

all: native win32

setup:
	@tools/setup

native: setup
	@cmake --preset native >/dev/null
	@cmake --build --preset native -j $(JOBS)

native-asan: setup
	@cmake --preset native-asan >/dev/null
	@cmake --build --preset native-asan -j $(JOBS)

win32: setup
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS)

test-native: native native-asan
	ctest --preset native $(CTEST_ARGS)
	ctest --preset native-asan $(CTEST_ARGS)

test-win32: win32
	ctest --preset win32 $(CTEST_ARGS)

# Native tests first (fast, sanitized), then everything under Wine; CTest's summary comes last.
test: native native-asan win32
	ctest --preset native $(CTEST_ARGS)
	ctest --preset native-asan $(CTEST_ARGS)
	ctest --preset win32 $(CTEST_ARGS)

run: win32
	tools/wine-run build/win32/bin/brisvel-cli.exe menus examples/app/app.rc

bench: setup win32
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	tools/bench

clean:
	rm -rf build
