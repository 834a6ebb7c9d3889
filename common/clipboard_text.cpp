// Putting a text on the clipboard as CF_TEXT, with the locale it is in.
#include "common/clipboard_text.h"

#include <string.h>

// A movable block holding size bytes of bytes; null when it cannot be had.
static HGLOBAL block_of(const void *bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (!block) return nullptr;
    void *into = GlobalLock(block);
    if (!into) {
        GlobalFree(block);
        return nullptr;
    }
    memcpy(into, bytes, size);
    GlobalUnlock(block);  // handed over with no lock held
    return block;
}

bool copy_text_to_clipboard(HWND owner, const char *text) {
    HGLOBAL block = block_of(text, strlen(text) + 1);  // with the NUL
    if (!block) return false;
    // Without a locale Windows takes the keyboard layout's at this moment,
    // and a Unicode program pasting would decode the text with that
    // layout's code page. The system's default locale has the code page the
    // text is in. Both blocks are had before the clipboard is touched.
    LCID locale = GetSystemDefaultLCID();
    HGLOBAL locale_block = block_of(&locale, sizeof locale);
    if (!locale_block) {
        GlobalFree(block);
        return false;
    }
    if (!OpenClipboard(owner)) {  // another window holds it: no waiting
        GlobalFree(block);
        GlobalFree(locale_block);
        return false;
    }
    EmptyClipboard();
    // Once the clipboard takes a block it is the system's; one it refuses
    // is still ours to free.
    HANDLE taken = SetClipboardData(CF_TEXT, block);
    if (!taken || !SetClipboardData(CF_LOCALE, locale_block)) GlobalFree(locale_block);
    CloseClipboard();
    if (!taken) {
        GlobalFree(block);
        return false;
    }
    return true;
}
