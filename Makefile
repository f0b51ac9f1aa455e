# The two commands a newcomer needs: `make run` and `make test`. Both install
# whatever Debian packages are missing first.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CI sets RUZOV_WERROR=ON, so that a warning fails its builds.
RUZOV_WERROR ?= OFF

.PHONY: all deps build run run-screen test bench sanitize fuzz deb clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DRUZOV_WERROR=$(RUZOV_WERROR)
	cmake --build $(BUILD) -j $(JOBS)

# Said before the build, rather than by the window after it: a window needs
# a display (or a Qt platform of its own, such as offscreen).
NEEDS_DISPLAY = @if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	echo "make: no display to open the window on (DISPLAY is not set): run it in a desktop session," \
	     "or as 'xvfb-run make $@'" >&2; exit 1; fi

# The window, with data/ (the tables and the help file) as its working
# directory.
run:
	$(NEEDS_DISPLAY)
	$(MAKE) build
	cd data && $(abspath $(BUILD))/ui/ruzov-izazizad

# The screening window, with data/ as its tables' directory.
run-screen:
	$(NEEDS_DISPLAY)
	$(MAKE) build
	cd data && $(abspath $(BUILD))/screen_window/ruzov-izazizad-screen

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Screening figures: the screen benchmark, then vorud against a generic
# edit-distance screen, then a clearance screen of an export with --group and
# --candidates, and single judgements.
bench: build
	$(BUILD)/bench/screen_bench
	bench/compare $(BUILD)
	bench/clearance $(BUILD)
	$(BUILD)/bench/judgement_bench

# The engine, table and vorud tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DRUZOV_SANITIZE=ON -DRUZOV_ENGINE_ONLY=ON \
	      -DRUZOV_WERROR=$(RUZOV_WERROR)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS)

# Every libFuzzer target for FUZZ_SECONDS each, built with clang in its own
# directory; the corpora grow there from tests/fuzz/seeds.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	      -DRUZOV_FUZZ=ON -DRUZOV_ENGINE_ONLY=ON -DRUZOV_WERROR=$(RUZOV_WERROR)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	tests/fuzz/run-fuzzers $(BUILD)-fuzz $(FUZZ_SECONDS)

# The Debian package, built for /usr with Debian's compiler flags in its own
# directory (the programs hold their data directory), then checked by lintian
# where it is installed.
deb: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all packaging/build-deb $(BUILD)-deb $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(BUILD)-deb
