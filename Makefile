# The whole set-up on a fresh machine is `make test` (installs, builds, tests) and `make run`.
JOBS ?= $(shell nproc)
CTEST_ARGS ?=

.PHONY: all setup native native-asan win32 fuzz test test-native test-win32 run bench dist clean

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

# The parser's libFuzzer target, run briefly under AddressSanitizer. New inputs
# go to build/fuzz/corpus; the committed seeds in rcscript/fuzz/corpus stay as they are.
FUZZ_SECONDS ?= 20
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target parser_fuzz
	@mkdir -p build/fuzz/corpus
	@echo "fuzzing the resource-script parser for $(FUZZ_SECONDS) s"
	@build/fuzz/bin/parser_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
	  -dict=rcscript/fuzz/rc.dict -artifact_prefix=build/fuzz/ build/fuzz/corpus rcscript/fuzz/corpus \
	  >build/fuzz/parser_fuzz.log 2>&1 || { tail -40 build/fuzz/parser_fuzz.log; exit 1; }
	@grep -E '^Done|#[0-9]+.*DONE' build/fuzz/parser_fuzz.log | tail -1

test-native: native native-asan
	ctest --preset native $(CTEST_ARGS)
	ctest --preset native-asan $(CTEST_ARGS)

test-win32: win32
	ctest --preset win32 $(CTEST_ARGS)

# Native tests first (fast, sanitized), then everything under Wine; CTest's summary comes last.
test: native native-asan win32 fuzz
	ctest --preset native $(CTEST_ARGS)
	ctest --preset native-asan $(CTEST_ARGS)
	ctest --preset win32 $(CTEST_ARGS)

run: win32
	tools/wine-run build/win32/bin/brisvel-cli.exe menus examples/app/app.rc

bench: setup win32
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	tools/bench

# The release zip (programs, libraries, help file, demo, README, LICENSE).
dist: win32
	@cmake --build --preset win32 --target dist
	@ls build/win32/Brisvel-*-win32.zip

clean:
	rm -rf build
