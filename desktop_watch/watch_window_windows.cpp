// Windows lane: a real hidden window of this thread.
#include "desktop_watch/clipboard.h"

HWND watch_window(void) {
    static HWND window = CreateWindowExA(0, "STATIC", "clipboard watch", WS_OVERLAPPEDWINDOW, 0, 0,
                                         100, 100, nullptr, nullptr, GetModuleHandleA(nullptr),
                                         nullptr);
    return window;
}

void pause_before_retry(void) { Sleep(10); }
