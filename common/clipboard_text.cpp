// Putting a text on the clipboard as CF_TEXT.
#include "common/clipboard_text.h"

#include <string.h>

int copy_text_to_clipboard(HWND owner, const char *text) {
    size_t size = strlen(text) + 1;  // with the NUL
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (!block) return 0;
    char *bytes = (char *)GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        return 0;
    }
    memcpy(bytes, text, size);
    GlobalUnlock(block);  // handed over with no lock held
    if (!OpenClipboard(owner)) {  // another window holds it: no waiting
        GlobalFree(block);
        return 0;
    }
    EmptyClipboard();
    // Once the clipboard takes the block it is the system's; if it refuses,
    // the block is still ours to free.
    HANDLE taken = SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    if (!taken) {
        GlobalFree(block);
        return 0;
    }
    return 1;
}
