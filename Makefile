# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrappers around CMake. `make run` and `make test` are the only two
# commands a fresh Debian machine needs.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The time the build stamps into what it packs (the catalogues' resource, the
# package's files), so that two builds of one commit give the same bytes: the
# last commit's unless the environment says otherwise (a Debian build takes
# it from debian/changelog).
ifeq ($(origin SOURCE_DATE_EPOCH),undefined)
SOURCE_DATE_EPOCH := $(shell git -C "$(CURDIR)" log -1 --format=%ct 2>/dev/null)
endif
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: all deps configure build run test bench clean install \
        test-sanitize test-valgrind fuzz soak soak-kill

all: build

# What playing needs (make run, install, package); the checks add the test
# tools with DEPS_FLAGS=--test.
DEPS_FLAGS ?=

deps:
	@bash scripts/install-deps $(DEPS_FLAGS)

# Checks (make test, make bench) switch on what they need in the build's
# cache; the build a player or packager makes keeps CMake's defaults:
# warnings are no errors there and no benchmark library is needed.
CHECK_FLAGS ?=
# A build directory that make run, install or package creates leaves the test
# suites out (BUILD_TESTING=OFF), so neither their tools nor their build time
# are needed to play; one that exists keeps what it was configured with.
FRESH_FLAGS = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(FRESH_FLAGS) $(CHECK_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the game in run/, seeded from assets/ with only what is missing there,
# so a player's settings and records survive rebuilds. Builds the game alone,
# never the tests.
GAME := $(BUILD)/ui/quorvale

run: configure
	@cmake --build $(BUILD) --target quorvale -j $(JOBS)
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

# Every check, in order; README.md ("What make test runs") is the account of
# them. SANITIZE=0 leaves out the last step, the clang build with the
# sanitizers.
SANITIZE ?= 1

test: DEPS_FLAGS = --test
test: CHECK_FLAGS = -DQUORVALE_WERROR=ON -DBUILD_TESTING=ON -DQUORVALE_BENCH=ON
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory test-valgrind
	@$(MAKE) --no-print-directory test-package
ifeq ($(SANITIZE),1)
	@$(MAKE) --no-print-directory test-sanitize
endif

# Every test binary built by clang with ASan + UBSan in its own build dir; any
# report, leaks included, fails the run. scripts/lsan.supp names the few leaks
# that live inside system libraries. Being the second compiler of make test,
# this build also keeps the tree free of clang's warnings.
SAN_BUILD ?= build-sanitize-clang
SAN_CXX ?= clang++
# Under Wayland (e2e_wayland), Qt's default EGL buffer integration loads
# Mesa's driver, which keeps a one-time allocation and is unloaded at exit;
# LeakSanitizer then reports it from a module it can no longer name, so no
# suppression can match it. The game paints in software and never uses EGL:
# the sanitizer run leaves that integration out (Qt falls back to shared
# memory, as the game does anyway). The plain run keeps Qt's default.
SAN_ENV := QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1 \
  LSAN_OPTIONS=suppressions=$(abspath scripts/lsan.supp):print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: DEPS_FLAGS = --test
test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=$(SAN_CXX) \
	  -DQUORVALE_SANITIZE=address,undefined -DQUORVALE_WERROR=ON -DBUILD_TESTING=ON \
	  -DQUORVALE_BENCH=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS) --timeout 900

# The rules and file suites under memcheck: any error or definite leak fails.
VALGRIND := valgrind -q --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite,indirect --track-origins=yes

test-valgrind: DEPS_FLAGS = --test
test-valgrind: CHECK_FLAGS = -DBUILD_TESTING=ON
test-valgrind: configure
	@cmake --build $(BUILD) --target test_game test_files -j $(JOBS)
	@cd $(BUILD)/tests/game && $(VALGRIND) ./test_game --gtest_brief=1
	@cd $(BUILD)/tests/files && QUORVALE_SOURCE_DIR=$(CURDIR) $(VALGRIND) ./test_files --gtest_brief=1

