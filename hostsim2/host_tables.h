// hostsim2 as AviUtl2 for one plug-in: the tables it hands over, every
// slot of each filled, and what their functions answer from the session.
#ifndef HOSTSIM2_HOST_TABLES_H
#define HOSTSIM2_HOST_TABLES_H

#include <string>
#include <vector>

#include "common/aviutl2/host.h"
#include "hostsim2/session.h"

// An item the plug-in registered under File > Export.
struct ExportItem {
    std::wstring name;
    void *param;
    EXPORT_MENU_PROC proc;
};

struct Host2 {
    Session2 session;
    HWND window = nullptr;          // the main window
    std::wstring app_data_path;     // CONFIG_HANDLE::app_data_path
    HOST_APP_TABLE app = {};
    EDIT_HANDLE edit = {};
    EDIT_SECTION section = {};
    CACHE_HANDLE cache = {};
    CONFIG_HANDLE config = {};
    std::vector<ExportItem> exports;
    bool registering = false;       // inside RegisterPlugin
    bool in_section = false;        // inside a read section
    // What the plug-in did that AviUtl2 does not allow, or called that
    // hostsim2 does not provide; each told on stderr when it happens.
    bool misuse = false;
};

// Fills every table of host (the slots hostsim2 provides answer from its
// session, every other one names itself and fails) and makes host the one
// the functions answer for.
void start_host2(Host2 *host);

// Tells on stderr what the plug-in did wrong and marks it.
void misuse(const std::string &what);

// Prints a line of what the host did on stdout (UTF-8, LF).
void say(const std::string &line);

// The plug-in's UTF-16 text in UTF-8.
std::string utf8_of(LPCWSTR wide);

#endif
