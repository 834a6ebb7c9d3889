// The record the host asks omblet for when it loads the plug-in.
#include "omblet/export_filter_settings.h"

static FILTER_DLL filter_table = {
    EXPORT_PLUGIN_FLAGS,
    "\x83\x74\x83\x42\x83\x8B\x83\x5E\x90\xDD\x92\xE8",  // "フィルタ設定"
    export_filter_settings,
    "Omblet ver.1.1 by Tesvi",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
