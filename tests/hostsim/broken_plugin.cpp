// A module that answers GetFilterTable with a record that has no window
// procedure: what hostsim must refuse to call.
#include "common/host.h"

static FILTER_DLL filter_table = {
    .name = "Broken",
    .func_WndProc = nullptr,
    .information = "Broken ver.0 by nobody",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
