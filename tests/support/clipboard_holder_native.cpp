// Natively the clipboard is per process: another window is another handle.
#include "tests/support/test_windows.h"

ClipboardHolder::ClipboardHolder() { holding_ = OpenClipboard(other_test_window()); }

ClipboardHolder::~ClipboardHolder() {
    if (holding_) CloseClipboard();
}
