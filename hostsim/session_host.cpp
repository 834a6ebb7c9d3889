// The scripted host filled from a session, and hostsim's own answers: the
// ini file kept after each string, the dialogs, an unused service told.
#include "hostsim/session_host.h"

#include "host_side/host_records.h"
#include "hostsim/ini_store.h"
#include "hostsim/output.h"
#include "hostsim/platform.h"
#include "hostsim/text_codec.h"

namespace {

// Keeps the ini file after each string, as the host does. A file that
// cannot be written is told once; the run then ends with exit status 2.
bool keep_ini(SessionHost *host, const std::string &section, const std::string &key) {
    const std::string &value = host->ini_sections[section][key];
    say("ini [" + display_text(section) + "] " + display_text(key) + " = \"" +
        display_text(value) + "\"");
    if (host->ini_unwritable) return false;
    std::string error;
    if (replace_file(host->ini_path, format_ini(host->ini_sections), &error)) return true;
    complain(host->ini_path + ": cannot write the ini file: " + error);
    host->ini_unwritable = true;
    return false;
}

BOOL answer_dialog(SessionHost *host, const char *title, LPSTR name, LPCSTR filter,
                   LPCSTR default_name) {
    bool save = title[0] == 's';
    std::string chosen;
    if (!run_dialog(title, save ? host->save_answer : host->open_answer, host->can_ask, name,
                    filter, default_name, &chosen))
        return FALSE;
    if (save) {
        host->saved = local_form_of_path(chosen, &host->saved_local);
        host->saved_path = chosen;
        if (host->saved) host->saved_before = file_stamp(host->saved_local);
    }
    return TRUE;
}

}  // namespace

void start_session_host(SessionHost *host, const FILTER_DLL *record, HMODULE plugin_module,
                        HWND window, const std::vector<HMODULE> &modules) {
    const Session &session = host->session;
    host->editing = session.editing;
    host->sources = session.sources;
    host->frame_n_override = session.frame_n;
    host->frame_video = [host](int frame, int *video) {
        uint32_t v;
        if (!session_frame_video(host->session, frame, &v)) return false;
        *video = (int)v;
        return true;
    };
    host->has_selection = session.has_selection;
    host->select_first = session.select_first;
    host->select_last = session.select_last;
    host->failing_frames.insert(session.failing_frames.begin(), session.failing_frames.end());
    host->fail_source_video_number = session.fail_source_video_number;
    host->fail_source_file_info = session.fail_source_file_info;
    host->fail_sys_info = session.fail_sys_info;
    host->fail_ini_load = session.fail_ini_load;
    host->on_ini_saved = [host](const std::string &section, const std::string &key) {
        return keep_ini(host, section, key);
    };
    host->run_dialog = [host](const char *title, LPSTR name, LPCSTR filter, LPCSTR default_name) {
        return answer_dialog(host, title, name, filter, default_name);
    };
    // A plug-in hostsim cannot play to: told at once, and the run ends
    // with exit status 2.
    host->on_unused = [host](int slot) {
        complain("the plug-in called the host service " + std::string(service_name(slot)) +
                 " (slot " + std::to_string(slot) + "), which hostsim does not provide");
        host->unused_service_called = true;
    };

    host->fp.hwnd = window;
    host->fp.dll_hinst = (HINSTANCE)plugin_module;
    host->take_registration(record);

    host->session_filters.assign(session.filters.size(), HostFilter());
    host->filters.assign(session.filters.size(), nullptr);
    for (size_t i = 0; i < session.filters.size(); ++i) {
        const SessionFilter &given = session.filters[i];
        if (!given.present) continue;
        HostFilter &filter = host->session_filters[i];
        host->filters[i] = &filter;
        if (given.self) {
            filter.self = true;
            continue;
        }
        // Another filter of the host: a whole FILTER, with the host's
        // members filled as for any loaded filter.
        filter.name = given.name;
        filter.track = given.track;
        filter.check = given.check;
        filter.active = given.active;
        filter.filter.flag = given.flag;
        filter.filter.exfunc = &host->exfunc;
        filter.filter.hwnd = window;
        filter.filter.dll_hinst = (HINSTANCE)modules[i];
    }
}
