// A plug-in that calls a host service no plug-in of ours uses (is_saving,
// slot 5): hostsim names it and ends with status 2.
#include "common/host.h"

static BOOL call_unused_service(HWND, UINT, WPARAM, LPARAM, void *, FILTER *fp) {
    fp->exfunc->is_saving();
    return 0;
}

static FILTER_DLL filter_table = {
    .flag = EXPORT_PLUGIN_FLAGS,
    .name = "Unused",
    .func_WndProc = call_unused_service,
    .information = "Unused ver.0 by nobody",
};

FILTER_DLL *WINAPI GetFilterTable(void) { return &filter_table; }
