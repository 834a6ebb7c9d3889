// The host's services over a session. The services carry no context of
// their own, so they answer for the one host that start_host made current.
#include "hostsim/host_services.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "host_side/host_records.h"
#include "hostsim/dialogs.h"
#include "hostsim/platform.h"
#include "hostsim/text_codec.h"

namespace {

// Set only by start_host. The EXFUNC functions get no context pointer, so each reads this; until
// start_host runs, every service fails or returns 0.
HOSTSIM_HOST *current;  // the host the services answer for

// ini_load_str keeps at most 1023 bytes of a value, so the value and its NUL fit.
const size_t ini_value_bytes = 1024;  // the plug-in's buffer, NUL included

// Only the address that host_edit_handle gave for the current host passes; any other editp makes
// the edit services fail.
bool our_edit(void *editp) { return current && editp == &current->session; }

// The section of a FILTER's ini strings: its name.
std::string section_of(FILTER *fp) { return fp && fp->name ? fp->name : ""; }

BOOL is_editing(void *editp) { return our_edit(editp) && current->session.editing; }

// A foreign edit has 0 frames.
int get_frame_n(void *editp) { return our_edit(editp) ? current->session.frame_n : 0; }

BOOL get_select_frame(void *editp, int *first, int *last) {
    // Fails unless the session has a selection and both out pointers are given.
    if (!our_edit(editp) || !current->session.has_selection || !first || !last) return FALSE;
    *first = current->session.select_first;
    *last = current->session.select_last;
    return TRUE;
}

BOOL get_frame_status(void *editp, int frame, FRAME_STATUS *status) {
    if (!our_edit(editp) || !status) return FALSE;
    // failing_frames is searched with binary_search, so it must be sorted ascending; a frame
    // listed there fails as if unreadable.
    const std::vector<int> &failing = current->session.failing_frames;
    if (std::binary_search(failing.begin(), failing.end(), frame)) return FALSE;
    uint32_t video;
    // session_frame_video decides whether the frame is in range.
    if (!session_frame_video(current->session, frame, &video)) return FALSE;
    fill_frame_status(status, (int)video);
    return TRUE;
}

BOOL get_source_video_number(void *editp, int frame, int *file_id, int *source_frame) {
    if (!our_edit(editp) || current->session.fail_source_video_number) return FALSE;
    uint32_t video;
    if (!session_frame_video(current->session, frame, &video)) return FALSE;
    // The file id is in the top 8 bits and the source frame in the low 24: 0x02000010 gives file
    // 2, frame 16.
    if (file_id) *file_id = (int)(video >> 24);
    if (source_frame) *source_frame = (int)(video & 0xFFFFFF);
    return TRUE;
}

BOOL get_source_file_info(void *editp, FILE_INFO *info, int file_id) {
    if (!our_edit(editp)) return FALSE;
    const SESSION &session = current->session;
    // file_id indexes sources; a negative id or one past the end fails.
    if (session.fail_source_file_info || !info || file_id < 0 ||
        file_id >= (int)session.sources.size())
        return FALSE;
    fill_file_info(info, const_cast<LPSTR>(session.sources[(size_t)file_id].c_str()));
    return TRUE;
}

BOOL ini_load_str(FILTER *fp, LPSTR key, LPSTR value, LPSTR default_text) {
    if (!current || !fp || !key || !value || current->session.fail_ini_load) return FALSE;
    const auto section = current->ini.find(section_of(fp));
    // The default is used when the section or key is missing; a null default gives an empty value.
    std::string text = default_text ? default_text : "";
    if (section != current->ini.end()) {
        auto found = section->second.find(key);
        if (found != section->second.end()) text = found->second;
    }
    // A 1500-byte value reaches the plug-in as its first 1023 bytes and a NUL.
    text.resize(std::min(text.size(), ini_value_bytes - 1));
    memcpy(value, text.c_str(), text.size() + 1);
    return TRUE;
}

BOOL ini_save_str(FILTER *fp, LPSTR key, LPSTR value) {
    if (!current || !fp || !key || !value) return FALSE;
    std::string section = section_of(fp);
    // The store changes before the file is written, so even after a failed write later
    // ini_load_str calls in this run see the new value.
    current->ini[section][key] = value;
    say("ini [" + display_text(section) + "] " + display_text(key) + " = \"" + display_text(value) +
        "\"");
    std::string error;
    // Every save rewrites the whole ini file through replace_file, so a failure leaves the old
    // file whole.
    if (!replace_file(current->ini_path, format_ini(current->ini), &error)) {
        write_text(stderr, "hostsim: " + current->ini_path +
                               ": cannot keep the ini string: " + error + "\n");
        return FALSE;
    }
    return TRUE;
}

BOOL dlg_get_load_name(LPSTR name, LPSTR filter, LPSTR default_name) {
    if (!current) return FALSE;
    std::string chosen;
    // The open dialog's host form is not kept.
    return run_dialog("open", current->open_answer, current->can_ask, name, filter, default_name,
                      &chosen);
}

BOOL dlg_get_save_name(LPSTR name, LPSTR filter, LPSTR default_name) {
    if (!current) return FALSE;
    std::string chosen;
    if (!run_dialog("save", current->save_answer, current->can_ask, name, filter, default_name,
                    &chosen))
        return FALSE;
    // saved is true only if the chosen host path has a local form; the stamp is taken now, before
    // the plug-in writes, so a later stamp tells whether it wrote the file.
    current->saved = local_form_of_path(chosen, &current->saved_local);
    current->saved_path = chosen;
    if (current->saved) current->saved_before = file_stamp(current->saved_local);
    return TRUE;
}

BOOL get_sys_info(void *editp, SYS_INFO *info) {
    // Also without an edit: the host answers this one at any time.
    if (!current || (editp && !our_edit(editp)) || !info || current->session.fail_sys_info)
        return FALSE;
    // The count is of filter ids, absent filters included.
    fill_sys_info(info, (int)current->filter_by_id.size());
    return TRUE;
}

FILTER *get_filterp(int filter_id) {
    // An absent filter's id gives null, because its slot in filter_by_id stays null.
    if (!current || filter_id < 0 || filter_id >= (int)current->filter_by_id.size()) return nullptr;
    return current->filter_by_id[(size_t)filter_id];
}

BOOL is_filter_active(FILTER *fp) {
    if (!current || !fp) return FALSE;
    // The plug-in's own FILTER is not in filters, so it is matched first.
    if (fp == &current->plugin) return TRUE;  // an export plug-in is always on
    // Matching is by address: only an element of filters counts, and its index is its session
    // filter id.
    for (size_t i = 0; i < current->filters.size(); ++i)
        if (fp == &current->filters[i]) return current->session.filters[i].active;
    return FALSE;
}

// A service no plug-in of ours uses: the plug-in is not one hostsim can
// play to. Told at once; the run ends with exit status 2.
void unused_service_called(int slot) {
    if (!current) return;
    write_text(stderr, "hostsim: the plug-in called the host service " +
                           std::string(service_name(slot)) + " (slot " + std::to_string(slot) +
                           "), which hostsim does not provide\n");
    // The run goes on; the flag is read afterwards.
    current->unused_service_called = true;
}

}  // namespace

