// The one way the 1.x plug-ins tell the user of a failure.
#include "common/error_box.h"

#include "common/error_box_style.h"

void show_error(HWND owner, LPCSTR caption, LPCSTR text) {
    MessageBoxA(owner, text, caption, error_box_style(owner));  // the answer is always OK
}
