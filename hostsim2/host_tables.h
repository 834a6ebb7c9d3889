// hostsim2 as AviUtl2 for one plug-in: the tables it hands over, every
// slot of each filled, and what their functions answer from the session.
#ifndef HOSTSIM2_HOST_TABLES_H
#define HOSTSIM2_HOST_TABLES_H

#include <map>
#include <string>
#include <vector>

#include "common/aviutl2/host.h"
#include "hostsim2/language_file.h"
#include "hostsim2/session.h"

namespace aviutl2 {

// An item the plug-in registered under File > Export.
struct ExportItem {
    std::wstring name;
    void *param;
    EXPORT_MENU_PROC proc;
};

struct Host {
    Session session;
    HWND window = nullptr;          // the main window
    std::wstring app_data_path;     // CONFIG_HANDLE::app_data_path
    HOST_APP_TABLE app = {};
    EDIT_HANDLE edit = {};
    EDIT_SECTION section = {};
    CACHE_HANDLE cache = {};
    CONFIG_HANDLE config = {};
    LOG_HANDLE logger = {};
    // What translate answers from: the language file (none: every text
    // stays), in the section named after the plug-in's file name.
    LanguageFile language;
    std::wstring plugin_file_name;
    std::vector<ExportItem> exports;
    bool registering = false;       // inside RegisterPlugin
    bool in_section = false;        // inside a read section
    // What the plug-in did that AviUtl2 does not allow, or called that
    // hostsim2 does not provide; each told on stderr when it happens.
    bool misused = false;
    // The text a function returned last: kept until the next one, as the
    // host keeps it no longer.
    std::vector<char> held_text;
    // How often the plug-in called each host service (and each system
    // function hostsim2 stands in for), by name.
    std::map<std::string, unsigned long long> calls;

    // Tells on stderr what the plug-in did wrong ("the plug-in " what) and
    // marks it.
    void misuse(const std::string &what);
};

// Fills every table of host (the slots hostsim2 provides answer from its
// session, every other one names itself and fails) and makes host the one
// the functions answer for.
void start_host(Host *host);

}  // namespace aviutl2

#endif
