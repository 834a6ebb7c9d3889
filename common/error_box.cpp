// The one way the plug-ins tell the user of a failure.
#include "common/error_box.h"

void show_error(HWND owner, LPCSTR caption, LPCSTR text) {
    MessageBoxA(owner, text, caption, MB_OK | MB_ICONERROR);  // the answer is always OK
}
