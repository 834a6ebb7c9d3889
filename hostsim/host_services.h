// hostsim as the host of one plug-in for one export: the record every
// service answers from, and the EXFUNC table that leads to it.
#ifndef HOSTSIM_HOST_SERVICES_H
#define HOSTSIM_HOST_SERVICES_H

#include <string>
#include <vector>

#include "common/host.h"
#include "hostsim/files.h"
#include "hostsim/ini_store.h"
#include "hostsim/session.h"

// How a file dialog is answered.
enum DIALOG_ANSWER_KIND {
    DIALOG_ASK,     // asked on the terminal, or cancelled when there is none
    DIALOG_CANCEL,  // the user cancels
    DIALOG_PATH,    // the user picks host_path
};

struct DIALOG_ANSWER {
    DIALOG_ANSWER_KIND kind = DIALOG_ASK;
    std::string host_path;  // DIALOG_PATH: code page 932, the host's form
};

struct HOSTSIM_HOST {
    SESSION session;       // the edit; editp points here
    INI_STORE ini;         // the plug-ins' ini strings
    std::string ini_path;  // the ini file, UTF-8
    DIALOG_ANSWER open_answer, save_answer;
    bool can_ask = false;                // a person answers on the terminal
    EXFUNC exfunc = {};                  // the services
    FILTER plugin = {};                  // the plug-in's own FILTER (fp)
    std::vector<int> plugin_track, plugin_check;  // its track and check arrays
    std::vector<FILTER> filters;         // one per session filter id; name,
                                         // track and check point into session
    std::vector<FILTER *> filter_by_id;  // what get_filterp gives
    // The save dialog's last answer and the file's state when it was given,
    // to tell afterwards whether the plug-in wrote the file.
    bool saved = false;
    std::string saved_path;   // host form
    std::string saved_local;  // local form, UTF-8
    FILE_STAMP saved_before = {};
    // The plug-in called a service that no plug-in of ours uses.
    bool unused_service_called = false;
};

// Fills host's exfunc and plugin (from the plug-in's record, module and
// window) and its filters (modules: each filter id's module handle), and
// makes host the one the services answer for.
void start_host(HOSTSIM_HOST *host, const FILTER_DLL *record, HMODULE plugin_module, HWND window,
                const std::vector<HMODULE> &modules);

// The edit handle to pass to func_WndProc.
void *host_edit_handle(HOSTSIM_HOST *host);

// Prints a line of what the host did on stdout (UTF-8, LF).
void say(const std::string &line);

#endif
