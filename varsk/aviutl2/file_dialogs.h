// varsk.aux2's open and save dialogs: Windows' common dialogs, as the 1.x
// host's are, owned by the host's window.
#ifndef VARSK_AVIUTL2_FILE_DIALOGS_H
#define VARSK_AVIUTL2_FILE_DIALOGS_H

#include <windows.h>

// The filter lists of the 1.x host's dialogs (varsk/script_dialogs.h).
extern const wchar_t TEMPLATE_FILTER[];
extern const wchar_t SCRIPT_FILTER[];

// Shows the dialog; path (path_chars characters) holds the proposed file
// (empty for none) and receives the chosen one; a proposed name Windows
// refuses is dropped and the dialog shown again without it. False when
// the user cancels or the dialog cannot be shown.
bool ask_open_path(HWND owner, LPCWSTR filter, wchar_t *path, int path_chars);
bool ask_save_path(HWND owner, LPCWSTR filter, wchar_t *path, int path_chars);

#endif
