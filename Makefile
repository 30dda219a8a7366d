# One command each: `make run` installs what is missing, builds and starts the
# application; `make test` installs, builds and runs every test. `make sanitize`
# runs the unit and integration tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (the soak and end-to-end runs measure the plain build),
# `make fuzz` replays the fuzz inputs and fuzzes each target for a bounded time;
# both build with clang in directories of their own.
#
# Each command looks for its Debian packages once per build folder (a stamp
# file there), and a build folder is configured once: CMake re-runs itself when
# its own files change. CMAKE_FLAGS on the command line configure it again.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
CLANG ?= clang++-14
CMAKE_FLAGS ?=
export ASAN_SYMBOLIZER_PATH ?= /usr/lib/llvm-14/bin/llvm-symbolizer

# The package installs and CMake runs of one command come one after the other;
# Ninja builds in parallel.
.NOTPARALLEL:
.PHONY: all build run test sanitize fuzz bench clean

all: build

PACKAGE_STAMPS := $(foreach dir,$(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD),\
  $(foreach set,build run test bench clang,$(dir)/.packages-$(set)))
$(PACKAGE_STAMPS):
	sh scripts/install-deps.sh $(patsubst .packages-%,%,$(notdir $@))
	@mkdir -p $(@D) && touch $@

ifneq ($(strip $(CMAKE_FLAGS)),)
.PHONY: $(BUILD)/build.ninja $(ASAN_BUILD)/build.ninja $(FUZZ_BUILD)/build.ninja
endif

$(BUILD)/build.ninja: $(BUILD)/.packages-build
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

$(ASAN_BUILD)/build.ninja: $(ASAN_BUILD)/.packages-clang
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(CLANG) -DTEMBREL_SANITIZE=ON $(CMAKE_FLAGS)

$(FUZZ_BUILD)/build.ninja: $(FUZZ_BUILD)/.packages-clang
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(CLANG) -DTEMBREL_FUZZ=ON $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

# The application alone: the tests and benchmarks build with their own commands.
run: $(BUILD)/.packages-run $(BUILD)/build.ninja
	cmake --build $(BUILD) --target tembrel
	sh scripts/run.sh $(BUILD)/bin/tembrel

test: $(BUILD)/.packages-test build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 4

sanitize: $(ASAN_BUILD)/.packages-test $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 4 -LE "soak|e2e"

fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j 2

bench: $(BUILD)/.packages-bench $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DTEMBREL_BENCH=ON
	cmake --build $(BUILD)
	sh bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
