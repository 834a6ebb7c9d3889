// The script exporter's command: a script written from the user's template.
#ifndef VARSK_EXPORT_SCRIPT_H
#define VARSK_EXPORT_SCRIPT_H

#include "common/host.h"

// varsk's window procedure: acts on WM_FILTER_EXPORT only; always returns 0.
BOOL export_script(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, void *editp,
        FILTER *fp);

#endif
