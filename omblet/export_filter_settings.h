// The filter-settings exporter's command: active filters as AviSynth calls.
#ifndef OMBLET_EXPORT_FILTER_SETTINGS_H
#define OMBLET_EXPORT_FILTER_SETTINGS_H

#include "common/host.h"

// omblet's window procedure: acts on WM_FILTER_EXPORT only; always returns 0.
BOOL export_filter_settings(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, void *editp,
        FILTER *fp);

#endif