# libFuzzer targets (clang, ASan + UBSan) in build-fuzz, each run for
# FUZZ_SECONDS from the seeds under fuzz/corpus/<target>/, inputs up to 4 KiB
# (the saved game's up to 20 KB, room for a full 80-entry history); what they find
# grows build-fuzz/corpus/, a failing input lands in build-fuzz/artifacts/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# FUZZ_RUNS, when set, ends each target after that many inputs instead (still
# within FUZZ_SECONDS): make fuzz FUZZ_RUNS=10000000 FUZZ_SECONDS=3600 is the
# long run.
FUZZ_RUNS ?=
FUZZ_TARGETS := settings records ranking board statistics saved_game daily par result_code preferences buttons exact_names

fuzz: DEPS_FLAGS = --test
fuzz: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DQUORVALE_FUZZ=ON \
	  -DQUORVALE_SANITIZE=address,undefined >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) $(foreach t,$(FUZZ_TARGETS),--target fuzz_$(t))
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts; \
	  echo "fuzz: fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  log=$(FUZZ_BUILD)/fuzz_$$t.log; status=0; \
	  maxlen=4096; [ $$t != saved_game ] || maxlen=20000; \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$t $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	    -max_total_time=$(FUZZ_SECONDS) $(if $(FUZZ_RUNS),-runs=$(FUZZ_RUNS)) \
	    -print_final_stats=1 -max_len=$$maxlen \
	    -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- >$$log 2>&1 || status=$$?; \
	  grep -E '^stat::number_of_executed_units|^#[0-9]+ +DONE' $$log || true; \
	  if [ $$status -ne 0 ]; then tail -40 $$log >&2; echo "fuzz: fuzz_$$t failed, see $$log" >&2; exit 1; fi; \
	done

# Long play on the real binary under Xvfb (SOAK_GAMES, default 50): no crash,
# no hang, resident memory after the last game within 5 MB of the first.
SOAK_GAMES ?= 50

soak: DEPS_FLAGS = --test
soak: CHECK_FLAGS = -DBUILD_TESTING=ON
soak: configure
	@cmake --build $(BUILD) --target quorvale e2e_records -j $(JOBS)
	@SOAK_GAMES=$(SOAK_GAMES) bash scripts/soak.sh $(GAME) assets $(BUILD)/tests/e2e/e2e_records

bench: DEPS_FLAGS = --test

# The real game killed SOAK_KILLS times (default 200) during fast play under
# Xvfb: after every kill each file is whole and the statistics never went back.
SOAK_KILLS ?= 200

soak-kill: CHECK_FLAGS = -DBUILD_TESTING=ON
soak-kill: DEPS_FLAGS = --test
soak-kill: configure
	@cmake --build $(BUILD) --target quorvale e2e_check_files -j $(JOBS)
	@SOAK_KILLS=$(SOAK_KILLS) bash scripts/kill_soak.sh $(GAME) assets $(BUILD)/tests/e2e/e2e_check_files

bench: CHECK_FLAGS = -DQUORVALE_BENCH=ON
bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	@rm -rf $(BUILD)

.PHONY: package format test-package check-reproducible check-debian

# Two `make package` builds of the committed tree, from clones in two folders
# one after the other, must give the same .deb byte for byte, and so must two
# `dpkg-buildpackage -b` builds. About 2 minutes each at -j4.
check-reproducible: DEPS_FLAGS = --debian
check-reproducible: deps
	@bash scripts/check-reproducible
	@bash scripts/check-reproducible --debian

# The Debian source package: dpkg-buildpackage -us -uc from a fresh clone
# (unit tests at build time), then lintian on the .changes.
check-debian: DEPS_FLAGS = --debian
check-debian: deps
	@bash scripts/check-debian-package

# A Debian package of the game as built: $(BUILD)/quorvale_<version>_<arch>.deb
# (cmake/package.cmake). Builds the game and what installing it needs; no tests.
# cpack gives the archive members of the .deb the modes its umask leaves, so
# it packs under 022, as dpkg-deb does whatever the builder's umask.
package: configure
	@cmake --build $(BUILD) --target quorvale -j $(JOBS)
	@cd $(BUILD) && umask 022 && cpack

# What a packager does: a fresh clone of the committed tree in a temporary
# folder, `make package` there, and lintian on the package (errors and
# warnings fail). Builds the game alone, once more from nothing.
test-package: DEPS_FLAGS = --test
test-package: deps
	@bash scripts/check-fresh-package

# Every C++ source through clang-format with the repository's .clang-format;
# the clang_format test checks the same files.
format:
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
