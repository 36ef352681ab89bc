# Day-to-day commands; the README lists them. Every target that builds first
# makes sure the Debian packages are there (scripts/setup installs what is missing).
BUILD ?= build
CMAKE_FLAGS ?=
CTEST_FLAGS ?=

.PHONY: all setup configure build test run key clean

all: build

setup:
	@bash scripts/setup

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure $(CTEST_FLAGS)

run: build
	$(BUILD)/key/lab5-key 1

key: build
	$(BUILD)/key/lab5-key $(ENTRIES)

clean:
	rm -rf $(BUILD)
