// The Trim exporter's command: the selection's Trim list to the clipboard.
#ifndef TINDREL_EXPORT_TRIM_H
#define TINDREL_EXPORT_TRIM_H

#include "common/host.h"
#include "common/trim_list.h"

// tindrel's window procedure: on WM_FILTER_EXPORT puts the Trim list of the
// selection on the clipboard, or tells the user in a box why it could not.
// Always returns 0.
BOOL export_trim(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, void *editp,
                 FILTER *fp);

// The Trim list of frames in a heap text sized to fit it exactly, or null
// when there is no memory for it. The caller frees the text.
char *trim_list_text(const SOURCE_FRAMES *frames);

#endif
