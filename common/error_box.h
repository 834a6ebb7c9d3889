// The one way the 1.x plug-ins tell the user of a failure.
#ifndef COMMON_ERROR_BOX_H
#define COMMON_ERROR_BOX_H

#include <windows.h>

// Shows text in a modal message box with the error icon and one OK button,
// and returns when the user has closed it. owner: the window that owns the
// box; null for none, and the box is then task-modal. caption and text:
// code page 932, shown as they are.
void show_error(HWND owner, LPCSTR caption, LPCSTR text);

#endif
