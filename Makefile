# The suite's commands. Every target first installs what a fresh Debian
# machine lacks (as root with apt-get; otherwise it names the packages).
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_RUNS ?= 0

.PHONY: all deps fuzz-deps build test asan fuzz install bench demo clean

all: build

deps:
	@./tools/install-deps.sh

fuzz-deps:
	@./tools/install-deps.sh fuzz

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRV_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900

# libFuzzer targets (clang) in a build of their own; each runs FUZZ_SECONDS,
# or until FUZZ_RUNS executions when that is set, FUZZ_JOBS runs at a time.
fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRV_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_RUNS)

install: build
	install -d $(PREFIX)/bin $(PREFIX)/libexec/brv
	for p in reppost fbasefix listload diskscan arealink brvhost brvdump qwkpack; do \
	  if [ -x $(BUILD)/bin/$$p ]; then install -m 755 $(BUILD)/bin/$$p $(PREFIX)/bin/; fi; done
	for p in cmd pkzip2 pkunzip2; do \
	  if [ -x $(BUILD)/bin/$$p ]; then install -m 755 $(BUILD)/bin/$$p $(PREFIX)/libexec/brv/; fi; done

bench: build
	./bench/run.sh $(BUILD)

demo: build
	./tools/demo.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) demo
