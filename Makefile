# The two commands a newcomer needs: `make demo` and `make test`. Both
# install what is missing first (scripts/install-deps).

NATIVE_BUILD := build/native
WINDOWS_BUILD := build/windows
WINDOWS64_BUILD := build/windows64

.PHONY: all deps native windows windows64 test test-native test-windows test-windows64 aviutl2-plugins demo demo-windows package bench bench-windows fuzz clean

all: native windows windows64

deps:
	@scripts/install-deps

native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native

# The release packages, part of the Windows lane, carry the AviUtl2
# plug-ins of the windows64 lane, and their test runs them with its
# hostsim2: those are built first.
windows: deps
	@$(MAKE) --no-print-directory aviutl2-plugins
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows

# Every test of every lane: natively with sanitizers, then the real Windows
# binaries under Wine with a virtual display, 32-bit (AviUtl 1.x) and
# 64-bit (AviUtl2).
test: test-native test-windows test-windows64

test-native: native
	ctest --preset native

test-windows: windows
	scripts/with-display ctest --preset windows

# The windows64 lane: the AviUtl2 plug-ins (.aux2) and hostsim2.
aviutl2-plugins: deps
	@cmake --preset windows64 >/dev/null
	@cmake --build --preset windows64 --target tindrel_aux2 --target varsk_aux2 --target hostsim2

windows64: deps
	@cmake --preset windows64 >/dev/null
	@cmake --build --preset windows64

test-windows64: windows64
	scripts/with-display64 ctest --preset windows64

# The main job: the three plug-ins run through hostsim on the example
# session (examples/), printing the script and both clipboard texts. Only
# what the demo runs is built. demo-windows: the same with the Windows
# binaries under Wine.
DEMO_TARGETS := --target hostsim --target varsk --target tindrel --target omblet

demo: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native $(DEMO_TARGETS)
	@sh examples/demo.sh native $(NATIVE_BUILD)

demo-windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows $(DEMO_TARGETS)
	@scripts/with-display sh examples/demo.sh windows $(WINDOWS_BUILD)
	@cmake --preset windows64 >/dev/null
	@cmake --build --preset windows64 $(DEMO64_TARGETS)
	@scripts/with-display64 sh examples/demo_aviutl2.sh $(WINDOWS64_BUILD)

# The AviUtl2 part of demo-windows: both .aux2 plug-ins through hostsim2.
DEMO64_TARGETS := --target hostsim2 --target tindrel_aux2 --target varsk_aux2

# The release zip for AviUtl users, from the Windows lane:
# build/package/NAME-VERSION.zip, and NAME-VERSION.au2pkg.zip for AviUtl2,
# each beside the folder it is made from (packaging/CMakeLists.txt names
# them).
package: deps
	@$(MAKE) --no-print-directory aviutl2-plugins
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target release_package

# Benchmarks, optimised native build; figures on stdout, each case with
# its floor and their ratio in a table after each program's run
# (bench/RESULTS.md). Fails when a case broke (a wrong count of host calls).
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@for b in build/bench/bench/*_bench; do [ -x "$$b" ] || continue; "$$b" || exit 1; done

# The Windows lane's figures: the Trim and script exports beside their
# floors, timed under Wine by export_timing.exe (in its build folder, where
# it writes its scratch files).
bench-windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target export_timing
	@cd $(WINDOWS_BUILD)/bench && $(CURDIR)/scripts/with-display $(CURDIR)/scripts/wine-run ./export_timing.exe

# Each fuzz target for FUZZ_SECONDS (default 60) from its seed corpus.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@for f in build/fuzz/fuzz/*_fuzz; do [ -x "$$f" ] || continue; \
	  name=$$(basename $$f); mkdir -p build/fuzz/corpus/$$name; \
	  $$f -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; done

clean:
	rm -rf build
