// The clipboard as another program sees it, the same Windows calls in both
// lanes.
#include "desktop_watch/clipboard.h"

#include <string.h>

bool put_clipboard_text(const std::string &text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block) return false;
    char *bytes = (char *)GlobalLock(block);
    memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(watch_window())) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    bool set = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(block);
    return set;
}

bool read_clipboard_text(std::string *text, size_t *block_bytes) {
    if (!OpenClipboard(watch_window())) return false;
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
    if (!OpenClipboard(watch_window())) return false;
    HANDLE block = GetClipboardData(format);
    const char *data = block ? (const char *)GlobalLock(block) : nullptr;
    if (data) {
        *bytes = std::string(data, GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return data != nullptr;
}
