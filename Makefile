BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: setup build play test test-asan bench

setup:
	scripts/install-deps

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERGEUP_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/mergeup --host-settings assets/host-settings/player.json

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMERGEUP_SANITIZE=ON -DMERGEUP_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/BM_* $(BUILD)/bench/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done
	@echo "== bench/idle_cpu.sh"; bench/idle_cpu.sh $(BUILD)/mergeup
