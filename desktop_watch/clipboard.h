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

// Opening the clipboard is retried for up to 5 s: under Wine another
// process holds it for a moment after each change.

// Waits until the clipboard can be opened: a test calls it before it runs
// a plug-in, whose writer makes one attempt only. False after 5 s.
bool wait_for_clipboard(void);

// Replaces the clipboard's contents with text as CF_TEXT, in the name of
// watch_window(), then waits for the clipboard. False if that failed.
bool put_clipboard_text(const std::string &text);

// What the clipboard holds as CF_TEXT, up to its NUL. False when it holds
// no CF_TEXT or cannot be opened. block_bytes, if given, receives the size
// of the block (GlobalSize).
bool read_clipboard_text(std::string *text, size_t *block_bytes = nullptr);

// The pause between two attempts: 10 ms on Windows; none natively, where
// only this process can hold the stand-in's clipboard (and a held one
// keeps the watcher trying for the whole 5 s).
void pause_before_retry(void);

// The whole block the clipboard holds in format, byte for byte. False when
// it holds none or cannot be opened.
bool read_clipboard_block(UINT format, std::string *bytes);

#endif
