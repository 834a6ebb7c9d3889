// The script exporter's command: a script written from the user's template.
#include "varsk/export_script.h"

BOOL export_script(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    (void)editp;
    (void)fp;
    if (message != WM_FILTER_EXPORT) return 0;
    return 0;
}
