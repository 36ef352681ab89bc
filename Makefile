# Day-to-day commands; the README lists them. Every target that builds first
# makes sure the Debian packages it needs are there: scripts/setup installs
# what is missing from the target's group, so 'make run' brings only what the
# program needs and 'make test' adds what the tests drive. The build folders
# are CMake's presets (CMakePresets.json), one for each build.
# CMAKE_FLAGS go to every configuration; CI sets
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON there.
BUILD ?= build
CMAKE_FLAGS ?=
CTEST_FLAGS ?=

.PHONY: all configure configure-tests build test run demo key clean format format-check

all: build

# One build folder: 'make run' and 'make build' configure it without the
# tests where it is new, 'make test' adds them.
configure:
	@bash scripts/setup run
	@bash scripts/configure $(BUILD) program $(CMAKE_FLAGS)

configure-tests:
	@bash scripts/setup test
	@bash scripts/configure $(BUILD) tests $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

test: configure-tests
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure $(CTEST_FLAGS)

# Starts the program where a display can be reached; elsewhere says so.
run: configure
	cmake --build $(BUILD) --target lab5
	@if { [ -n "$$DISPLAY" ] && xdpyinfo >/dev/null 2>&1; } || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(BUILD)/qt/app/lab5; \
	else \
		echo "run: no display to show lab5 on; 'make demo' runs it in a virtual display and saves screenshots"; \
	fi

# Runs the program in a virtual display: enters abc and then 37, and saves
# the entry window, the error box and the filled lab-work window as PNGs.
demo: configure-tests
	cmake --build $(BUILD) --target lab5
	bash qt/app/tests/e2e/demo.sh $(BUILD)/qt/app/lab5 $(BUILD)/demo

key: build
	$(BUILD)/key/lab5-key $(ENTRIES)

# The Debian package for the lab computers, written to $(BUILD)/lab5_1.0.0_<arch>.deb.
.PHONY: package
package: build
	@bash scripts/setup package
	cmake --build $(BUILD) --target package

# Fuzzes the generator and the answer key's reading of rosters and shown
# texts with libFuzzer (Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), each target FUZZ_SECONDS from its seed corpus:
# every target fuzz/CMakeLists.txt defines, or those FUZZ_TARGETS names.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
.PHONY: fuzz
fuzz:
	@bash scripts/setup fuzz
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build --preset fuzz
	bash fuzz/run build-fuzz/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Times the conversions and the trial generator against the C library in a
# Release build and prints how many times faster lab5 is on each; then times
# lab5's start-up and peak memory against the same entry window written in
# plain Qt and against a bare Qt window, a press with a pasted megabyte until
# its error box against one with abc, the browser edition's start (the
# served page against a blank page served the same way) and press in
# headless Chromium and a long paste in each engine, the key page's keys of
# 1,000 to 100,000 students and of a 10 MB name with the CPU slowed 4 times
# (time per student, longest task, memory; 'make test' runs its quick form),
# and three Lighthouse audits of the student's page and of the key page in
# the served folder, with the machine's load, as a phone on a slow network
# loads them.
# 'make bench-quick' is their quick form, which CI runs: one short run of
# each (BENCH_RUNS=1), the same ratios printed, no threshold, so that a
# benchmark that no longer runs fails there.
BENCH_BUILD = build-bench
BENCH_RUNS ?=
GBENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
.PHONY: bench bench-quick
bench:
	@bash scripts/setup bench
	cmake --preset bench $(CMAKE_FLAGS)
	cmake --build --preset bench
	$(BENCH_BUILD)/bench/lab5_bench $(GBENCH_FLAGS) --benchmark_enable_random_interleaving=true \
		--benchmark_format=json >$(BENCH_BUILD)/bench/results.json
	python3 bench/ratios.py $(BENCH_BUILD)/bench/results.json
	bash bench/startup/run $(BENCH_BUILD)/bench/startup/map_timer $(BENCH_BUILD)/bench/startup/lab5_startup_bare \
		$(BENCH_BUILD)/bench/startup/lab5_startup_baseline $(BENCH_BUILD)/qt/app/lab5 $(BENCH_RUNS)
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bench/error_box/error_box_bench $(BENCH_RUNS)
	python3 bench/key/run $(BENCH_BUILD)/key/lab5-key $(BENCH_RUNS)
	bash scripts/build-web $(WEB_BUILD)
	LAB5_WEB_BUILD=$(WEB_BUILD) node bench/web/page_bench.mjs $(BENCH_RUNS)
	LAB5_WEB_BUILD=$(WEB_BUILD) node bench/web/key_page_bench.mjs $(BENCH_RUNS)
	LAB5_WEB_BUILD=$(WEB_BUILD) node bench/web/lighthouse.mjs $(BENCH_RUNS)

