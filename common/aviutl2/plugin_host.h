// What an AviUtl2 plug-in of ours keeps of its host between the host's
// calls: the handles the entry points hand over, and the host's data
// folder. The host calls a generic plug-in's entry points and menu items
// without any context of ours, so this is the one record of the DLL.
#ifndef COMMON_AVIUTL2_PLUGIN_HOST_H
#define COMMON_AVIUTL2_PLUGIN_HOST_H

#include "common/aviutl2/host.h"

// Characters of the longest data folder kept, terminator included.
#define APP_DATA_PATH_CHARS 32768

struct AVIUTL2_HOST {
    EDIT_HANDLE *edit;    // from create_edit_handle; null before RegisterPlugin
    CACHE_HANDLE *cache;  // null when the host never called InitializeCache
    // The host's data folder (CONFIG_HANDLE::app_data_path), copied: how
    // long the host keeps its text is not said. Empty when unknown.
    wchar_t app_data_path[APP_DATA_PATH_CHARS];
    // InitializePlugin saw a host too old: RegisterPlugin then registers
    // nothing, should the host call it all the same.
    bool refused;
};

extern AVIUTL2_HOST aviutl2_host;

// Whether a host of this version has every member our plug-ins call. A
// host before 2.00 beta33 does not ask RequiredVersion, so InitializePlugin
// asks this.
bool host_version_accepted(DWORD host_version);

// InitializePlugin of both plug-ins: true for a host new enough; for an
// older one marks the host refused and tells the user in a box (caption
// and text of the deliverable's), then false.
bool accept_host(DWORD host_version, LPCSTR caption, LPCSTR old_host_text);

// The host's main window, owner of our dialogs, boxes and of the
// clipboard; null when the host gave no edit handle.
HWND host_window(void);

#endif
