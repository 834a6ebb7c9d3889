// The one host of ours that a plug-in runs in outside AviUtl: its state
// (the clip, the selection, the source files, the filters, the dialogs'
// answers, the ini strings, the editing flag), every service a plug-in of
// ours calls filled into the whole 80-slot table, and what an unused
// service does. hostsim fills it from a session file, the tests through
// FakeHost, the benchmarks and fuzz targets directly.
//
// The host's services carry no context of their own: they answer for the
// current host, the ScriptedHost constructed last that still lives.
#ifndef HOST_SIDE_SCRIPTED_HOST_H
#define HOST_SIDE_SCRIPTED_HOST_H

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/host.h"

// A filter of the host, as get_filterp hands it out.
struct HostFilter {
    FILTER filter = {};            // what get_filterp gives
    std::string name;              // backs filter.name
    std::vector<int> track, check; // back filter.track and filter.check
    bool active = true;
    bool null_name = false;  // true: filter.name is null instead
    bool self = false;       // true: this id is the plug-in's own FILTER
    bool as_given = false;   // true: filter is handed out as it stands
};

// How a dialog was called and is answered.
struct HostDialog {
    bool cancels = false;
    std::string answer;          // the path picked, code page 932
    std::string filter, given_default;  // what the plug-in passed
};

class ScriptedHost {
public:
    ScriptedHost();  // becomes the current host
    virtual ~ScriptedHost();
    ScriptedHost(const ScriptedHost &) = delete;
    ScriptedHost &operator=(const ScriptedHost &) = delete;

    // The clip: FRAME_STATUS.video per frame, or, for a clip too long to
    // list, frame_video's answer for frames 0 .. frame_n_override - 1.
    bool editing = true;
    std::vector<int> video;
    int frame_n_override = -1;  // >= 0: get_frame_n answers this
    std::function<bool(int frame, int *video)> frame_video;
    bool has_selection = true;
    int select_first = 0, select_last = 0;
    std::set<int> failing_frames;  // get_frame_status fails there

    // Source files, CP932 names, file id = index.
    std::vector<std::string> sources;
    bool fail_source_video_number = false;
    bool fail_source_file_info = false;

    // Ini strings: section (the FILTER's name) -> key -> value. With
    // one_ini_section every key lives in section "".
    std::map<std::string, std::map<std::string, std::string>> ini_sections;
    bool one_ini_section = false;
    bool fail_ini_load = false;
    // Told each string kept; false makes ini_save_str fail.
    std::function<bool(const std::string &section, const std::string &key)> on_ini_saved;

    // The open and save dialogs. run_dialog, when set, answers instead
    // ("open" or "save", the plug-in's buffer of 1024 bytes, its filter
    // list and default).
    HostDialog load_dialog, save_dialog;
    std::function<BOOL(const char *title, LPSTR name, LPCSTR filter, LPCSTR default_name)>
        run_dialog;
    // Runs while a dialog is up, before it is answered: what a user may do
    // meanwhile, such as picking the menu entry again.
    std::function<void()> while_dialog_up;

    // Filters by id; a null entry makes get_filterp answer null.
    std::vector<HostFilter *> filters;
    std::optional<int> filter_n_override;  // get_sys_info's filter_n, if not filters'
                                           // count (even 0 or below)
    bool fail_sys_info = false;

    // With record_calls, every service call in order, by service name (and
    // argument where it tells something: "get_frame_status 12").
    bool record_calls = false;
    std::vector<std::string> calls;
    long status_calls = 0;  // get_frame_status calls, always counted

    // A service no plug-in of ours uses; then it returns 0. By default it
    // names the service on stderr and aborts.
    std::function<void(int slot)> on_unused;

    // The plug-in's own FILTER, whose exfunc leads here.
    EXFUNC exfunc = {};
    FILTER fp = {};
    // Rebuilds fp from a plug-in's registration as the host does when it
    // loads the plug-in, keeping fp.hwnd and fp.dll_hinst.
    void take_registration(const FILTER_DLL *record);
    void *editp();  // the edit handle to pass to func_WndProc

    // The host the services answer for; null when none lives.
    static ScriptedHost *current_host();

private:
    std::vector<int> plugin_track_, plugin_check_;
    ScriptedHost *previous_;  // the host current before this one
};

// The registration of an export plug-in with no members of its own: a
// ScriptedHost's fp until take_registration.
FILTER_DLL bare_export_registration(void);

#endif
