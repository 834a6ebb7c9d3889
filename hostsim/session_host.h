// hostsim as the host of one plug-in for one export: the scripted host
// (host_side/) filled from a session, with hostsim's ini file, dialogs and
// what it reports of them.
#ifndef HOSTSIM_SESSION_HOST_H
#define HOSTSIM_SESSION_HOST_H

#include <string>
#include <vector>

#include "common/host.h"
#include "host_side/scripted_host.h"
#include "hostsim/dialogs.h"
#include "hostsim/files.h"
#include "hostsim/session.h"

class SessionHost : public ScriptedHost {
public:
    Session session;       // the edit
    std::string ini_path;  // the ini file, UTF-8; ini_sections holds its strings
    bool ini_unwritable = false;  // a string could not be kept there: told once
    DialogAnswer open_answer, save_answer;
    bool can_ask = false;  // a person answers on the terminal
    std::vector<HostFilter> session_filters;  // what filters points into
    // The save dialog's last answer and the file's state when it was given,
    // to tell afterwards whether the plug-in wrote the file.
    bool saved = false;
    std::string saved_path;   // host form
    std::string saved_local;  // local form, UTF-8
    FileStamp saved_before = {};
    // The plug-in called a service that no plug-in of ours uses.
    bool unused_service_called = false;
};

// Fills host from its session, fp from the plug-in's record, module and
// window, and each session filter's module handle (modules, by filter id).
void start_session_host(SessionHost *host, const FILTER_DLL *record, HMODULE plugin_module,
                        HWND window, const std::vector<HMODULE> &modules);

#endif
