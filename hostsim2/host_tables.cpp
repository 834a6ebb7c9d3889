// The tables hostsim2 hands a plug-in, and their functions. They carry no
// context of their own, so they answer for the one host start_host made
// current.
#include "hostsim2/host_tables.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <utility>

#include "hostsim/output.h"
#include "hostsim/text_codec.h"

namespace aviutl2 {

namespace {

// Set by start_host and read by every function below without a null check, so start_host must run
// before the plug-in gets any table.
Host *current;

// The host's names of each table's slots, in the host's order.
const char *const host_app_table_slots[HOST_APP_TABLE_SLOTS] = {
    "set_plugin_information", "register_input_plugin", "register_output_plugin",
    "register_filter_plugin", "register_script_module", "register_import_menu",
    "register_export_menu", "register_window_client", "create_edit_handle",
    "register_project_load_handler", "register_project_save_handler", "register_layer_menu",
    "register_object_menu", "register_config_menu", "register_edit_menu",
    "register_clear_cache_handler", "register_change_scene_handler",
    "register_import_menu_param", "register_export_menu_param", "register_layer_menu_param",
    "register_object_menu_param", "register_edit_menu_param", "register_file_drop_handler",
    "register_file_drop_param_handler", "register_object_item_menu",
    "register_object_item_menu_param", "register_script_module_name",
    "register_font_collection", "register_event_listener"};
// Each array is sized by its table's slot count, so a name sits at its slot's index; unprovided
// looks its message up here.
const char *const edit_handle_slots[EDIT_HANDLE_SLOTS] = {
    "call_edit_section", "call_edit_section_param", "get_edit_info", "restart_host_app",
    "enum_effect_name", "enum_module_info", "get_host_app_window", "get_edit_state",
    "call_read_section", "call_read_section_param", "enum_effect_item", "rendering_scene_video",
    "rendering_scene_audio", "wait_rendering_task", "enum_font_name", "enum_palette_name",
    "rendering_object_video", "rendering_object_audio", "get_effect_item_group_names"};
const char *const edit_section_slots[EDIT_SECTION_SLOTS] = {
    "info", "create_object_from_alias", "find_object", "count_object_effect",
    "get_object_layer_frame", "get_object_alias", "get_object_item_value",
    "set_object_item_value", "move_object", "delete_object", "get_focus_object",
    "set_focus_object", "get_project_file", "get_selected_object", "get_selected_object_num",
    "get_mouse_layer_frame", "pos_to_layer_frame", "is_support_media_file", "get_media_info",
    "create_object_from_media_file", "create_object", "set_cursor_layer_frame",
    "set_display_layer_frame", "set_select_range", "set_grid_bpm", "get_object_name",
    "set_object_name", "get_layer_name", "set_layer_name", "get_scene_name", "set_scene_name",
    "set_scene_size", "set_scene_frame_rate", "set_scene_sample_rate", "get_layer_enable",
    "set_layer_enable", "get_layer_lock", "set_layer_lock", "get_object_section_num",
    "get_focus_object_section", "get_object_section_frame", "get_object_track_value",
    "get_object_check_value", "get_object_track_info", "get_palette_name", "get_palette_info",
    "get_font", "get_object_track_group_names", "deprecated_get_grid_bpm_list",
    "deprecated_set_grid_bpm_list", "find_effect", "get_effect_list", "get_effect_name",
    "get_effect_enable", "set_effect_enable", "get_effect_lock", "set_effect_lock",
    "get_effect_item_value", "set_effect_item_value", "get_effect_track_value",
    "get_effect_check_value", "get_effect_track_info", "get_grid_bpm_list", "set_grid_bpm_list",
    "create_effect", "delete_effect", "create_object_section", "delete_object_section",
    "move_object_section", "move_effect", "get_effect_data_value", "set_effect_data_value",
    "set_edited_state", "get_mark_frame_list", "get_mark_frame_memo", "set_mark_frame",
    "clear_mark_frame", "move_mark_frame", "set_palette_info"};
const char *const cache_handle_slots[CACHE_HANDLE_SLOTS] = {
    "get_image_cache", "create_image_cache", "get_audio_cache", "create_audio_cache",
    "deprecated_get_image_file_cache", "get_video_file_info", "get_audio_file_info",
    "get_image_file_cache", "get_video_file_cache", "get_video_file_cache_by_time",
    "get_audio_file_data"};
const char *const config_handle_slots[CONFIG_HANDLE_SLOTS] = {
    "app_data_path", "translate", "get_language_text", "get_font_info", "get_color_code",
    "get_layout_size", "get_color_code_index"};
const char *const log_handle_slots[LOG_HANDLE_SLOTS] = {"log", "info", "warn", "error",
                                                        "verbose"};

// Indexes into table_names, in the same order.
enum TableId { TABLE_APP, TABLE_EDIT, TABLE_SECTION, TABLE_CACHE, TABLE_CONFIG, TABLE_LOG };

struct TableNames {
    const char *table;
    const char *const *slots;
};

const TableNames table_names[] = {
    {"HOST_APP_TABLE", host_app_table_slots},
    {"EDIT_HANDLE", edit_handle_slots},
    {"EDIT_SECTION", edit_section_slots},
    {"CACHE_HANDLE", cache_handle_slots},
    {"CONFIG_HANDLE", config_handle_slots},
    {"LOG_HANDLE", log_handle_slots},
};

// A slot hostsim2 does not provide: names itself, fails (0, false or null
// in the one return register) and ends the run with status 2.
template <int table, int slot>
uintptr_t unprovided(void) {
    // Built from the template arguments: unprovided<TABLE_LOG, 4> reports "called
    // LOG_HANDLE::verbose (slot 4), which hostsim2 does not provide".
    current->misuse(std::string("called ") + table_names[table].table +
                    "::" + table_names[table].slots[slot] + " (slot " + std::to_string(slot) +
                    "), which hostsim2 does not provide");
    return 0;
}

// Every slot from `first` on that is still null gets its unprovided
// function.
template <int table, int... slots>
void fill_slots(void *record, int first, std::integer_sequence<int, slots...>) {
    typedef uintptr_t (*Slot)(void);
    // One stub per slot index, made at compile time from the integer sequence start_host passes, 0
    // up to the slot count minus one.
    const Slot stubs[] = {&unprovided<table, slots>...};
    // The table is handled as an array of pointer-sized slots. memcpy reads and writes them
    // without relying on the members' own types.
    unsigned char *bytes = (unsigned char *)record;
    for (int slot = first; slot < (int)(sizeof stubs / sizeof stubs[0]); ++slot) {
        Slot now = nullptr;
        memcpy(&now, bytes + (size_t)slot * sizeof now, sizeof now);
        // Only null slots are filled, so start_host assigns its own functions first. Slots before
        // first are never touched.
        if (!now) memcpy(bytes + (size_t)slot * sizeof now, &stubs[slot], sizeof now);
    }
}

// The text the host held before is overwritten, so that a plug-in that
// still reads it shows.
void drop_text(void) {
    // The old bytes become 0xDD, and then the storage itself is given back.
    std::fill(current->held_text.begin(), current->held_text.end(), (char)0xDD);
    std::vector<char>().swap(current->held_text);
}

LPCSTR hand_text(const std::string &text) {
    // Each text handed out ends the one before, so a plug-in must copy a result before its next
    // call that returns text.
    drop_text();
    // Copied with its terminating NUL, so the returned pointer is a C string.
    current->held_text.assign(text.c_str(), text.c_str() + text.size() + 1);
    return current->held_text.data();
}

// Members that only work inside a read section.
bool in_section(const char *member) {
    if (current->in_section) return true;
    // Reported, and the caller then gives its own answer for no result.
    current->misuse(std::string("called EDIT_SECTION::") + member + " outside a section");
    return false;
}

// While RegisterPlugin runs, only get_host_app_window of the edit handle
// may be used.
bool edit_usable(const char *member) {
    if (!current->registering) return true;
    current->misuse(std::string("called EDIT_HANDLE::") + member + " inside RegisterPlugin");
    return false;
}

const SessionObject *object_of(OBJECT_HANDLE handle) {
    const std::vector<SessionObject> &objects = current->session.objects;
    // A handle is the address of a session object. Null, or any address outside the objects
    // vector, is refused before it is read.
    const SessionObject *object = (const SessionObject *)handle;
    if (objects.empty() || object < objects.data() || object >= objects.data() + objects.size())
        return nullptr;
    return object;
}

// "name" or "name:n", the n-th effect of that name (0-based).
const SessionEffect *effect_of(const SessionObject *object, LPCWSTR effect) {
    std::string wanted = utf8_of_wide(effect);
    int index = 0;
    // The last colon splits off the index: "Blur:1" finds the second effect named Blur. Text after
    // the colon that is no number gives 0, and a negative index matches nothing.
    size_t colon = wanted.rfind(':');
    if (colon != std::string::npos) {
        index = atoi(wanted.c_str() + colon + 1);
        wanted.resize(colon);
    }
    for (const SessionEffect &e : object->effects)
        if (e.name == wanted && index-- == 0) return &e;
    return nullptr;
}

// HOST_APP_TABLE

EDIT_HANDLE *create_edit_handle(void) {
    ++current->calls["create_edit_handle"];
    // Reported, but still answered.
    if (!current->registering) current->misuse("called create_edit_handle outside RegisterPlugin");
    // Null when the session's edit_handle is unset.
    return current->session.edit_handle ? &current->edit : nullptr;
}

void register_export_menu_param(LPCWSTR name, void *param, EXPORT_MENU_PROC proc) {
    ++current->calls["register_export_menu_param"];
    if (!current->registering) {
        current->misuse("called register_export_menu_param outside RegisterPlugin");
        return;
    }
    if (!name || !proc) {
        current->misuse("registered an export item without a name or a function");
        return;
    }
    // Kept in order of registration, duplicates included.
    current->exports.push_back({name, param, proc});
}

// EDIT_HANDLE

void get_edit_info(EDIT_INFO *info, int info_size) {
    ++current->calls["get_edit_info"];
    if (!edit_usable("get_edit_info")) return;
    // A negative size is refused; a size of 0 copies nothing.
    if (!info || info_size < 0) {
        current->misuse("called get_edit_info without a record");
        return;
    }
    const Session &s = current->session;
    // Fields the session does not hold get fixed values. -1 in both range fields means no range is
    // selected.
    EDIT_INFO whole = {};
    whole.width = s.width;
    whole.height = s.height;
    whole.rate = s.rate;
    whole.scale = s.scale;
    whole.sample_rate = 48000;
    whole.frame_max = s.frame_max;
    whole.layer_max = s.layer_max;
    whole.display_frame_num = 300;
    whole.display_layer_num = 10;
    whole.select_range_start = s.has_range ? s.range_start : -1;
    whole.select_range_end = s.has_range ? s.range_end : -1;
    whole.grid_bpm_tempo = 120.0f;
    whole.grid_bpm_beat = 4;
    // Only info_size bytes are written. A shorter record gets the leading fields, and the bytes of
    // a longer one past EDIT_INFO stay as they were.
    memcpy(info, &whole, std::min((size_t)info_size, sizeof whole));
}

HWND get_host_app_window(void) {
    ++current->calls["get_host_app_window"];
    return current->window;
}

// get_edit_state's answers: editing, or writing a file. No plug-in of ours
// asks, so host.h leaves the slot untyped.
const int edit_state_edit = 0;
const int edit_state_output = 2;

int get_edit_state(void) {
    ++current->calls["get_edit_state"];
    // Inside RegisterPlugin the call is reported and answers editing.
    if (!edit_usable("get_edit_state")) return edit_state_edit;
    return current->session.writing ? edit_state_output : edit_state_edit;
}

bool call_read_section_param(void *param, READ_SECTION_PROC proc) {
    ++current->calls["call_read_section_param"];
    if (!edit_usable("call_read_section_param")) return false;
    // Sections do not nest: a second entry is reported and refused.
    if (current->in_section) {
        current->misuse("entered a read section inside a section");
        return false;
    }
    // Refused as an ordinary failure, not as misuse.
    if (current->session.writing) {
        say("read section: refused (the host is writing a file)");
        return false;
    }
    if (!proc) return false;
    say("read section: entered");
    current->in_section = true;
    current->section.info = nullptr;  // a read section has none
    // in_section is true only while proc runs; the EDIT_SECTION members check it.
    proc(param, &current->section);
    current->in_section = false;
    drop_text();  // the section's texts end with it
    say("read section: left");
    return true;
}

// EDIT_SECTION

// The objects are sorted by layer, then frame, and a layer's never
// overlap: its ends rise with its starts, so both answers are a search.
OBJECT_HANDLE find_object(int layer, int frame) {
    ++current->calls["find_object"];
    if (!in_section("find_object")) return nullptr;
    const Session &s = current->session;
    // With covering, the search finds the first object on the layer whose end reaches frame;
    // otherwise the first whose start does. Take objects 0–9 and 20–29 on the layer at frame 5:
    // covering gives 0–9, and the start-based search gives 20–29.
    bool covering = s.find_object_covering;
    // With find_object_stuck set, every search runs from frame 0.
    if (s.find_object_stuck) frame = 0;
    auto found = std::partition_point(
        s.objects.begin(), s.objects.end(), [&](const SessionObject &object) {
            // True for every object before the wanted one: lower layers, then earlier objects on
            // this layer. partition_point returns the first false.
            if (object.layer != layer) return object.layer < layer;
            return (covering ? object.end : object.start) < frame;
        });
    // Null when this layer has no object at or after frame.
    if (found == s.objects.end() || found->layer != layer) return nullptr;
    return (OBJECT_HANDLE)&*found;
}

int count_object_effect(OBJECT_HANDLE handle, LPCWSTR effect) {
    ++current->calls["count_object_effect"];
    if (!in_section("count_object_effect")) return 0;
    const SessionObject *object = object_of(handle);
    // An unknown handle or a null name counts 0.
    if (!object || !effect) return 0;
    std::string wanted = utf8_of_wide(effect);
    // Whole names only: "Blur:1" counts effects named exactly that.
    return (int)std::count_if(object->effects.begin(), object->effects.end(),
                              [&](const SessionEffect &e) { return e.name == wanted; });
}

OBJECT_LAYER_FRAME get_object_layer_frame(OBJECT_HANDLE handle) {
    ++current->calls["get_object_layer_frame"];
    // Layer -1 marks no object.
    if (!in_section("get_object_layer_frame")) return {-1, 0, 0};
    const SessionObject *object = object_of(handle);
    if (!object) return {-1, 0, 0};
    return {object->layer, object->start, object->end};
}

LPCSTR get_object_item_value(OBJECT_HANDLE handle, LPCWSTR effect, LPCWSTR item) {
    ++current->calls["get_object_item_value"];
    if (!in_section("get_object_item_value")) return nullptr;
    const SessionObject *object = object_of(handle);
    if (!object || !effect || !item) return nullptr;
    const SessionEffect *e = effect_of(object, effect);
    if (!e) return nullptr;
    std::string wanted = utf8_of_wide(item);
    for (const auto &pair : e->items)
        if (pair.first == wanted) return hand_text(pair.second);
    return nullptr;
}

bool get_layer_enable(int layer) {
    ++current->calls["get_layer_enable"];
    if (!in_section("get_layer_enable")) return false;
    const std::vector<int> &hidden = current->session.hidden_layers;
    // Only layers in hidden_layers answer false, including any number past layer_max.
    return std::find(hidden.begin(), hidden.end(), layer) == hidden.end();
}

// CACHE_HANDLE

bool get_video_file_info(LPCWSTR file, VIDEO_INFO *info, int info_size) {
    // The host does not forbid it in a section, but there it holds the lock.
    ++current->calls[current->in_section ? "get_video_file_info inside a read section"
                                         : "get_video_file_info"];
    // Null arguments or a negative size fail without being reported.
    if (!file || !info || info_size < 0) return false;
    for (const SessionVideo &video : current->session.videos) {
        // Ordinal comparison that ignores case; both names are NUL-ended.
        if (CompareStringOrdinal(file, -1, video.file.c_str(), -1, TRUE) != CSTR_EQUAL) continue;
        VIDEO_INFO whole = {};
        // Seconds as frames times scale over rate: 300 frames at rate 30 and scale 1 give 10.0.
        whole.total_time = (double)video.frames * video.scale / video.rate;
        whole.frame_num = video.frames;
        whole.track_num = 1;
        // The size is the session's, the same for every video.
        whole.width = current->session.width;
        whole.height = current->session.height;
        whole.rate = video.rate;
        whole.scale = video.scale;
        memcpy(info, &whole, std::min((size_t)info_size, sizeof whole));
        return true;
    }
    return false;
}

// CONFIG_HANDLE

// text's entry in section, or text itself; the entry stays where it is
// for the whole run, as the host keeps it until the language changes.
LPCWSTR language_text(const wchar_t *section, LPCWSTR text) {
    // No section, or no entry in it, gives back the caller's own pointer.
    auto found = current->language.find(section);
    if (found == current->language.end()) return text;
    auto entry = found->second.find(text);
    return entry == found->second.end() ? text : entry->second.c_str();
}

LPCWSTR translate(CONFIG_HANDLE *handle, LPCWSTR text) {
    // Another handle is reported but still answered from this host.
    if (handle != &current->config) current->misuse("called translate with another handle");
    if (!text) return text;
    // The section named after the plug-in's file name.
    return language_text(current->plugin_file_name.c_str(), text);
}

LPCWSTR get_language_text(CONFIG_HANDLE *handle, LPCWSTR section, LPCWSTR text) {
    if (handle != &current->config) current->misuse("called get_language_text with another handle");
    // A null section or text gives back text as it came.
    if (!section || !text) return text;
    return language_text(section, text);
}

// LOG_HANDLE

// The longest message the host takes whole.
const size_t log_message_chars = 1024;

void log_line(LOG_HANDLE *handle, const char *level, LPCWSTR message) {
    if (handle != &current->logger) current->misuse("logged with another handle");
    if (!message) return;
    // Only reported: the whole message is still printed.
    if (wcslen(message) > log_message_chars)
        current->misuse("logged a message over 1024 characters, which the host cuts");
    // Printed with its level, as "log warn: " followed by the message in UTF-8.
    say(std::string("log ") + level + ": " + utf8_of_wide(message));
}

// One function per level, each passing its own level name to log_line.
void log_log(LOG_HANDLE *handle, LPCWSTR message) { log_line(handle, "log", message); }
void log_info(LOG_HANDLE *handle, LPCWSTR message) { log_line(handle, "info", message); }
void log_warn(LOG_HANDLE *handle, LPCWSTR message) { log_line(handle, "warn", message); }
void log_error(LOG_HANDLE *handle, LPCWSTR message) { log_line(handle, "error", message); }
void log_verbose(LOG_HANDLE *handle, LPCWSTR message) { log_line(handle, "verbose", message); }

}  // namespace

// Does not stop the call; the function that reported decides what to answer.
void Host::misuse(const std::string &what) {
    complain("the plug-in " + what);
    misused = true;
}

void start_host(Host *host) {
    // current comes first, since the functions may run as soon as the plug-in holds a table.
    current = host;
    host->app.create_edit_handle = create_edit_handle;
    host->app.register_export_menu_param = register_export_menu_param;
    // Each table's own functions are assigned before its fill_slots call, which fills only the
    // slots still null.
    fill_slots<TABLE_APP>(&host->app, 0, std::make_integer_sequence<int, HOST_APP_TABLE_SLOTS>{});

    host->edit.get_edit_info = get_edit_info;
    host->edit.get_host_app_window = get_host_app_window;
    // Cast to fit the untyped slot. The function itself takes nothing and returns int.
    host->edit.get_edit_state = (UNUSED_PROC)get_edit_state;
    host->edit.call_read_section_param = call_read_section_param;
    fill_slots<TABLE_EDIT>(&host->edit, 0, std::make_integer_sequence<int, EDIT_HANDLE_SLOTS>{});

    host->section.find_object = find_object;
    host->section.count_object_effect = count_object_effect;
    host->section.get_object_layer_frame = get_object_layer_frame;
    host->section.get_object_item_value = get_object_item_value;
    host->section.get_layer_enable = get_layer_enable;
    // Slot 0 is info, a record, not a function.
    fill_slots<TABLE_SECTION>(&host->section, 1,
                              std::make_integer_sequence<int, EDIT_SECTION_SLOTS>{});

    host->cache.get_video_file_info = get_video_file_info;
    fill_slots<TABLE_CACHE>(&host->cache, 0, std::make_integer_sequence<int, CACHE_HANDLE_SLOTS>{});

    // Points into host->app_data_path, so that string must stay unchanged while the plug-in may
    // read it.
    host->config.app_data_path = host->app_data_path.c_str();
    host->config.translate = translate;
    host->config.get_language_text = (UNUSED_PROC)get_language_text;
    // Slot 0 is app_data_path, set above, so filling starts at 1.
    fill_slots<TABLE_CONFIG>(&host->config, 1,
                             std::make_integer_sequence<int, CONFIG_HANDLE_SLOTS>{});

    // The levels no plug-in of ours uses are typed UNUSED_PROC in host.h.
    host->logger.log = (UNUSED_PROC)log_log;
    // info and warn are typed in host.h and need no cast.
    host->logger.info = log_info;
    host->logger.warn = log_warn;
    host->logger.error = (UNUSED_PROC)log_error;
    host->logger.verbose = (UNUSED_PROC)log_verbose;
}

}  // namespace aviutl2
