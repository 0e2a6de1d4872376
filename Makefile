# Top-level commands. `make run` starts the program from the staged program
# folder; `make test` builds everything and runs the tests offscreen.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test sanitize fuzz disk bench clean

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Without a display the program cannot open its windows; it then draws the
# User chart into a picture and lists its Planetary Data instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  cd $(BUILD)/programdir && ./orrery; \
	else \
	  echo "No display found: drawing the User chart into $(BUILD)/user-chart.png instead."; \
	  cd $(BUILD)/programdir && \
	  QT_QPA_PLATFORM=offscreen ./orrery render --user --size 1024x768 --out ../user-chart.png && \
	  ./orrery chart --user --listing; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole test suite built with the address and undefined-behaviour
# sanitizers, leak checking on (system libraries' own leaks suppressed in
# tests/sanitize/lsan.supp).
sanitize: setup
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DKESTREL_SANITIZE=ON -DKESTREL_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every fuzz target (tests/fuzz) built with clang's libFuzzer and the
# sanitizers, each run for FUZZ_SECONDS on a copy of its seed corpus.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = readfield chartline placerecord dst zonetext colourscheme glyphfile textsection \
               archiveline birthentry lzexpand installscript dstdatabase typedsaving \
               placezone printtext stepdays elementfile kes8 headertxt
fuzz: setup
	bash scripts/setup --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DKESTREL_SANITIZE=ON -DKESTREL_FUZZ=ON \
	  -DKESTREL_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD)-fuzz/corpus/$$t && cp -n tests/fuzz/corpus/$$t/* $(BUILD)-fuzz/corpus/$$t/ ; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp QT_QPA_PLATFORM=offscreen \
	    $(BUILD)-fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(BUILD)-fuzz/corpus/$$t || exit 1; \
	done

# The install disk folder $(BUILD)/installdisk: run its `install` to install
# Kestrel for a user.
disk: build
	cmake --build $(BUILD) --target installdisk kestrel_install
	@echo "Install disk: $(BUILD)/installdisk (run $(BUILD)/installdisk/install)"

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
