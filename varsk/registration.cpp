// The record the host asks varsk for when it loads the plug-in.
#include "varsk/export_script.h"

// The whole record the host reads (every member it has); all but these
// four are zero.
static FILTER_DLL filter_table = {
    .flag = EXPORT_PLUGIN_FLAGS,
    .name = "AviSynth",
    .func_WndProc = export_script,
    .information = "Varsk ver.1.4 by Tesvi",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
