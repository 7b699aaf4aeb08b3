# make run  - install what is missing, build, start the program
# make test - install what is missing, build, run every test
# make bench - every benchmark of BENCHMARKS.md
# make package - a Debian package of the program, in $(BUILD)
# make install - the program, its menu entry and icon under the install prefix
BUILD ?= build
JOBS ?= 2
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
# A compiler cache, where one is installed, makes rebuilds of other checkouts cheap.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: deps configure build run test bench fuzz package install

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

package: build
	@cmake --build $(BUILD) --target package

# Builds only when nothing is built yet, so `sudo make install` after `make build`
# leaves the build tree to its owner.
install:
	@test -f $(BUILD)/cmake_install.cmake || $(MAKE) build
	@cmake --install $(BUILD)

bench: build
	@$(BUILD)/bench/bench_search_bookkeeping
	@$(BUILD)/bench/bench_main_window
	@$(BUILD)/bench/bench_suggestions
	@$(BUILD)/bench/bench_history_folder
	@bench/startup-in-real-window.sh $(BUILD)/Tamrin $(BUILD)/bench/bench_bare_webview_window 10
	@bench/hand-off-in-real-window.sh $(BUILD)/Tamrin $(BUILD)/tests/e2e/e2e_request_recorder 5
	@bench/compare-in-real-window.sh $(BUILD)/Tamrin $(BUILD)/tests/e2e/e2e_request_recorder 5

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DSORVANTA_BUILD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)
	@scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
