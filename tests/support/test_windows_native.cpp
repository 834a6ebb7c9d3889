// Native lane: a window is any distinct handle to the stand-in.
#include "tests/support/test_windows.h"

#include "desktop_watch/clipboard.h"

static int test_window_identity;  // its address is the handle

HWND test_window(void) { return (HWND)&test_window_identity; }

HWND other_test_window(void) { return watch_window(); }

bool clipboard_converts_text(void) { return false; }
