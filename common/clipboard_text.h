// Putting a text on the clipboard as CF_TEXT.
#ifndef COMMON_CLIPBOARD_TEXT_H
#define COMMON_CLIPBOARD_TEXT_H

#include <windows.h>

// Copies text (NUL-terminated, not modified, the caller's to free at once)
// to the clipboard in the name of owner, replacing everything it held;
// owner becomes the clipboard's owner. 1 on success, 0 on failure:
// - no memory for the clipboard's copy, no lock on it, or the clipboard
//   held open by another window: the clipboard was never touched and keeps
//   what it held;
// - the system refusing the copy (SetClipboardData): the clipboard was
//   already emptied in owner's name, and is left empty.
int copy_text_to_clipboard(HWND owner, const char *text);

#endif
