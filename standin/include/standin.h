// Native lane: what hosts and tests need of the stand-in beyond the Windows
// calls themselves: watching message boxes, converting between the Windows
// view (DOS paths, code page 932) and the Linux one, and injecting the
// failures of Windows calls that cannot be provoked otherwise.
//
// Every source that links libstandin also gets standin_crt.h forced in
// front of it (-include): its fopen is the stand-in's standin_fopen, bound
// by symbol name, so that the plug-ins' fopen has the Windows C runtime's
// meaning (DOS paths, code page 932, text mode) with no change in their
// code.
#ifndef STANDIN_STANDIN_H
#define STANDIN_STANDIN_H

#include <windows.h>

extern "C" {

// Called for every MessageBoxA; its result is the box's answer.
typedef int (*STANDIN_MESSAGE_BOX_HANDLER)(void *context, HWND owner,
                                           LPCSTR text, LPCSTR caption,
                                           UINT style);
// Installs handler (null restores the stderr default).
void standin_set_message_box_handler(STANDIN_MESSAGE_BOX_HANDLER handler,
                                     void *context);

// Code page 932 <-> UTF-8. Write at most size bytes including the NUL;
// return the length written, or -1 when the text cannot be converted or
// does not fit (out then holds an empty text).
int standin_cp932_to_utf8(const char *text, char *out, size_t size);
int standin_utf8_to_cp932(const char *text, char *out, size_t size);

// A DOS path (code page 932) as a Linux path (UTF-8), and back. Relative
// DOS paths are taken against the current directory; only drive Z: exists.
// Same conventions as above.
int standin_dos_to_unix_path(const char *dos, char *out, size_t size);
int standin_unix_to_dos_path(const char *unix_path, char *out, size_t size);

// Global memory blocks allocated and not yet freed, whoever owns them now
// (the clipboard's included).
long standin_live_global_blocks(void);

// Failure injection for tests: the next n calls of the named service fail
// as Windows lets them fail. Zero clears.
void standin_fail_global_alloc(int n);
// The same after the next passing calls of GlobalAlloc have succeeded.
void standin_fail_global_alloc_after(int passing, int n);
void standin_fail_global_lock(int n);
void standin_fail_set_clipboard_data(int n);

}  // extern "C"

#endif
