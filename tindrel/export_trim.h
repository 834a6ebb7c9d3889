// The Trim exporter's command: the selection's Trim list to the clipboard.
#ifndef TINDREL_EXPORT_TRIM_H
#define TINDREL_EXPORT_TRIM_H

#include "common/host.h"

// tindrel's window procedure: on WM_FILTER_EXPORT puts the Trim list of the
// selection on the clipboard, or tells the user in a box why it could not.
// Always returns 0.
BOOL export_trim(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, void *editp,
                 FILTER *fp);

#endif
