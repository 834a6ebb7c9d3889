// The services of the one host of ours, over a ScriptedHost's state.
#include "host_side/scripted_host.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host_side/host_records.h"

namespace {

// Each constructor sets it and the destructor restores the earlier host, so hosts nest. Every
// service except report_unused_service dereferences it without a check.
ScriptedHost *current;  // the host the services answer for
// Lets is_filter_active test the filter handed out most recently before it scans every id.
size_t last_handed_out;  // the filter id get_filterp gave last

// copy_host_text writes at most host_text_bytes - 1 bytes of text plus the NUL.
const size_t host_text_bytes = 1024;  // the plug-in's buffers, NUL included

void record(const char *service) {
    if (current->record_calls) current->calls.push_back(service);
}

// The service and what it was asked about, e.g. "get_frame_status 12".
void record(const char *service, int argument) {
    if (current->record_calls)
        current->calls.push_back(std::string(service) + " " + std::to_string(argument));
}

void record(const char *service, const char *argument) {
    // A null argument records the service name followed by a space.
    if (current->record_calls)
        current->calls.push_back(std::string(service) + " " + (argument ? argument : ""));
}

// The edit handle is the host's own address (see editp), so null or another host's handle is
// refused.
bool our_edit(void *editp) { return editp == current; }

bool frame_video(int frame, int *video) {
    // Uses the same count that get_frame_n reports. For example, with frame_n_override 3 and five
    // listed frames, frame 4 is refused.
    int frame_n = current->frame_n_override >= 0 ? current->frame_n_override
                                                 : (int)current->video.size();
    if (frame < 0 || frame >= frame_n) return false;
    // When frame_video is set, it answers for every frame in range.
    if (current->frame_video) return current->frame_video(frame, video);
    // Without frame_video, an override longer than video leaves the extra frames unanswered, and
    // they fail.
    if (frame >= (int)current->video.size()) return false;
    *video = current->video[(size_t)frame];
    return true;
}

// Copies text into a plug-in's buffer of host_text_bytes, cut where a
// code page 932 character ends, as the host's ini functions do.
void copy_host_text(LPSTR out, const std::string &text) {
    // n only ever stops after a whole character, with a lead byte counting as two. Example: after
    // 1022 single bytes, a two-byte pair gives 1024 > 1023, so the pair is dropped whole. A lone
    // lead byte at the end of text is dropped too.
    size_t n = 0;
    while (n < text.size()) {
        size_t width = IsDBCSLeadByte((BYTE)text[n]) ? 2 : 1;
        if (n + width > host_text_bytes - 1 || n + width > text.size()) break;
        n += width;
    }
    memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string section_of(FILTER *fp) {
    // With one_ini_section every filter shares section ""; otherwise a null fp or name also maps
    // to "".
    if (current->one_ini_section) return "";
    return fp && fp->name ? fp->name : "";
}

// A dialog filter list: pairs of NUL-terminated strings, ended by one more NUL.
std::string filter_list(LPCSTR list) {
    if (!list) return "";
    const char *p = list;
    while (*p) p += strlen(p) + 1;
    // The +1 keeps the list's final NUL. For example, "a\0b\0\0" stops with p at offset 4 and
    // gives 5 bytes.
    return std::string(list, (size_t)(p - list) + 1);
}

BOOL is_editing(void *editp) {
    record("is_editing");
    // Returns false for a handle that is not this host's, even when editing is set.
    return our_edit(editp) && current->editing;
}

int get_frame_n(void *editp) {
    record("get_frame_n");
    if (!our_edit(editp)) return 0;
    return current->frame_n_override >= 0 ? current->frame_n_override
                                          : (int)current->video.size();
}

BOOL get_select_frame(void *editp, int *first, int *last) {
    record("get_select_frame");
    // On failure, first and last are left untouched.
    if (!our_edit(editp) || !current->has_selection || !first || !last) return FALSE;
    *first = current->select_first;
    *last = current->select_last;
    return TRUE;
}

BOOL get_frame_status(void *editp, int frame, FRAME_STATUS *status) {
    // Counted before any check, so failing calls count too.
    ++current->status_calls;
    record("get_frame_status", frame);
    int video = 0;
    // failing_frames is checked before frame_video, so a listed frame fails even when it is in
    // range.
    if (!our_edit(editp) || !status || current->failing_frames.count(frame) ||
        !frame_video(frame, &video))
        return FALSE;
    // The caller's record is written only on success, and then in full.
    fill_frame_status(status, video);
    return TRUE;
}

BOOL get_source_video_number(void *editp, int frame, int *file_id, int *source_frame) {
    record("get_source_video_number", frame);
    int video = 0;
    if (!our_edit(editp) || current->fail_source_video_number || !frame_video(frame, &video))
        return FALSE;
    // The top 8 bits are the file id and the low 24 bits the source frame, as the fuzz target
    // packs them (file << 24 | source). The unsigned shift keeps a negative value from
    // sign-extending. Either output may be null.
    if (file_id) *file_id = (int)((unsigned)video >> 24);
    if (source_frame) *source_frame = (int)((unsigned)video & 0xFFFFFF);
    return TRUE;
}

BOOL get_source_file_info(void *editp, FILE_INFO *info, int file_id) {
    record("get_source_file_info", file_id);
    if (!our_edit(editp) || current->fail_source_file_info || !info || file_id < 0 ||
        file_id >= (int)current->sources.size())
        return FALSE;
    // name points into the host's own string in sources.
    fill_file_info(info, &current->sources[(size_t)file_id][0]);
    return TRUE;
}

BOOL ini_load_str(FILTER *fp, LPSTR key, LPSTR value, LPSTR default_text) {
    record("ini_load_str", key);
    if (!key || !value || current->fail_ini_load) return FALSE;
    // Used when the section or key is missing; a null default gives an empty string.
    std::string text = default_text ? default_text : "";
    auto section = current->ini_sections.find(section_of(fp));
    if (section != current->ini_sections.end()) {
        auto found = section->second.find(key);
        if (found != section->second.end()) text = found->second;
    }
    // Stored values are cut to the plug-in's buffer just as defaults are.
    copy_host_text(value, text);
    return TRUE;
}

BOOL ini_save_str(FILTER *fp, LPSTR key, LPSTR value) {
    record("ini_save_str", key);
    if (!key || !value) return FALSE;
    std::string section = section_of(fp);
    // The value is stored before on_ini_saved is asked, so a false answer fails the call but keeps
    // the value.
    current->ini_sections[section][key] = value;
    return !current->on_ini_saved || current->on_ini_saved(section, key);
}

BOOL answer_dialog(const char *title, HostDialog *dialog, LPSTR name, LPSTR filter,
                   LPSTR default_name) {
    // What the plug-in passed is kept before anything answers, even when run_dialog answers.
    dialog->filter = filter_list(filter);
    dialog->given_default = default_name ? default_name : "";
    // Runs even when the dialog then cancels.
    if (current->while_dialog_up) current->while_dialog_up();
    // When run_dialog is set, cancels and answer are ignored.
    if (current->run_dialog) return current->run_dialog(title, name, filter, default_name);
    if (dialog->cancels || !name) return FALSE;
    copy_host_text(name, dialog->answer);
    return TRUE;
}

BOOL dlg_get_load_name(LPSTR name, LPSTR filter, LPSTR default_name) {
    record("dlg_get_load_name");
    return answer_dialog("open", &current->load_dialog, name, filter, default_name);
}

BOOL dlg_get_save_name(LPSTR name, LPSTR filter, LPSTR default_name) {
    record("dlg_get_save_name");
    return answer_dialog("save", &current->save_dialog, name, filter, default_name);
}

BOOL get_sys_info(void *editp, SYS_INFO *info) {
    record("get_sys_info");
    // Also without an edit: the host answers this one at any time.
    if ((editp && !our_edit(editp)) || !info || current->fail_sys_info) return FALSE;
    // The override is used even when it is 0 or negative.
    fill_sys_info(info, current->filter_n_override.value_or((int)current->filters.size()));
    return TRUE;
}

FILTER *get_filterp(int id) {
    record("get_filterp", id);
    // On failure, last_handed_out keeps its earlier value.
    if (id < 0 || id >= (int)current->filters.size() || !current->filters[(size_t)id])
        return nullptr;
    HostFilter *f = current->filters[(size_t)id];
    last_handed_out = (size_t)id;
    if (f->self) return &current->fp;
    // Handed out untouched, so a test controls every member.
    if (f->as_given) return &f->filter;
    // Re-pointed at the backing storage on every call, so later changes to name, track or check
    // are seen; a nonzero track_n or check_n set beforehand is kept.
    f->filter.name = f->null_name ? nullptr : &f->name[0];
    if (!f->filter.track_n) f->filter.track_n = (int)f->track.size();
    f->filter.track = f->track.data();
    if (!f->filter.check_n) f->filter.check_n = (int)f->check.size();
    f->filter.check = f->check.data();
    return &f->filter;
}

bool is_filter_at(FILTER *fp, size_t id) {
    if (id >= current->filters.size() || !current->filters[id]) return false;
    HostFilter *f = current->filters[id];
    // A self id matches only the host's own fp.
    return f->self ? fp == &current->fp : fp == &f->filter;
}

BOOL is_filter_active(FILTER *fp) {
    // Asked, as a rule, of the filter just handed out: looked at first.
    size_t id = last_handed_out;
    // The scan runs only when the last id does not match. Its body is empty: id ends at the first
    // match or at filters.size().
    if (!is_filter_at(fp, id))
        for (id = 0; id < current->filters.size() && !is_filter_at(fp, id); ++id) {
        }
    if (id < current->filters.size()) {
        HostFilter *f = current->filters[id];
        record("is_filter_active", (int)id);
        return f->self || f->active;  // an export plug-in is always on
    }
    record("is_filter_active ?");
    // For an unknown filter, true only for the host's own fp.
    return fp && fp == &current->fp;
}

void abort_on_unused(int slot) {
    fprintf(stderr,
            "the plug-in called the host service %s (slot %d), which no plug-in of ours uses\n",
            service_name(slot), slot);
    abort();
}

}  // namespace

void report_unused_service(int slot) {
    // With no living host there is no policy to ask, so the call aborts.
    if (!current) abort_on_unused(slot);
    record("unused", service_name(slot));
    // If on_unused returns, the calling service then returns 0.
    if (current->on_unused) current->on_unused(slot);
    else abort_on_unused(slot);
}

FILTER_DLL bare_export_registration(void) {
    FILTER_DLL record = {};
    record.flag = EXPORT_PLUGIN_FLAGS;
    return record;
}

// previous_ takes the old current before it is overwritten, so the destructor can restore it.
ScriptedHost::ScriptedHost() : previous_(current) {
    current = this;
    exfunc.is_editing = is_editing;
    exfunc.get_frame_n = get_frame_n;
    exfunc.get_select_frame = get_select_frame;
    exfunc.get_frame_status = get_frame_status;
    exfunc.get_source_video_number = get_source_video_number;
    exfunc.get_source_file_info = get_source_file_info;
    exfunc.ini_load_str = ini_load_str;
    exfunc.ini_save_str = ini_save_str;
    exfunc.dlg_get_load_name = dlg_get_load_name;
    exfunc.dlg_get_save_name = dlg_get_save_name;
    exfunc.get_sys_info = get_sys_info;
    exfunc.get_filterp = get_filterp;
    exfunc.is_filter_active = is_filter_active;
    // Runs after the used services are assigned, because it fills only slots that are still null.
    fill_unused_services(&exfunc);
    FILTER_DLL record = bare_export_registration();
    // fp is a valid export filter from construction on. Its hwnd and dll_hinst are still zero from
    // fp's initializer.
    take_registration(&record);
}

ScriptedHost::~ScriptedHost() {
    // The earlier host is restored only when this one is current.
    if (current == this) current = previous_;
}

void ScriptedHost::take_registration(const FILTER_DLL *record) {
    // Negative counts become 0. Each array gets one spare entry, so it is never empty even when a
    // count is zero.
    int track_n = record->track_n > 0 ? record->track_n : 0;
    int check_n = record->check_n > 0 ? record->check_n : 0;
    plugin_track_.assign((size_t)track_n + 1, 0);
    plugin_check_.assign((size_t)check_n + 1, 0);
    // fp's own hwnd and dll_hinst are passed back in, so they survive the copy of record.
    filter_from_registration(&fp, record, plugin_track_.data(), plugin_check_.data(), &exfunc,
                             fp.hwnd, fp.dll_hinst);
}

// our_edit compares this handle against current.
void *ScriptedHost::editp() { return this; }

ScriptedHost *ScriptedHost::current_host() { return current; }
