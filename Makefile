# The suite's commands. Every target first installs what a fresh Debian
# machine lacks (as root with apt-get; otherwise it names the packages).
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
# make install and make package build without the tests, in a folder of their own.
INSTALL_BUILD ?= build-install
DESTDIR ?=
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_RUNS ?= 0

.PHONY: all deps fuzz-deps format format-check build test test-shared asan fuzz install-build install uninstall package bench demo clean

all: build

deps:
	@./tools/host/install-deps.sh

fuzz-deps:
	@./tools/host/install-deps.sh fuzz

# The tree's C++ in the style of .clang-format: format-check fails on any
# file that clang-format would change; format changes them.
format:
	@./tools/host/install-deps.sh format
	git ls-files '*.cc' '*.h' | xargs clang-format -i

format-check:
	@./tools/host/install-deps.sh format
	git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Nodes on several machines: the scenarios across two mounts of a GlusterFS
# volume of their own on this machine (needs root and /dev/fuse).
test-shared: build
	@./tools/host/install-deps.sh shared
	./tests/shared/run.sh $(BUILD)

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

# Installed programs are built with the distribution's hardening flags
# (fortify, stack protector, relro, bind-now), as dpkg-buildflags gives them.
DEPS_MODE := install
BUILDFLAGS := env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
install-build:
	@./tools/host/install-deps.sh $(DEPS_MODE)
	cmake -S . -B $(INSTALL_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRV_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)" >/dev/null
	cmake --build $(INSTALL_BUILD) -j $(JOBS)

# Programs and host tools in $(PREFIX)/bin, the stand-ins in
# $(PREFIX)/libexec/brv, manual pages in $(PREFIX)/share/man; stripped.
# The list of what went where (DESTDIR included) is kept for make
# uninstall: CMake's own manifest leaves DESTDIR out, and cpack rewrites it.
install: install-build
	DESTDIR="$(DESTDIR)" cmake --install $(INSTALL_BUILD) --strip
	sed 's|^|$(DESTDIR)|' $(INSTALL_BUILD)/install_manifest.txt > $(INSTALL_BUILD)/installed-files.txt

# Removes what the last make install put in place.
uninstall:
	cmake -DMANIFEST=$(INSTALL_BUILD)/installed-files.txt -P packaging/uninstall.cmake

# A Debian package of the same files below /usr, in $(INSTALL_BUILD)/;
# lintian comes with it, for the package test.
package: DEPS_MODE := package
package: install-build
	cd $(INSTALL_BUILD) && cpack

bench: build
	./bench/run.sh $(BUILD)

demo: build
	./tools/host/demo.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) demo
