// The one way the AviUtl2 plug-ins tell the user of a failure. The host is
// a Unicode program, so the box is shown through the wide call, whatever
// the system's code page, and in the host's language (user_texts.h).
#ifndef COMMON_AVIUTL2_ERROR_BOX_H
#define COMMON_AVIUTL2_ERROR_BOX_H

#include <windows.h>

// Shows text in a modal box with the error icon and one OK button, owned
// by owner; null for none, and the box is then task-modal. caption and
// text: texts of ours (code page 932, text at most 1023 bytes), each shown
// as the user reads it.
void show_error(HWND owner, LPCSTR caption, LPCSTR text);

// The same with a text already as the user reads it (at most 1023
// characters).
void show_user_error(HWND owner, LPCSTR caption, LPCWSTR text);

#endif
