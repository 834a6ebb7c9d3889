// Putting a text on the clipboard as CF_TEXT.
#ifndef COMMON_CLIPBOARD_TEXT_H
#define COMMON_CLIPBOARD_TEXT_H

#include <windows.h>

// Copies text (NUL-terminated, not modified, the caller's to free at once)
// to the clipboard in the name of owner, replacing everything it held.
// 1 on success; 0 when memory, the lock, the clipboard or the hand-over
// failed, and the clipboard then keeps what it held.
int copy_text_to_clipboard(HWND owner, const char *text);

#endif
