// Putting a text on the clipboard as CF_TEXT, with the locale it is in.
#ifndef COMMON_CLIPBOARD_TEXT_H
#define COMMON_CLIPBOARD_TEXT_H

#include <windows.h>

// Copies text (NUL-terminated, not modified, the caller's to free at once)
// to the clipboard in the name of owner as CF_TEXT, byte for byte, with
// CF_LOCALE naming the system's default locale, whose ANSI code page the
// text is in; everything the clipboard held is replaced and owner becomes
// its owner. True on success (the text is there even should the system
// refuse the locale), false on failure:
// - no memory for the clipboard's copies, no lock on them, or the
//   clipboard held open by another window: the clipboard was never
//   touched and keeps what it held;
// - the system refusing the copy (SetClipboardData): the clipboard was
//   already emptied in owner's name, and is left empty.
bool copy_text_to_clipboard(HWND owner, const char *text);

#endif
