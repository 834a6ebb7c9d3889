// The Trim exporter's command: the selection's Trim list to the clipboard.
#ifndef TINDREL_EXPORT_TRIM_H
#define TINDREL_EXPORT_TRIM_H

#include "common/host.h"

// tindrel's window procedure: acts on WM_FILTER_EXPORT only; always returns 0.
BOOL export_trim(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, void *editp,
        FILTER *fp);

#endif
