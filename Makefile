# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Tests over every pair of Boston stops: run in the plain build, too slow under the sanitizers.
SANITIZE_SKIP ?= ^(BostonNotFound|Feeds/RiderCheckOfFeed)\.

.PHONY: all deps configure build run test sanitize bench format format-check clean

all: build

deps:
	@scripts/ensure-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds the program, its help file and the built-in city (no test) and starts it in its run
# directory on the built-in Boston city.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target program
	cd $(BUILD)/run && ./qvdir $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Unit and screen tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@scripts/ensure-deps --ci
	CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DQV_SANITIZE=ON -DQV_WERROR=ON -DQV_TERMINAL_TESTS=OFF
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j $(JOBS) \
	  -E '$(SANITIZE_SKIP)'

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails on any tracked source file that `make format` would change.
format-check:
	@scripts/ensure-deps --ci
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-asan

# Installs the program directory, the launcher, qvcity and the manual pages under PREFIX
# (DESTDIR is honoured); a reinstall keeps an edited city and cfg.trn.
PREFIX ?= /usr/local
.PHONY: install
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target program qvdir-serve qvcity
	cmake --install $(BUILD) --prefix $(PREFIX)
