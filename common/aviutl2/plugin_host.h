// What an AviUtl2 plug-in of ours keeps of its host between the host's
// calls: the handles the entry points hand over. The host calls a generic
// plug-in's entry points and menu items without any context of ours, so
// this is the one record of the DLL; each plug-in's entry points
// (tindrel/aviutl2/plugin.cpp, varsk/aviutl2/plugin.cpp) fill it.
#ifndef COMMON_AVIUTL2_PLUGIN_HOST_H
#define COMMON_AVIUTL2_PLUGIN_HOST_H

#include "common/aviutl2/host.h"

struct AVIUTL2_HOST {
    EDIT_HANDLE *edit;    // from create_edit_handle; null before RegisterPlugin
    CACHE_HANDLE *cache;  // null when the host never called InitializeCache
    CONFIG_HANDLE *config;  // null when the host never called InitializeConfig
    LOG_HANDLE *logger;     // null when the host never called InitializeLogger
    // InitializePlugin saw a host too old: RegisterPlugin then registers
    // nothing, should the host call it all the same.
    bool refused;
};

extern AVIUTL2_HOST aviutl2_host;

// InitializePlugin of both plug-ins: true for a host that has every member
// our plug-ins call; for an older one marks the host refused and tells the
// user in a box with the plug-in's caption, then false.
bool accept_host(DWORD host_version, LPCSTR caption);

// The host's main window, owner of our dialogs, boxes and of the
// clipboard; null when the host gave no edit handle.
HWND host_window(void);

#endif
