// The filter-settings exporter's command: active filters as AviSynth calls.
#include "omblet/export_filter_settings.h"

BOOL export_filter_settings(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    (void)editp;
    (void)fp;
    if (message != WM_FILTER_EXPORT) return 0;
    return 0;
}
