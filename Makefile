# The two commands a newcomer needs: `make demo` and `make test`. Both
# install what is missing first (scripts/install-deps).

NATIVE_BUILD := build/native
WINDOWS_BUILD := build/windows

.PHONY: all deps native windows test test-native test-windows demo demo-windows bench clean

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

clean:
	rm -rf build