void say(const std::string &line) { write_text(stdout, line + "\n"); }

void start_host(HOSTSIM_HOST *host, const FILTER_DLL *record, HMODULE plugin_module, HWND window,
                const std::vector<HMODULE> &modules) {
    EXFUNC &f = host->exfunc;
    f.is_editing = is_editing;
    f.get_frame_n = get_frame_n;
    f.get_select_frame = get_select_frame;
    f.get_frame_status = get_frame_status;
    f.get_source_video_number = get_source_video_number;
    f.get_source_file_info = get_source_file_info;
    f.ini_load_str = ini_load_str;
    f.ini_save_str = ini_save_str;
    f.dlg_get_load_name = dlg_get_load_name;
    f.dlg_get_save_name = dlg_get_save_name;
    f.get_sys_info = get_sys_info;
    f.get_filterp = get_filterp;
    f.is_filter_active = is_filter_active;
    fill_unused_services(&f, unused_service_called);

    // The plug-in's FILTER, built from its registration as the host does.
    int track_n = record->track_n > 0 ? record->track_n : 0;
    int check_n = record->check_n > 0 ? record->check_n : 0;
    // Each array is one element longer than its count, so it has at least one element even when
    // the count is 0.
    host->plugin_track.assign((size_t)track_n + 1, 0);
    host->plugin_check.assign((size_t)check_n + 1, 0);
    filter_from_registration(&host->plugin, record, host->plugin_track.data(),
                             host->plugin_check.data(), &host->exfunc, window,
                             (HINSTANCE)plugin_module);

    std::vector<SESSION_FILTER> &given = host->session.filters;
    // filters and session.filters must not be resized after this: filter_by_id holds addresses in
    // filters, and each FILTER points into session.filters' name, track and check.
    host->filters.assign(given.size(), FILTER{});
    host->filter_by_id.assign(given.size(), nullptr);
    for (size_t i = 0; i < given.size(); ++i) {
        if (!given[i].present) continue;
        if (given[i].self) {
            host->filter_by_id[i] = &host->plugin;
            continue;
        }
        // Another filter of the host: a whole FILTER, with the host's
        // members filled as for any loaded filter.
        FILTER &filter = host->filters[i];
        filter.flag = given[i].flag;
        filter.name = &given[i].name[0];
        filter.track_n = (int)given[i].track.size();
        filter.track = given[i].track.data();
        filter.check_n = (int)given[i].check.size();
        filter.check = given[i].check.data();
        filter.exfunc = &host->exfunc;
        filter.hwnd = window;
        // modules is indexed by filter id, so it needs an entry for every present filter that is
        // not the plug-in.
        filter.dll_hinst = (HINSTANCE)modules[i];
        host->filter_by_id[i] = &filter;
    }
    // current is set last, once every table it leads to is filled.
    current = host;
}

// The session's address is what our_edit checks editp against.
void *host_edit_handle(HOSTSIM_HOST *host) { return &host->session; }
