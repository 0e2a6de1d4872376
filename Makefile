# Top-level commands. `make run` starts the program from the staged program
# folder; `make test` builds everything and runs the tests offscreen.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test bench clean disk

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

# The install disk folder $(BUILD)/installdisk: run its `install` to install
# Kestrel for a user.
disk: build
	cmake --build $(BUILD) --target installdisk kestrel_install
	@echo "Install disk: $(BUILD)/installdisk (run $(BUILD)/installdisk/install)"

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
