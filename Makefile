# The two set-up commands of the README, and a few more.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test bench demo clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/pawlodge

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@bash scripts/bench.sh $(BUILD)

# A made-up cattery in a folder of its own, with its own settings file: the
# user's real data and settings are never touched. Each run starts afresh.
DEMO := $(BUILD)/demo

demo: build
	@rm -rf -- "$(DEMO)/data" "$(DEMO)/MEWSTER.INI"
	@$(BUILD)/bin/pawlodge-demo-data "$(DEMO)"
	PAWLODGE_INI="$(abspath $(DEMO))/MEWSTER.INI" $(BUILD)/bin/pawlodge

clean:
	rm -rf $(BUILD)
