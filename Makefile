# Thin wrappers around CMake. `make run` and `make test` are the only two
# commands a fresh Debian machine needs.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench clean install

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the game in run/, seeded from assets/ with only what is missing there,
# so a player's settings and records survive rebuilds.
GAME := $(BUILD)/ui/quorvale

run: build
	@test -x $(GAME) || { echo "make run: $(GAME) was not built" >&2; exit 1; }
	@mkdir -p run
	@cp -rn assets/. run/
	@cd run && "$(abspath $(GAME))"

# Installs the game under PREFIX (bin/, libexec/, share/): `make install
# PREFIX=$HOME/.local` needs no root. DESTDIR stages the tree for packaging.
PREFIX ?= /usr/local

install: configure
	@cmake --build $(BUILD) --target quorvale -j $(JOBS)
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	@rm -rf $(BUILD)
