// The one way the plug-ins tell the user of a failure.
#include "common/error_box.h"

void show_error(HWND owner, LPCSTR caption, LPCSTR text) {
    // A box with no owner leaves the host's windows live; task-modal, it
    // disables them while it is up, as an owned box disables its owner.
    UINT modality = owner ? 0 : MB_TASKMODAL;
    MessageBoxA(owner, text, caption, MB_OK | MB_ICONERROR | modality);  // the answer is always OK
}
