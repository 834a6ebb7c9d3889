// The style of every error box of ours, whichever host shows it.
#ifndef COMMON_ERROR_BOX_STYLE_H
#define COMMON_ERROR_BOX_STYLE_H

#include <windows.h>

// The error icon and one OK button. A box with no owner leaves the host's
// windows live; task-modal, it disables them while it is up, as an owned
// box disables its owner.
inline UINT error_box_style(HWND owner) {
    return MB_OK | MB_ICONERROR | (owner ? 0 : MB_TASKMODAL);
}

#endif
