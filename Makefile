# The two commands a newcomer needs: `make demo` and `make test`. Both
# install what is missing first (scripts/install-deps).

NATIVE_BUILD := build/native
WINDOWS_BUILD := build/windows

.PHONY: all deps native windows test test-native test-windows demo demo-windows bench fuzz clean

all: native windows

deps:
	@scripts/install-deps

native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native

windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows

# Every test of both lanes: natively with sanitizers, then the real Windows
# binaries under Wine with a virtual display.
test: test-native test-windows

test-native: native
	ctest --preset native

test-windows: windows
	scripts/with-display ctest --preset windows

demo: native windows
	@echo "Plug-ins built (copy the Windows ones into the host's plug-in folder):"
	@ls -l $(WINDOWS_BUILD)/plugins/varsk.dll $(WINDOWS_BUILD)/plugins/tindrel.auf $(WINDOWS_BUILD)/plugins/omblet.auf
	@echo "Native builds of the same plug-ins:"
	@ls -l $(NATIVE_BUILD)/plugins

# Benchmarks, optimised native build; figures on stdout.
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@for b in build/bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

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
