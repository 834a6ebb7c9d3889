// The Trim exporter's command: the selection's Trim list to the clipboard.
#include "tindrel/export_trim.h"

BOOL export_trim(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    (void)editp;
    (void)fp;
    if (message != WM_FILTER_EXPORT) return 0;
    return 0;
}
