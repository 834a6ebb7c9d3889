// The clipboard as another program sees it, the same Windows calls in both
// lanes.
#include "desktop_watch/clipboard.h"

#include <string.h>

#include <chrono>

namespace {

// Under Wine the X11 side opens the clipboard for a moment after each
// change, longer on a busy machine: a watcher that gave up at once, or
// after 2 s, failed now and then.
const std::chrono::seconds open_patience(5);

bool open_clipboard_patiently(void) {
    auto give_up = std::chrono::steady_clock::now() + open_patience;
    for (;;) {
        if (OpenClipboard(watch_window())) return true;
        if (std::chrono::steady_clock::now() >= give_up) return false;
        pause_before_retry();
    }
}

}  // namespace

bool wait_for_clipboard(void) {
    if (!open_clipboard_patiently()) return false;
    CloseClipboard();
    return true;
}

bool put_clipboard_text(const std::string &text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block) return false;
    char *bytes = (char *)GlobalLock(block);
    memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!open_clipboard_patiently()) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    bool set = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(block);
    // The plug-in that runs next makes one attempt only.
    return set && wait_for_clipboard();
}

bool read_clipboard_text(std::string *text, size_t *block_bytes) {
    if (!open_clipboard_patiently()) return false;
    HANDLE block = GetClipboardData(CF_TEXT);
    const char *bytes = block ? (const char *)GlobalLock(block) : nullptr;
    if (bytes) {
        size_t size = GlobalSize(block);
        *text = std::string(bytes, strnlen(bytes, size));
        if (block_bytes) *block_bytes = size;
        GlobalUnlock(block);
    }
    CloseClipboard();
    return bytes != nullptr;
}

bool read_clipboard_block(UINT format, std::string *bytes) {
    if (!open_clipboard_patiently()) return false;
    HANDLE block = GetClipboardData(format);
    const char *data = block ? (const char *)GlobalLock(block) : nullptr;
    if (data) {
        *bytes = std::string(data, GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return data != nullptr;
}
