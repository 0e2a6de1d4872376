# Top-level commands. `make run` starts the program from the staged program
# folder; `make test` builds everything and runs the tests offscreen.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test sanitize bench clean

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

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
