# Entry points: `make demo` and `make test` each install what is missing, configure and build.
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN  ?= build-asan
BENCH ?= build-bench
FUZZ_SECONDS ?= 60

.PHONY: all setup setup-engine configure configure-engine build demo test test-release test-asan test-fuzz bench stamp data clean

all: build

setup:
	@tools/setup.sh

# The demo builds the engine alone, so it installs only what that needs: no sanitizer compiler,
# browser or PDF tools.
setup-engine:
	@tools/setup.sh --engine

# Line tables (-g1) are the debug information the builds keep: enough for a debugger's or a
# sanitizer's stack with file and line, at a third to a half less compile time than full -g.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
configure: setup
	@$(CONFIGURE) >/dev/null

configure-engine: setup-engine
	@$(CONFIGURE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo needs the engine alone, not the test programs.
demo: configure-engine
	@cmake --build $(BUILD) -j $(JOBS) --target tolv
	@tools/demo.sh $(BUILD)

test: test-release test-asan test-fuzz

test-release: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The sanitizer build: clang at -O1 with AddressSanitizer and UBSan, the checks complete and the
# tests several times faster than at -O0 (the test code itself is compiled at -O0, see
# tests/CMakeLists.txt). The same build holds the fuzz harnesses, so the engine is compiled
# for them once: its libraries also carry the fuzzer's coverage instrumentation.
test-asan: setup
	@CXX=clang++ cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DTOLV_SANITIZE=ON \
	  -DTOLV_FUZZ=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Three harnesses under libFuzzer. The PDF pages' deflate encoder for FUZZ_DEFLATE_SECONDS on no
# seeds (any bytes round-trip through zlib's inflater, whole and as two pieces); then, sharing
# FUZZ_SECONDS, the input reader on a copy of the input fixtures (a third of the time), and the
# whole assessment (the run controller through an ini file, every branch: the input's two leading
# bytes choose the run type) on the examples with their own run types, a small building under
# every run type, and the grown seeds kept under fuzz/calc_seeds. A crash, leak, hang, undefined
# behaviour, a non-finite number in a store or a result file, or a complete run that leaves a file
# half-written fails the target. Findings and the grown corpora stay in the sanitizer build
# folder.
FUZZ_READER_SECONDS = $(shell expr $(FUZZ_SECONDS) / 3)
FUZZ_CALC_SECONDS   = $(shell expr $(FUZZ_SECONDS) - $(FUZZ_SECONDS) / 3)
FUZZ_DEFLATE_SECONDS ?= 15
test-fuzz: test-asan
	@rm -rf $(ASAN)/corpus $(ASAN)/findings $(ASAN)/calc-corpus $(ASAN)/calc-findings $(ASAN)/deflate-corpus
	@mkdir -p $(ASAN)/corpus $(ASAN)/findings $(ASAN)/calc-corpus $(ASAN)/calc-findings $(ASAN)/deflate-corpus
	@$(ASAN)/fuzz/deflate_fuzz -max_total_time=$(FUZZ_DEFLATE_SECONDS) -rss_limit_mb=2048 -max_len=65536 \
	  -artifact_prefix=$(ASAN)/findings/ -print_final_stats=1 $(ASAN)/deflate-corpus
	@cp tests/fixtures/inputs/*.inp $(ASAN)/corpus/
	@$(ASAN)/fuzz/input_reader_fuzz -max_total_time=$(FUZZ_READER_SECONDS) -rss_limit_mb=2048 -max_len=8192 \
	  -timeout=10 -dict=fuzz/input_reader.dict -artifact_prefix=$(ASAN)/findings/ -print_final_stats=1 \
	  $(ASAN)/corpus
	@python3 fuzz/make_calc_seeds.py $(ASAN)/calc-corpus examples/*.inp tests/fixtures/project/*.inp --all-types tests/fixtures/results/small.inp
	@cp fuzz/calc_seeds/* $(ASAN)/calc-corpus/
	@$(ASAN)/fuzz/building_calc_fuzz -max_total_time=$(FUZZ_CALC_SECONDS) -rss_limit_mb=2048 -max_len=65536 \
	  -timeout=30 -dict=fuzz/building_calc.dict -artifact_prefix=$(ASAN)/calc-findings/ -print_final_stats=1 \
	  $(ASAN)/calc-corpus

bench: setup
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DTOLV_BENCH=ON >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@for b in $(BENCH)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== MD5 beside md5sum"; python3 bench/md5_vs_md5sum.py $(BENCH)
	@echo "== Whole runs of the engine"; python3 bench/whole_run.py $(BENCH)

# Renumbers the records of the four library files, then writes the integrity trailers of the
# definition file and the library files with the chain text of the secrets file (TOLV_SECRETS,
# else data/secrets/tolv.keys).
LIBRARY_FILES = data/VARNLib/VARNlibraryDef.lib data/VARNLib/VARNlibraryTab.lib \
                data/VARNLib/VARNlibraryTabHVG.lib data/VARNLib/ACTlibraryTab.lib
stamp: build
	@python3 tools/library_numbers.py $(LIBRARY_FILES)
	@$(BUILD)/tolv-stamp --library data data/csv/tolv.csv $(LIBRARY_FILES)

# Regenerates the generated library sections from their source tables under tools/ (weather first,
# then the system types: the later ones read the general tables, the guide tables the system-type
# flags), then renumbers and stamps. `make test` checks each of them byte for byte.
data: build
	@python3 tools/weather/generate_weather.py
	@python3 tools/library/system_type_tables.py
	@python3 tools/library/compliance_guide_tables.py
	@python3 tools/library/renewables_tables.py
	@python3 tools/activity/make_activity_library.py
	@python3 tools/library/envelope_tables.py
	@python3 tools/lighting/lighting_tables.py
	@python3 tools/library/zone_energy_tables.py
	@python3 tools/library/thermal_bridge_tables.py
	@python3 tools/library/comparison_tables.py
	@python3 tools/library/recommendation_tables.py
	@python3 tools/library/management_tables.py
	@$(MAKE) --no-print-directory stamp

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH)
