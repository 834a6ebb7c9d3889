// The clipboard as another program sees it: putting a text there and
// reading what is there, in the name of a window of the watcher's own.
#ifndef DESKTOP_WATCH_CLIPBOARD_H
#define DESKTOP_WATCH_CLIPBOARD_H

#include <string>

#include <windows.h>

// The window in whose name the watcher opens the clipboard: another
// program, as far as a plug-in is concerned. A real hidden window on
// Windows, a handle of its own natively; lives for the whole program.
HWND watch_window(void);

// Replaces the clipboard's contents with text as CF_TEXT, in the name of
// watch_window(). False if that failed.
bool put_clipboard_text(const std::string &text);

// What the clipboard holds as CF_TEXT, up to its NUL. False when it holds
// no CF_TEXT or cannot be opened. block_bytes, if given, receives the size
// of the block (GlobalSize).
bool read_clipboard_text(std::string *text, size_t *block_bytes = nullptr);

// The whole block the clipboard holds in format, byte for byte. False when
// it holds none or cannot be opened.
bool read_clipboard_block(UINT format, std::string *bytes);

#endif
