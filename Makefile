BUILD ?= build
PLAY_BUILD ?= build-play
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WEB_BUILD ?= build-web
WEB_DIST = $(WEB_BUILD)/dist
WEB_PORT ?= 8021
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = json zip sealed script scenario record core_config ui_package records clock_record host_settings check_config
JOBS ?= $(shell nproc)

.PHONY: setup setup-play build play package test test-flows test-asan bench fuzz web dist-web play-web measure-web

setup:
	scripts/install-deps

setup-play:
	scripts/install-deps play

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERGEUP_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

# A player's tree of its own: the game alone (no tests, so none of their packages), optimised.
play: setup-play
	cmake -S . -B $(PLAY_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target mergeup
	$(PLAY_BUILD)/mergeup --host-settings assets/host-settings/player.json

# The Debian package of the tested tree (docs/installing.md), written into $(BUILD).
package: build
	cmake --build $(BUILD) --target package

test: build dist-web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	node tests/web/run.mjs $(WEB_DIST) $(BUILD)/mergeup

# The paying flows interrupted at every frame (`make test` tries every third).
test-flows: build
	cd $(BUILD) && MERGEUP_FLOW_SWEEP=full ctest --output-on-failure -j $(JOBS) -R '^Paying/'

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMERGEUP_SANITIZE=ON -DMERGEUP_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && MERGEUP_FLOW_SWEEP=sample ctest --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/BM_* $(BUILD)/bench/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done
	@echo "== bench/idle_cpu.sh"; bench/idle_cpu.sh $(BUILD)/mergeup

# Each target for FUZZ_SECONDS; new finds go to $(FUZZ_BUILD)/corpus, the seeds stay in tests/fuzz.
fuzz: setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Release -DMERGEUP_FUZZ=ON -DMERGEUP_WERROR=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@set -e; for t in $(FUZZ_TARGETS); do mkdir -p $(FUZZ_BUILD)/corpus/$$t; echo "== fuzz_$$t"; \
	  $(FUZZ_BUILD)/tests/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t; done


# The game as a web page (docs/web-build.md): $(WEB_DIST) holds what a host serves (the page, the
# game, its manifest, icons, service worker and licences, precompressed); `web` is the same build.
web dist-web: setup
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DMERGEUP_WERROR=ON
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The page's transfer size, first frame (also over a slow phone network) and frame work, in headless
# Chromium (docs/web-build.md).
measure-web: build dist-web
	node tests/web/run.mjs $(WEB_DIST) $(BUILD)/mergeup --measure

# Served compressed, as a host would.
play-web: dist-web
	node tests/web/serve.mjs $(WEB_DIST) $(WEB_PORT)
