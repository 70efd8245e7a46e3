# Entry points: `make demo` and `make test` each install what is missing, configure and build.
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN  ?= build-asan
BENCH ?= build-bench

.PHONY: all setup build demo test test-release test-asan bench stamp clean

all: build

setup:
	@tools/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@tools/demo.sh $(BUILD)

test: test-release test-asan

test-release: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DTOLV_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DTOLV_BENCH=ON >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@for b in $(BENCH)/bench/*_bench; do echo "== $$b"; $$b; done

# Renumbers the records of the four library files, then writes the integrity trailers of the
# definition file and the library files with the chain text of the secrets file (TOLV_SECRETS,
# else data/secrets/tolv.keys).
LIBRARY_FILES = data/VARNLib/VARNlibraryDef.lib data/VARNLib/VARNlibraryTab.lib \
                data/VARNLib/VARNlibraryTabHVG.lib data/VARNLib/ACTlibraryTab.lib
stamp: build
	@python3 tools/library_numbers.py $(LIBRARY_FILES)
	@$(BUILD)/tolv-stamp --library data data/csv/tolv.csv $(LIBRARY_FILES)

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH)
