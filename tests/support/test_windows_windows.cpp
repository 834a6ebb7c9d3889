// Windows lane: real hidden windows of this thread.
#include "tests/support/test_windows.h"

#include "desktop_watch/clipboard.h"

HWND test_window(void) {
    // Created once, on the first call, by the calling thread, and kept for the whole program;
    // every later call returns the same handle.
    static HWND window = CreateWindowExA(0, "STATIC", "test owner", WS_OVERLAPPEDWINDOW, 0, 0,
                                         100, 100, nullptr, nullptr, GetModuleHandleA(nullptr),
                                         nullptr);
    return window;
}

HWND other_test_window(void) { return watch_window(); }

bool clipboard_converts_text(void) { return true; }
