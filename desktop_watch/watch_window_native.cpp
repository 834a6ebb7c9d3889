// Native lane: a window is any distinct handle to the stand-in.
#include "desktop_watch/clipboard.h"

static int watch_window_identity;  // its address is the handle

HWND watch_window(void) { return (HWND)&watch_window_identity; }

void pause_before_retry(void) {}
