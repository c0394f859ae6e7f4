# The two commands of README.md. Each first installs what the build needs.
BUILD ?= build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
FUZZ_BUILD ?= build-fuzz
SOAK_DEALS ?= 1000
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

WEB_BUILD ?= build-web
# Debian's emscripten: its system libraries are built once into a cache of ours (its own is
# read-only), and it finds its JavaScript modules where Debian's node-* packages keep them.
WEB_ENV = EM_CACHE=$${EM_CACHE:-$$HOME/.cache/tableau/emscripten} EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs

.PHONY: run test test-asan test-clang reliability soak fuzz bench contact-sheet screenshots deps configure clean \
	web serve test-web format check-format

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

run: configure
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/tableau

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABLEAU_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

# The same suite built with clang, which warns of things GCC lets pass.
test-clang: deps
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS)

# The kill trials at full count, the game's at every store write (CTest runs a few of them).
reliability: configure
	cmake --build $(BUILD) -j $(JOBS) --target store_kill_trials game_kill_trials
	./$(BUILD)/tests/reliability/store_kill_trials --trials 1000
	./$(BUILD)/tests/reliability/store_kill_trials --trials 300 --damage 1 --max-delay-ms 80
	./$(BUILD)/tests/reliability/game_kill_trials ./$(BUILD)/tableau $(BUILD)/resources . \
	  $(BUILD)/game-kill-trials --every 1 --pairs 10 --jobs $(JOBS)
	mkdir -p $(BUILD)/full-disk-trial
	./tests/reliability/full-disk-trial.sh ./$(BUILD)/tableau $(BUILD)/resources . \
	  $(BUILD)/full-disk-trial 4 || [ $$? = 77 ]

# SOAK_DEALS deals (1000) played to the win in one process, built as for test-asan, whose
# LeakSanitizer checks the whole run at exit (CTest plays three).
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABLEAU_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target soak
	ASAN_OPTIONS=detect_leaks=1 ./$(ASAN_BUILD)/tests/reliability/soak $(ASAN_BUILD)/resources 1 $(SOAK_DEALS)

# Each libFuzzer target for FUZZ_SECONDS; the corpora also run as tests in every build.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABLEAU_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	./scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	./$(BUILD)/bench/benchmarks

# The README's pictures in docs/, made again by the script host at the size the art is drawn
# for, on a data folder of their own.
screenshots: configure
	cmake --build $(BUILD) -j $(JOBS) --target tableau resources sounds
	rm -rf $(BUILD)/screenshots-data
	cd docs && $(abspath $(BUILD))/tableau script screenshots.script --window 800x480 \
	  --resources $(abspath $(BUILD))/resources --data-dir $(abspath $(BUILD))/screenshots-data

contact-sheet: configure
	cmake --build $(BUILD) -j $(JOBS) --target contact_sheet

# The page in $(WEB_BUILD) (index.html, tableau.js, .wasm, .data, a pack-*.js and .data for
# each denser resource pack), with the native build's pictures and sounds; `make serve` serves it on localhost:8080.
web: configure
	./scripts/install-web-deps
	cmake --build $(BUILD) -j $(JOBS) --target resources sounds
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DTABLEAU_NATIVE_RESOURCES=$(abspath $(BUILD))/resources
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

serve: web
	cd $(WEB_BUILD) && python3 -m http.server 8080 --bind 127.0.0.1

# The page in Debian's Chromium as a phone (tests/web), deal 617 played from the native
# `tableau solve`; screenshots in $(WEB_BUILD)/web-test-screenshots.
test-web: web
	cmake --build $(BUILD) -j $(JOBS) --target tableau
	TABLEAU_WEB_BUILD=$(abspath $(WEB_BUILD)) TABLEAU=$(abspath $(BUILD))/tableau node --test tests/web/

# Every C++ file of the tree as clang-format writes it with .clang-format (CTest's `format`
# checks the same).
format: deps
	cmake -DROOT=$(CURDIR) -DFIX=ON -P tests/checks/format.cmake

check-format: deps
	cmake -DROOT=$(CURDIR) -P tests/checks/format.cmake

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
