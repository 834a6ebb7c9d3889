// Natively the clipboard is per process: another window is another handle.
#include "tests/support/test_windows.h"

#include "desktop_watch/clipboard.h"

static int live_holders;

ClipboardHolder::ClipboardHolder() {
    holding_ = OpenClipboard(other_test_window());
    ++live_holders;
}

ClipboardHolder::~ClipboardHolder() {
    if (holding_) CloseClipboard();
    --live_holders;
}

void settle_clipboard(void) {
    if (!live_holders) wait_for_clipboard();
}
