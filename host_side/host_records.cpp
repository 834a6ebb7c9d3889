// The real host's ways with its records, for the scripted host.
#include "host_side/host_records.h"

#include <string.h>

#include <utility>

namespace {

// Indexed by slot, so service_name finds a slot's name directly; the "reserve" entries at the end
// name the reserved ints, which have no function behind them.
const char *const service_names[EXFUNC_SLOTS] = {
    "get_ycp_ofs", "get_ycp", "get_pixelp", "get_audio", "is_editing", "is_saving", "get_frame",
    "get_frame_n", "get_frame_size", "set_frame", "set_frame_n", "copy_frame", "copy_video",
    "copy_audio", "copy_clip", "paste_clip", "get_frame_status", "set_frame_status",
    "is_saveframe", "is_keyframe", "is_recompress", "filter_window_update",
    "is_filter_window_disp", "get_file_info", "get_config_name", "is_filter_active",
    "get_pixel_filtered", "get_audio_filtered", "get_select_frame", "set_select_frame", "rgb2yc",
    "yc2rgb", "dlg_get_load_name", "dlg_get_save_name", "ini_load_int", "ini_save_int",
    "ini_load_str", "ini_save_str", "get_source_file_info", "get_source_video_number",
    "get_sys_info", "get_filterp", "get_ycp_filtering", "get_audio_filtering",
    "set_ycp_filtering_cache_size", "get_ycp_filtering_cache", "get_ycp_source_cache",
    "get_disp_pixelp", "get_pixel_source", "get_pixel_filtered_ex",
    "get_ycp_filtering_cache_ex", "exec_multi_thread_func", "create_yc", "delete_yc",
    "load_image", "resize_yc", "copy_yc", "draw_text", "avi_file_open", "avi_file_close",
    "avi_file_read_video", "avi_file_read_audio", "avi_file_get_video_pixelp",
    "get_avi_file_filter", "avi_file_read_audio_sample", "avi_file_set_audio_sample_rate",
    "get_frame_status_table", "set_undo", "add_menu_item", "edit_open", "edit_close",
    "edit_output", "set_config", "reserve", "reserve", "reserve", "reserve", "reserve",
    "reserve", "reserve"};

// What fills the members nobody reads: nonzero in every byte.
const unsigned char filler_byte = 0x5A;
// Every byte of filler_int is filler_byte, so the reserved ints look the same as the members the
// fill functions set with memset.
const int filler_int = 0x5A5A5A5A;

// A text the host's pointers that nobody reads lead to.
char host_text[] = "hostsim";

// One service per slot, so that each knows its slot. cdecl, so extra
// arguments the plug-in pushes are the caller's to remove.
template <int slot>
int unused_service(void) {
    // The slot comes from the template argument, because the plug-in calls a service without
    // passing anything that says which slot it used.
    report_unused_service(slot);
    return 0;
}

// The pack expands to one unused_service instantiation per slot, 0 .. EXFUNC_FUNCTION_SLOTS - 1,
// so services[slot] belongs to that slot.
template <int... slots>
void fill_slots(EXFUNC *exfunc, std::integer_sequence<int, slots...>) {
    const HOST_UNUSED_PROC services[] = {
        reinterpret_cast<HOST_UNUSED_PROC>(&unused_service<slots>)...};
    // The function slots lie back to back at the start of the table.
    unsigned char *table = reinterpret_cast<unsigned char *>(exfunc);
    // Walks the table as raw bytes because EXFUNC's members have different function types; memcpy
    // reads and writes each slot without going through them. A slot that is already set is left
    // alone, which is why the used services must be assigned before this runs.
    for (int slot = 0; slot < EXFUNC_FUNCTION_SLOTS; ++slot) {
        HOST_UNUSED_PROC current = nullptr;
        memcpy(&current, table + (size_t)slot * sizeof current, sizeof current);
        if (!current) memcpy(table + (size_t)slot * sizeof current, &services[slot], sizeof current);
    }
}

// Copies the defaults (or zeros) into a host array of count entries.
void start_values(int *values, int count, const int *defaults) {
    // With defaults, defaults must hold count entries; without them, every entry starts at 0.
    for (int i = 0; i < count; ++i) values[i] = defaults ? defaults[i] : 0;
}

}  // namespace

// Guards the byte walk in fill_slots: if padding or another member came before reserve, the walk
// would land outside the function slots.
static_assert(offsetof(EXFUNC, reserve) == EXFUNC_FUNCTION_SLOTS * sizeof(HOST_UNUSED_PROC),
              "the function slots lie back to back");

const char *service_name(int slot) {
    // Any out-of-range slot, negative ones included, gets "?" rather than an index past the array.
    return slot >= 0 && slot < EXFUNC_SLOTS ? service_names[slot] : "?";
}

void fill_unused_services(EXFUNC *exfunc) {
    fill_slots(exfunc, std::make_integer_sequence<int, EXFUNC_FUNCTION_SLOTS>{});
    // Every reserved int is overwritten, whether or not it was set, unlike the function slots.
    for (int &reserved : exfunc->reserve) reserved = filler_int;
}

void filter_from_registration(FILTER *filter, const FILTER_DLL *record, int *track, int *check,
                              EXFUNC *exfunc, HWND hwnd, HINSTANCE module) {
    // The whole-record memcpy needs the two records to be the same size, and the assert checks
    // that at compile time.
    static_assert(sizeof *filter == sizeof *record, "FILTER and FILTER_DLL");
    memcpy(filter, record, sizeof *filter);
    // Counts and defaults come from record; track and check must have room for track_n and check_n
    // entries.
    start_values(track, record->track_n, record->track_default);
    start_values(check, record->check_n, record->check_default);
    // These overwrite the pointers the memcpy copied from the registration, so the plug-in sees
    // the host's arrays, services, window and module.
    filter->track = track;
    filter->check = check;
    filter->exfunc = exfunc;
    filter->hwnd = hwnd;
    filter->dll_hinst = module;
}

void fill_frame_status(FRAME_STATUS *status, int video) {
    // Filling comes first and the named member is set afterwards, so every other byte, reserved
    // members included, ends up nonzero.
    memset(status, filler_byte, sizeof *status);
    status->video = video;
}

void fill_file_info(FILE_INFO *info, LPSTR name) {
    memset(info, filler_byte, sizeof *info);
    info->name = name;
}

void fill_sys_info(SYS_INFO *info, int filter_n) {
    memset(info, filler_byte, sizeof *info);
    // Set after the memset, so no pointer is left holding filler bytes.
    info->info = host_text;
    info->filter_n = filter_n;
    info->edit_name = host_text;
    info->project_name = host_text;
    info->output_name = host_text;
}
