// The record the host asks tindrel for when it loads the plug-in.
#include "tindrel/export_trim.h"

// The whole record the host reads (every member it has); all but these
// four are zero.
static FILTER_DLL filter_table = {
    .flag = EXPORT_PLUGIN_FLAGS,
    .name = "Trim",
    .func_WndProc = export_trim,
    .information = "Tindrel ver.1.3 by Tesvi",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
