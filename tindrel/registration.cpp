// The record the host asks tindrel for when it loads the plug-in.
#include "tindrel/export_trim.h"

static FILTER_DLL filter_table = {
    EXPORT_PLUGIN_FLAGS,
    "Trim",
    export_trim,
    "Tindrel ver.1.3 by Tesvi",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
