#include "tests/support/fake_host.h"

#include <string.h>

#include <gtest/gtest.h>

#include "host_side/host_records.h"

static FakeHost *current;  // the fake host the services answer from

static int dummy_edit_session;  // editp points here

namespace {

BOOL is_editing(void *) {
    current->calls.push_back("is_editing");
    return current->editing;
}

int get_frame_n(void *) {
    current->calls.push_back("get_frame_n");
    return current->frame_n_override >= 0 ? current->frame_n_override
                                          : (int)current->video.size();
}

BOOL get_select_frame(void *, int *first, int *last) {
    current->calls.push_back("get_select_frame");
    if (!current->has_selection) return FALSE;
    *first = current->select_first;
    *last = current->select_last;
    return TRUE;
}

BOOL get_frame_status(void *, int frame, FRAME_STATUS *status) {
    current->calls.push_back("get_frame_status " + std::to_string(frame));
    if (current->failing_frames.count(frame) || frame < 0 ||
        frame >= (int)current->video.size())
        return FALSE;
    fill_frame_status(status, current->video[(size_t)frame]);
    return TRUE;
}

BOOL get_source_video_number(void *, int frame, int *file_id, int *source_frame) {
    current->calls.push_back("get_source_video_number " + std::to_string(frame));
    if (current->fail_source_video_number || frame < 0 ||
        frame >= (int)current->video.size())
        return FALSE;
    unsigned v = (unsigned)current->video[(size_t)frame];
    *file_id = (int)(v >> 24);
    *source_frame = (int)(v & 0xFFFFFF);
    return TRUE;
}

BOOL get_source_file_info(void *, FILE_INFO *info, int file_id) {
    current->calls.push_back("get_source_file_info " + std::to_string(file_id));
    if (current->fail_source_file_info || file_id < 0 ||
        file_id >= (int)current->sources.size())
        return FALSE;
    fill_file_info(info, current->sources[(size_t)file_id].data());
    return TRUE;
}

BOOL ini_load_str(FILTER *, LPSTR key, LPSTR value, LPSTR default_text) {
    current->calls.push_back(std::string("ini_load_str ") + key);
    if (current->fail_ini_load) return FALSE;
    auto found = current->ini.find(key);
    const std::string &text = found != current->ini.end() ? found->second : default_text;
    snprintf(value, 1024, "%s", text.c_str());
    return TRUE;
}

BOOL ini_save_str(FILTER *, LPSTR key, LPSTR value) {
    current->calls.push_back(std::string("ini_save_str ") + key);
    current->ini[key] = value;
    return TRUE;
}

// A dialog filter list: pairs of NUL-terminated strings, ended by one more NUL.
std::string filter_list(const char *list) {
    const char *p = list;
    while (*p) p += strlen(p) + 1;
    return std::string(list, (size_t)(p - list) + 1);
}

BOOL dlg_get_load_name(LPSTR name, LPSTR filter, LPSTR default_name) {
    current->calls.push_back("dlg_get_load_name");
    current->load_filter = filter_list(filter);
    current->load_default = default_name;
    if (current->while_up) current->while_up();
    if (current->load_dialog_cancels) return FALSE;
    snprintf(name, 1024, "%s", current->load_answer.c_str());
    return TRUE;
}

BOOL dlg_get_save_name(LPSTR name, LPSTR filter, LPSTR default_name) {
    current->calls.push_back("dlg_get_save_name");
    current->save_filter = filter_list(filter);
    current->save_default = default_name;
    if (current->while_up) current->while_up();
    if (current->save_dialog_cancels) return FALSE;
    snprintf(name, 1024, "%s", current->save_answer.c_str());
    return TRUE;
}

BOOL get_sys_info(void *, SYS_INFO *info) {
    current->calls.push_back("get_sys_info");
    if (current->fail_sys_info) return FALSE;
    fill_sys_info(info, (int)current->filters.size());
    return TRUE;
}

FILTER *get_filterp(int id) {
    current->calls.push_back("get_filterp " + std::to_string(id));
    if (id < 0 || id >= (int)current->filters.size() || !current->filters[(size_t)id])
        return nullptr;
    FakeFilter *f = current->filters[(size_t)id];
    f->filter.name = f->null_name ? nullptr : f->name.data();
    f->filter.track_n = f->filter.track_n ? f->filter.track_n : (int)f->track.size();
    f->filter.track = f->track.data();
    f->filter.check_n = f->filter.check_n ? f->filter.check_n : (int)f->check.size();
    f->filter.check = f->check.data();
    return &f->filter;
}

BOOL is_filter_active(FILTER *fp) {
    for (size_t id = 0; id < current->filters.size(); ++id) {
        FakeFilter *f = current->filters[id];
        if (f && &f->filter == fp) {
            current->calls.push_back("is_filter_active " + std::to_string(id));
            return f->active;
        }
    }
    current->calls.push_back("is_filter_active ?");
    return FALSE;
}

// No plug-in of ours calls any other service of the host.
void unused_service_called(int slot) {
    ADD_FAILURE() << "the plug-in called the host service " << service_name(slot) << " (slot "
                  << slot << "), which no plug-in of ours uses";
    current->calls.push_back(std::string("unused ") + service_name(slot));
}

void fail_on_box(const RecordedBox &box) {
    ADD_FAILURE() << "a message box no test expected: caption \"" << box.caption << "\", text \""
                  << box.text << "\" (code page 932)";
}

// The registration the fake host's own FILTER starts from: an export
// plug-in's flags, nothing else.
FILTER_DLL default_registration(void) {
    FILTER_DLL record = {};
    record.flag = EXPORT_PLUGIN_FLAGS;
    return record;
}

}  // namespace

FakeHost::FakeHost() {
    current = this;
    unexpected_boxes.on_box = fail_on_box;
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
    fill_unused_services(&exfunc, unused_service_called);
    FILTER_DLL record = default_registration();
    take_registration(&record);
}

void FakeHost::take_registration(const FILTER_DLL *record) {
    if (record->track_n > 1 || record->check_n > 1) {
        ADD_FAILURE() << "a registration with track bars or check boxes";
        return;
    }
    filter_from_registration(&fp, record, plugin_track, plugin_check, &exfunc, fp.hwnd,
                             nullptr);
}

FakeHost::~FakeHost() {
    if (current == this) current = nullptr;
}

void FakeHost::box_up(const RecordedBox &) {
    if (current && current->while_up) current->while_up();
}

void *FakeHost::editp() { return &dummy_edit_session; }

int FakeHost::count(const std::string &call_prefix) const {
    int n = 0;
    for (const std::string &c : calls)
        if (c.compare(0, call_prefix.size(), call_prefix) == 0) ++n;
    return n;
}

void FakeHost::set_runs(const std::vector<std::vector<int>> &runs) {
    video.clear();
    for (const std::vector<int> &r : runs)
        for (int f = r[1]; f <= r[2]; ++f) video.push_back(video_of(r[0], f));
}
