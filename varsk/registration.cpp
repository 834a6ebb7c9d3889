// The record the host asks varsk for when it loads the plug-in.
#include "varsk/export_script.h"

static FILTER_DLL filter_table = {
    EXPORT_PLUGIN_FLAGS,
    "AviSynth",
    export_script,
    "Varsk ver.1.4 by Tesvi",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