bench-quick: BENCH_RUNS = 1
bench-quick: GBENCH_FLAGS = --benchmark_min_time=0.01
bench-quick: bench

# Times lab5.exe's start-up under wine and its peak working set against the
# same entry window written in plain Win32, alternated on a virtual display
# (bench/win32/run), in the Windows build folder, build-windows.
.PHONY: bench-windows
bench-windows:
	@bash scripts/setup cross
	bash scripts/configure-cross windows
	cmake --build build-windows --target lab5 lab5_startup_bench entry_window_baseline
	bash bench/win32/run build-windows $(BENCH_RUNS)

# Its quick form, which CI runs: one run of each.
.PHONY: bench-windows-quick
bench-windows-quick: BENCH_RUNS = 1
bench-windows-quick: bench-windows

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test with leak detection on: any report ends the program with a
# failure status. Leaks that system libraries keep are in test_support/lsan.supp;
# the sanitizers' options are the test preset's. The browser edition and its
# tests are left out (LAB5_WEB_TESTS=OFF in the preset): its WebAssembly is
# built by emscripten, without the sanitizers, and 'make test' runs them.
.PHONY: test-sanitize
test-sanitize:
	@bash scripts/setup sanitize
	cmake --preset sanitize $(CMAKE_FLAGS)
	cmake --build --preset sanitize
	ctest --preset sanitize $(CTEST_FLAGS)

# Runs the README's test command in a freshly bootstrapped minimal Debian 12
# root, on a clone of the committed HEAD: whatever a developer installed by
# hand cannot make it pass. Needs root; the root's tarball is cached.
.PHONY: test-fresh-root
test-fresh-root:
	@bash scripts/setup fresh-root
	bash scripts/test-fresh-root

# Builds the generator and lab5-key for Linux on ARM64 (qemu-user),
# WebAssembly (node) and 32-bit Windows (wine), in build-arm64, build-wasm
# and build-windows, and runs their tests there, the committed answer key
# and lab5.exe among them; CROSS_TARGETS chooses some of them.
CROSS_TARGETS ?= arm64 wasm windows
.PHONY: test-cross
test-cross:
	@bash scripts/setup cross
	bash scripts/test-cross $(CROSS_TARGETS)

# The Windows edition for a lab's computers: lab5.exe and lab5-key.exe for
# 32-bit Windows (7 and later) in build-windows, with the pages, in
# build-windows/lab5-windows.zip.
.PHONY: windows
windows:
	@bash scripts/setup windows
	bash scripts/package-windows $(WEB_BUILD)

# The browser edition, in build-web: the folder site/ for any static web
# server and the single file lab5.html; 'make serve' serves the folder on
# 127.0.0.1 (PORT, 8000 by default).
WEB_BUILD ?= build-web
PORT ?= 8000
.PHONY: web serve
web:
	@bash scripts/setup web
	bash scripts/build-web $(WEB_BUILD)

serve: web
	node web/serve.mjs $(WEB_BUILD)/site $(PORT)

# The page as a SCORM 1.2 package for a course site (Moodle and others):
# $(WEB_BUILD)/lab5-scorm.zip, which 'make web' builds too.
.PHONY: scorm
scorm:
	@bash scripts/setup web
	bash scripts/build-web $(WEB_BUILD) scorm

# Screenshots of the page in headless Chromium, at 1280x1024 and 360x740: the
# entry window, the error box for abc and the lab-work page for 37, saved in
# $(WEB_BUILD)/demo.
.PHONY: web-demo
web-demo:
	@bash scripts/setup test
	bash scripts/build-web $(WEB_BUILD)
	LAB5_WEB_BUILD=$(WEB_BUILD) node web/demo.mjs $(WEB_BUILD)/demo

# Every build folder the targets above make: $(BUILD) and the presets'
# build-* folders.
clean:
	rm -rf $(BUILD) build-* $(WEB_BUILD)

# The C++ sources in the one style of .clang-format: 'make format' rewrites
# them, 'make format-check' (run by CI) names the files that differ, and the
# Python lines longer than the 99 characters its style allows.
CXX_SOURCES = git ls-files -z '*.cpp' '*.h'
format:
	@bash scripts/setup format
	$(CXX_SOURCES) | xargs -0 clang-format -i

format-check:
	@bash scripts/setup format
	$(CXX_SOURCES) | xargs -0 clang-format --dry-run --Werror
	@! git ls-files -z '*.py' | LC_ALL=C.UTF-8 xargs -0 grep -nE '^.{100,}' || \
		{ echo "format-check: Python lines longer than 99 characters (above)" >&2; exit 1; }
