// The record the host asks omblet for when it loads the plug-in.
#include "omblet/export_filter_settings.h"

// The whole record the host reads (every member it has); all but these
// four are zero.
static FILTER_DLL filter_table = {
    .flag = EXPORT_PLUGIN_FLAGS,
    .name = "フィルタ設定",
    .func_WndProc = export_filter_settings,
    .information = "Omblet ver.1.1 by Tesvi",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
