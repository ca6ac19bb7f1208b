# The two commands of the README: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps run test bench fuzz build-dev build-release clean format format-check

deps:
	@scripts/install-deps

build-dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build-release
	./build/release/app/cinema $(ARGS)

test: build-dev
	ctest --preset dev -j $(JOBS)

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# libFuzzer harnesses (clang 16, installed only for this target), FUZZ_SECONDS each (default 30).
fuzz:
	FUZZ_JOBS=$(JOBS) scripts/fuzz

clean:
	rm -rf build

# The tree follows .clang-format; `make format` rewrites it, `make format-check` (run by CI) fails on a file that differs.
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	@clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "format: every file follows .clang-format"
