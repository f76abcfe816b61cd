# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Seconds per fuzz target: a short pass in `make test` on CI (or when FUZZ_SHORT is
# given), a long one in `make fuzz`.
FUZZ_SHORT ?= $(if $(CI),15,0)
FUZZ_LONG ?= 600

.PHONY: run test build deps configure clean bench fuzz sanitize

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/velmora

test: build
	@bash scripts/fuzz.sh $(FUZZ_SHORT)
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE long

bench: build
	@for b in $(BUILD)/bin/bench_*; do case $$b in *startup*) ;; *) QT_QPA_PLATFORM=offscreen $$b;; esac; done
	@$(BUILD)/bin/bench_startup_compare.sh

fuzz: deps
	@bash scripts/fuzz.sh $(FUZZ_LONG)

# The suite under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, built in a folder of its own (build-asan).
sanitize: deps
	@JOBS=$(JOBS) bash scripts/sanitize.sh

clean:
	rm -rf $(BUILD)
