// AviUtl2's side of its generic plug-in interface (.aux2, 64-bit): the
// tables the host hands a plug-in, the records they fill, and the entry
// points a plug-in exports.
//
// The host calls into these tables by byte offset, so every table declares
// every slot the host has, in the host's order; the host's own names are
// kept. A slot that nothing of ours calls has the simplest type of the
// right size (HOST2_UNUSED_PROC); its real signature does not matter here.
// Win64 has one calling convention, so no slot carries one. Texts: LPCWSTR
// is UTF-16; the LPCSTR texts of EDIT_SECTION are UTF-8.
//
// The static_asserts at the end pin every size and offset of the 64-bit
// host. The tables end where the host's interface of v2.1.4 (2010400) ends;
// a later host may append slots, which a plug-in built here never calls.
#ifndef COMMON_AVIUTL2_HOST_H
#define COMMON_AVIUTL2_HOST_H

#include <stddef.h>
#include <windows.h>

// A function slot that no code of ours calls. Only its size matters.
typedef void (*HOST2_UNUSED_PROC)(void);

// An object on the timeline, as the host names it; valid only inside the
// section that produced it.
typedef void *OBJECT_HANDLE;

// The host's version numbers: major * 1000000 + minor * 10000 + beta or
// patch * 100 + build letter (2.00 beta48 = 2004800, v2.1.4 = 2010400).
// The first host whose interface has everything our plug-ins call:
// get_video_file_info of CACHE_HANDLE arrived with 2.00 beta48.
#define AVIUTL2_REQUIRED_VERSION 2004800

// EDIT_HANDLE::get_edit_state results.
#define EDIT_STATE_EDIT 0
#define EDIT_STATE_PREVIEW 1
#define EDIT_STATE_OUTPUT 2

// The current scene, copied whole by get_edit_info (or fewer bytes on an
// older host: info_size says how many). Frames and layers count from 0.
struct EDIT_INFO {
    int width;
    int height;
    int rate;                 // used: frames per second = rate / scale
    int scale;                // used
    int sample_rate;
    int frame;                // the cursor
    int layer;                // the selected layer
    int frame_max;            // used: the last frame that holds an object
    int layer_max;            // used: the last layer that holds an object
    int display_frame_start;
    int display_layer_start;
    int display_frame_num;
    int display_layer_num;
    int select_range_start;   // used: first frame of the range; -1 for none
    int select_range_end;     // used: last frame of the range (inclusive)
    float grid_bpm_tempo;
    int grid_bpm_beat;
    float grid_bpm_offset;
    int scene_id;
};

// Where an object lies, returned by value (12 bytes: through a buffer of
// the caller's on x64). layer is -1 for a handle that names no object.
struct OBJECT_LAYER_FRAME {
    int layer;
    int start;  // first frame
    int end;    // last frame, inclusive
};

// A media file's video, filled by CACHE_HANDLE::get_video_file_info.
struct VIDEO_INFO {
    double total_time;  // seconds
    int frame_num;      // used: frames in the file
    int track_num;
    int width;
    int height;
    int rate;           // used: frames per second = rate / scale
    int scale;          // used
};

struct EDIT_SECTION;
struct EDIT_HANDLE;

// What a read section runs: param as given to call_read_section_param.
typedef void (*READ_SECTION_PROC)(void *param, EDIT_SECTION *edit);
// What an export menu item runs when picked, outside any section.
typedef void (*EXPORT_MENU_PROC)(void *param);

// Inside a section: reading the current scene. The host keeps the text an
// LPCSTR member returns only until the next call that returns a text; read
// sections have no info (it is null there: use get_edit_info).
struct EDIT_SECTION {
    EDIT_INFO *info;                                                  // 0
    HOST2_UNUSED_PROC create_object_from_alias;
    OBJECT_HANDLE (*find_object)(int layer, int frame);               // used: the
        // first object on layer at or after frame; null for none
    int (*count_object_effect)(OBJECT_HANDLE object, LPCWSTR effect); // used
    OBJECT_LAYER_FRAME (*get_object_layer_frame)(OBJECT_HANDLE object);  // used
    HOST2_UNUSED_PROC get_object_alias;
    // used: one item's value as UTF-8 alias text; null when there is none
    LPCSTR (*get_object_item_value)(OBJECT_HANDLE object, LPCWSTR effect, LPCWSTR item);
    HOST2_UNUSED_PROC set_object_item_value;
    HOST2_UNUSED_PROC move_object;                                    // 8
    HOST2_UNUSED_PROC delete_object;
    HOST2_UNUSED_PROC get_focus_object;
    HOST2_UNUSED_PROC set_focus_object;
    HOST2_UNUSED_PROC get_project_file;
    HOST2_UNUSED_PROC get_selected_object;
    HOST2_UNUSED_PROC get_selected_object_num;
    HOST2_UNUSED_PROC get_mouse_layer_frame;
    HOST2_UNUSED_PROC pos_to_layer_frame;                             // 16
    HOST2_UNUSED_PROC is_support_media_file;
    HOST2_UNUSED_PROC get_media_info;
    HOST2_UNUSED_PROC create_object_from_media_file;
    HOST2_UNUSED_PROC create_object;
    HOST2_UNUSED_PROC set_cursor_layer_frame;
    HOST2_UNUSED_PROC set_display_layer_frame;
    HOST2_UNUSED_PROC set_select_range;
    HOST2_UNUSED_PROC set_grid_bpm;                                   // 24
    HOST2_UNUSED_PROC get_object_name;
    HOST2_UNUSED_PROC set_object_name;
    HOST2_UNUSED_PROC get_layer_name;
    HOST2_UNUSED_PROC set_layer_name;
    HOST2_UNUSED_PROC get_scene_name;
    HOST2_UNUSED_PROC set_scene_name;
    HOST2_UNUSED_PROC set_scene_size;
    HOST2_UNUSED_PROC set_scene_frame_rate;                           // 32
    HOST2_UNUSED_PROC set_scene_sample_rate;
    bool (*get_layer_enable)(int layer);                              // used
    HOST2_UNUSED_PROC set_layer_enable;
    HOST2_UNUSED_PROC get_layer_lock;
    HOST2_UNUSED_PROC set_layer_lock;
    HOST2_UNUSED_PROC get_object_section_num;
    HOST2_UNUSED_PROC get_focus_object_section;
    HOST2_UNUSED_PROC get_object_section_frame;                       // 40
    HOST2_UNUSED_PROC get_object_track_value;
    HOST2_UNUSED_PROC get_object_check_value;
    HOST2_UNUSED_PROC get_object_track_info;
    HOST2_UNUSED_PROC get_palette_name;
    HOST2_UNUSED_PROC get_palette_info;
    HOST2_UNUSED_PROC get_font;
    HOST2_UNUSED_PROC get_object_track_group_names;
    HOST2_UNUSED_PROC deprecated_get_grid_bpm_list;                   // 48
    HOST2_UNUSED_PROC deprecated_set_grid_bpm_list;
    HOST2_UNUSED_PROC find_effect;
    HOST2_UNUSED_PROC get_effect_list;
    HOST2_UNUSED_PROC get_effect_name;
    HOST2_UNUSED_PROC get_effect_enable;
    HOST2_UNUSED_PROC set_effect_enable;
    HOST2_UNUSED_PROC get_effect_lock;
    HOST2_UNUSED_PROC set_effect_lock;                                // 56
    HOST2_UNUSED_PROC get_effect_item_value;
    HOST2_UNUSED_PROC set_effect_item_value;
    HOST2_UNUSED_PROC get_effect_track_value;
    HOST2_UNUSED_PROC get_effect_check_value;
    HOST2_UNUSED_PROC get_effect_track_info;
    HOST2_UNUSED_PROC get_grid_bpm_list;
    HOST2_UNUSED_PROC set_grid_bpm_list;
    HOST2_UNUSED_PROC create_effect;                                  // 64
    HOST2_UNUSED_PROC delete_effect;
    HOST2_UNUSED_PROC create_object_section;
    HOST2_UNUSED_PROC delete_object_section;
    HOST2_UNUSED_PROC move_object_section;
    HOST2_UNUSED_PROC move_effect;
    HOST2_UNUSED_PROC get_effect_data_value;
    HOST2_UNUSED_PROC set_effect_data_value;
    HOST2_UNUSED_PROC set_edited_state;                               // 72
    HOST2_UNUSED_PROC get_mark_frame_list;
    HOST2_UNUSED_PROC get_mark_frame_memo;
    HOST2_UNUSED_PROC set_mark_frame;
    HOST2_UNUSED_PROC clear_mark_frame;
    HOST2_UNUSED_PROC move_mark_frame;
    HOST2_UNUSED_PROC set_palette_info;                               // 78
};

// The plug-in's way into the edit, from HOST_APP_TABLE::create_edit_handle.
struct EDIT_HANDLE {
    HOST2_UNUSED_PROC call_edit_section;                              // 0
    HOST2_UNUSED_PROC call_edit_section_param;
    // used: copies info_size bytes of EDIT_INFO; allowed inside a section
    void (*get_edit_info)(EDIT_INFO *info, int info_size);
    HOST2_UNUSED_PROC restart_host_app;
    HOST2_UNUSED_PROC enum_effect_name;
    HOST2_UNUSED_PROC enum_module_info;
    HWND (*get_host_app_window)(void);                                // used
    int (*get_edit_state)(void);                                      // EDIT_STATE_*
    HOST2_UNUSED_PROC call_read_section;                              // 8
    // used: runs proc under the host's read lock on this thread; false
    // when the host cannot be read (a file is being written)
    bool (*call_read_section_param)(void *param, READ_SECTION_PROC proc);
    HOST2_UNUSED_PROC enum_effect_item;
    HOST2_UNUSED_PROC rendering_scene_video;
    HOST2_UNUSED_PROC rendering_scene_audio;
    HOST2_UNUSED_PROC wait_rendering_task;
    HOST2_UNUSED_PROC enum_font_name;
    HOST2_UNUSED_PROC enum_palette_name;
    HOST2_UNUSED_PROC rendering_object_video;                         // 16
    HOST2_UNUSED_PROC rendering_object_audio;
    HOST2_UNUSED_PROC get_effect_item_group_names;                    // 18
};

// Handed to RegisterPlugin; registrations belong inside that call.
struct HOST_APP_TABLE {
    HOST2_UNUSED_PROC set_plugin_information;                         // 0
    HOST2_UNUSED_PROC register_input_plugin;
    HOST2_UNUSED_PROC register_output_plugin;
    HOST2_UNUSED_PROC register_filter_plugin;
    HOST2_UNUSED_PROC register_script_module;
    HOST2_UNUSED_PROC register_import_menu;
    HOST2_UNUSED_PROC register_export_menu;
    HOST2_UNUSED_PROC register_window_client;
    EDIT_HANDLE *(*create_edit_handle)(void);                         // used; 8
    HOST2_UNUSED_PROC register_project_load_handler;
    HOST2_UNUSED_PROC register_project_save_handler;
    HOST2_UNUSED_PROC register_layer_menu;
    HOST2_UNUSED_PROC register_object_menu;
    HOST2_UNUSED_PROC register_config_menu;
    HOST2_UNUSED_PROC register_edit_menu;
    HOST2_UNUSED_PROC register_clear_cache_handler;
    HOST2_UNUSED_PROC register_change_scene_handler;                  // 16
    HOST2_UNUSED_PROC register_import_menu_param;
    // used: an item under File > Export; proc runs outside any section.
    // name must outlive the plug-in (whether the host copies it is unknown)
    void (*register_export_menu_param)(LPCWSTR name, void *param, EXPORT_MENU_PROC proc);
    HOST2_UNUSED_PROC register_layer_menu_param;
    HOST2_UNUSED_PROC register_object_menu_param;
    HOST2_UNUSED_PROC register_edit_menu_param;
    HOST2_UNUSED_PROC register_file_drop_handler;
    HOST2_UNUSED_PROC register_file_drop_param_handler;
    HOST2_UNUSED_PROC register_object_item_menu;                      // 24
    HOST2_UNUSED_PROC register_object_item_menu_param;
    HOST2_UNUSED_PROC register_script_module_name;
    HOST2_UNUSED_PROC register_font_collection;
    HOST2_UNUSED_PROC register_event_listener;                        // 28
};

// Media files through the host's input plug-ins, handed to InitializeCache.
struct CACHE_HANDLE {
    HOST2_UNUSED_PROC get_image_cache;                                // 0
    HOST2_UNUSED_PROC create_image_cache;
    HOST2_UNUSED_PROC get_audio_cache;
    HOST2_UNUSED_PROC create_audio_cache;
    HOST2_UNUSED_PROC deprecated_get_image_file_cache;
    // used: fills info_size bytes of VIDEO_INFO; false when the file
    // cannot be read as a video
    bool (*get_video_file_info)(LPCWSTR file, VIDEO_INFO *info, int info_size);
    HOST2_UNUSED_PROC get_audio_file_info;
    HOST2_UNUSED_PROC get_image_file_cache;
    HOST2_UNUSED_PROC get_video_file_cache;                           // 8
    HOST2_UNUSED_PROC get_video_file_cache_by_time;
    HOST2_UNUSED_PROC get_audio_file_data;                            // 10
};

// The host's configuration, handed to InitializeConfig. Its functions take
// the handle itself first.
struct CONFIG_HANDLE {
    LPCWSTR app_data_path;  // used: the host's data folder
    HOST2_UNUSED_PROC translate;
    HOST2_UNUSED_PROC get_language_text;
    HOST2_UNUSED_PROC get_font_info;
    HOST2_UNUSED_PROC get_color_code;
    HOST2_UNUSED_PROC get_layout_size;
    HOST2_UNUSED_PROC get_color_code_index;
};

// What GetCommonPluginTable returns: static, read by the host.
struct COMMON_PLUGIN_TABLE {
    LPCWSTR name;
    LPCWSTR information;
};

// The entry points of a generic plug-in, exported undecorated.
extern "C" {
void RegisterPlugin(HOST_APP_TABLE *host);                // required
COMMON_PLUGIN_TABLE *GetCommonPluginTable(void);
DWORD RequiredVersion(void);
bool InitializePlugin(DWORD host_version);                // false: do not load
void InitializeCache(CACHE_HANDLE *cache);                // before InitializePlugin
void InitializeConfig(CONFIG_HANDLE *config);             // before InitializePlugin
}
typedef void (*REGISTER_PLUGIN_PROC)(HOST_APP_TABLE *host);
typedef COMMON_PLUGIN_TABLE *(*GET_COMMON_PLUGIN_TABLE_PROC)(void);
typedef DWORD (*REQUIRED_VERSION_PROC)(void);
typedef bool (*INITIALIZE_PLUGIN_PROC)(DWORD host_version);
typedef void (*INITIALIZE_CACHE_PROC)(CACHE_HANDLE *cache);
typedef void (*INITIALIZE_CONFIG_PROC)(CONFIG_HANDLE *config);

// Slots of each table (function slots; EDIT_SECTION's first is its info).
#define HOST_APP_TABLE_SLOTS 29
#define EDIT_HANDLE_SLOTS 19
#define EDIT_SECTION_SLOTS 79
#define CACHE_HANDLE_SLOTS 11
#define CONFIG_HANDLE_SLOTS 7

// The 64-bit host's layout. These headers are for the 64-bit build only:
// elsewhere a pointer is not the host's 8 bytes.
#define HOST2_CHECK(record, member, offset) \
    static_assert(offsetof(record, member) == (offset), #record "." #member)
static_assert(sizeof(void *) == 8, "AviUtl2 plug-ins are 64-bit");
static_assert(sizeof(bool) == 1 && sizeof(int) == 4 && sizeof(wchar_t) == 2, "x64 types");

static_assert(sizeof(EDIT_INFO) == 76, "EDIT_INFO size");
HOST2_CHECK(EDIT_INFO, width, 0);
HOST2_CHECK(EDIT_INFO, height, 4);
HOST2_CHECK(EDIT_INFO, rate, 8);
HOST2_CHECK(EDIT_INFO, scale, 12);
HOST2_CHECK(EDIT_INFO, sample_rate, 16);
HOST2_CHECK(EDIT_INFO, frame, 20);
HOST2_CHECK(EDIT_INFO, layer, 24);
HOST2_CHECK(EDIT_INFO, frame_max, 28);
HOST2_CHECK(EDIT_INFO, layer_max, 32);
HOST2_CHECK(EDIT_INFO, display_frame_start, 36);
HOST2_CHECK(EDIT_INFO, display_layer_start, 40);
HOST2_CHECK(EDIT_INFO, display_frame_num, 44);
HOST2_CHECK(EDIT_INFO, display_layer_num, 48);
HOST2_CHECK(EDIT_INFO, select_range_start, 52);
HOST2_CHECK(EDIT_INFO, select_range_end, 56);
HOST2_CHECK(EDIT_INFO, grid_bpm_tempo, 60);
HOST2_CHECK(EDIT_INFO, grid_bpm_beat, 64);
HOST2_CHECK(EDIT_INFO, grid_bpm_offset, 68);
HOST2_CHECK(EDIT_INFO, scene_id, 72);

static_assert(sizeof(OBJECT_LAYER_FRAME) == 12, "OBJECT_LAYER_FRAME size");
HOST2_CHECK(OBJECT_LAYER_FRAME, layer, 0);
HOST2_CHECK(OBJECT_LAYER_FRAME, start, 4);
HOST2_CHECK(OBJECT_LAYER_FRAME, end, 8);

static_assert(sizeof(VIDEO_INFO) == 32, "VIDEO_INFO size");
HOST2_CHECK(VIDEO_INFO, total_time, 0);
HOST2_CHECK(VIDEO_INFO, frame_num, 8);
HOST2_CHECK(VIDEO_INFO, track_num, 12);
HOST2_CHECK(VIDEO_INFO, width, 16);
HOST2_CHECK(VIDEO_INFO, height, 20);
HOST2_CHECK(VIDEO_INFO, rate, 24);
HOST2_CHECK(VIDEO_INFO, scale, 28);

static_assert(sizeof(COMMON_PLUGIN_TABLE) == 16, "COMMON_PLUGIN_TABLE size");
HOST2_CHECK(COMMON_PLUGIN_TABLE, name, 0);
HOST2_CHECK(COMMON_PLUGIN_TABLE, information, 8);

static_assert(sizeof(HOST_APP_TABLE) == 232, "HOST_APP_TABLE size");
HOST2_CHECK(HOST_APP_TABLE, set_plugin_information, 0);
HOST2_CHECK(HOST_APP_TABLE, register_input_plugin, 8);
HOST2_CHECK(HOST_APP_TABLE, register_output_plugin, 16);
HOST2_CHECK(HOST_APP_TABLE, register_filter_plugin, 24);
HOST2_CHECK(HOST_APP_TABLE, register_script_module, 32);
HOST2_CHECK(HOST_APP_TABLE, register_import_menu, 40);
HOST2_CHECK(HOST_APP_TABLE, register_export_menu, 48);
HOST2_CHECK(HOST_APP_TABLE, register_window_client, 56);
HOST2_CHECK(HOST_APP_TABLE, create_edit_handle, 64);
HOST2_CHECK(HOST_APP_TABLE, register_project_load_handler, 72);
HOST2_CHECK(HOST_APP_TABLE, register_project_save_handler, 80);
HOST2_CHECK(HOST_APP_TABLE, register_layer_menu, 88);
HOST2_CHECK(HOST_APP_TABLE, register_object_menu, 96);
HOST2_CHECK(HOST_APP_TABLE, register_config_menu, 104);
HOST2_CHECK(HOST_APP_TABLE, register_edit_menu, 112);
HOST2_CHECK(HOST_APP_TABLE, register_clear_cache_handler, 120);
HOST2_CHECK(HOST_APP_TABLE, register_change_scene_handler, 128);
HOST2_CHECK(HOST_APP_TABLE, register_import_menu_param, 136);
HOST2_CHECK(HOST_APP_TABLE, register_export_menu_param, 144);
HOST2_CHECK(HOST_APP_TABLE, register_layer_menu_param, 152);
HOST2_CHECK(HOST_APP_TABLE, register_object_menu_param, 160);
HOST2_CHECK(HOST_APP_TABLE, register_edit_menu_param, 168);
HOST2_CHECK(HOST_APP_TABLE, register_file_drop_handler, 176);
HOST2_CHECK(HOST_APP_TABLE, register_file_drop_param_handler, 184);
HOST2_CHECK(HOST_APP_TABLE, register_object_item_menu, 192);
HOST2_CHECK(HOST_APP_TABLE, register_object_item_menu_param, 200);
HOST2_CHECK(HOST_APP_TABLE, register_script_module_name, 208);
HOST2_CHECK(HOST_APP_TABLE, register_font_collection, 216);
HOST2_CHECK(HOST_APP_TABLE, register_event_listener, 224);

static_assert(sizeof(EDIT_HANDLE) == 152, "EDIT_HANDLE size");
HOST2_CHECK(EDIT_HANDLE, call_edit_section, 0);
HOST2_CHECK(EDIT_HANDLE, call_edit_section_param, 8);
HOST2_CHECK(EDIT_HANDLE, get_edit_info, 16);
HOST2_CHECK(EDIT_HANDLE, restart_host_app, 24);
HOST2_CHECK(EDIT_HANDLE, enum_effect_name, 32);
HOST2_CHECK(EDIT_HANDLE, enum_module_info, 40);
HOST2_CHECK(EDIT_HANDLE, get_host_app_window, 48);
HOST2_CHECK(EDIT_HANDLE, get_edit_state, 56);
HOST2_CHECK(EDIT_HANDLE, call_read_section, 64);
HOST2_CHECK(EDIT_HANDLE, call_read_section_param, 72);
HOST2_CHECK(EDIT_HANDLE, enum_effect_item, 80);
HOST2_CHECK(EDIT_HANDLE, rendering_scene_video, 88);
HOST2_CHECK(EDIT_HANDLE, rendering_scene_audio, 96);
HOST2_CHECK(EDIT_HANDLE, wait_rendering_task, 104);
HOST2_CHECK(EDIT_HANDLE, enum_font_name, 112);
HOST2_CHECK(EDIT_HANDLE, enum_palette_name, 120);
HOST2_CHECK(EDIT_HANDLE, rendering_object_video, 128);
HOST2_CHECK(EDIT_HANDLE, rendering_object_audio, 136);
HOST2_CHECK(EDIT_HANDLE, get_effect_item_group_names, 144);

static_assert(sizeof(EDIT_SECTION) == 632, "EDIT_SECTION size");
HOST2_CHECK(EDIT_SECTION, info, 0);
HOST2_CHECK(EDIT_SECTION, create_object_from_alias, 8);
HOST2_CHECK(EDIT_SECTION, find_object, 16);
HOST2_CHECK(EDIT_SECTION, count_object_effect, 24);
HOST2_CHECK(EDIT_SECTION, get_object_layer_frame, 32);
HOST2_CHECK(EDIT_SECTION, get_object_alias, 40);
HOST2_CHECK(EDIT_SECTION, get_object_item_value, 48);
HOST2_CHECK(EDIT_SECTION, set_object_item_value, 56);
HOST2_CHECK(EDIT_SECTION, move_object, 64);
HOST2_CHECK(EDIT_SECTION, delete_object, 72);
HOST2_CHECK(EDIT_SECTION, get_focus_object, 80);
HOST2_CHECK(EDIT_SECTION, set_focus_object, 88);
HOST2_CHECK(EDIT_SECTION, get_project_file, 96);
HOST2_CHECK(EDIT_SECTION, get_selected_object, 104);
HOST2_CHECK(EDIT_SECTION, get_selected_object_num, 112);
HOST2_CHECK(EDIT_SECTION, get_mouse_layer_frame, 120);
HOST2_CHECK(EDIT_SECTION, pos_to_layer_frame, 128);
HOST2_CHECK(EDIT_SECTION, is_support_media_file, 136);
HOST2_CHECK(EDIT_SECTION, get_media_info, 144);
HOST2_CHECK(EDIT_SECTION, create_object_from_media_file, 152);
HOST2_CHECK(EDIT_SECTION, create_object, 160);
HOST2_CHECK(EDIT_SECTION, set_cursor_layer_frame, 168);
HOST2_CHECK(EDIT_SECTION, set_display_layer_frame, 176);
HOST2_CHECK(EDIT_SECTION, set_select_range, 184);
HOST2_CHECK(EDIT_SECTION, set_grid_bpm, 192);
HOST2_CHECK(EDIT_SECTION, get_object_name, 200);
HOST2_CHECK(EDIT_SECTION, set_object_name, 208);
HOST2_CHECK(EDIT_SECTION, get_layer_name, 216);
HOST2_CHECK(EDIT_SECTION, set_layer_name, 224);
HOST2_CHECK(EDIT_SECTION, get_scene_name, 232);
HOST2_CHECK(EDIT_SECTION, set_scene_name, 240);
HOST2_CHECK(EDIT_SECTION, set_scene_size, 248);
HOST2_CHECK(EDIT_SECTION, set_scene_frame_rate, 256);
HOST2_CHECK(EDIT_SECTION, set_scene_sample_rate, 264);
HOST2_CHECK(EDIT_SECTION, get_layer_enable, 272);
HOST2_CHECK(EDIT_SECTION, set_layer_enable, 280);
HOST2_CHECK(EDIT_SECTION, get_layer_lock, 288);
HOST2_CHECK(EDIT_SECTION, set_layer_lock, 296);
HOST2_CHECK(EDIT_SECTION, get_object_section_num, 304);
HOST2_CHECK(EDIT_SECTION, get_focus_object_section, 312);
HOST2_CHECK(EDIT_SECTION, get_object_section_frame, 320);
HOST2_CHECK(EDIT_SECTION, get_object_track_value, 328);
HOST2_CHECK(EDIT_SECTION, get_object_check_value, 336);
HOST2_CHECK(EDIT_SECTION, get_object_track_info, 344);
HOST2_CHECK(EDIT_SECTION, get_palette_name, 352);
HOST2_CHECK(EDIT_SECTION, get_palette_info, 360);
HOST2_CHECK(EDIT_SECTION, get_font, 368);
HOST2_CHECK(EDIT_SECTION, get_object_track_group_names, 376);
HOST2_CHECK(EDIT_SECTION, deprecated_get_grid_bpm_list, 384);
HOST2_CHECK(EDIT_SECTION, deprecated_set_grid_bpm_list, 392);
HOST2_CHECK(EDIT_SECTION, find_effect, 400);
HOST2_CHECK(EDIT_SECTION, get_effect_list, 408);
HOST2_CHECK(EDIT_SECTION, get_effect_name, 416);
HOST2_CHECK(EDIT_SECTION, get_effect_enable, 424);
HOST2_CHECK(EDIT_SECTION, set_effect_enable, 432);
HOST2_CHECK(EDIT_SECTION, get_effect_lock, 440);
HOST2_CHECK(EDIT_SECTION, set_effect_lock, 448);
HOST2_CHECK(EDIT_SECTION, get_effect_item_value, 456);
HOST2_CHECK(EDIT_SECTION, set_effect_item_value, 464);
HOST2_CHECK(EDIT_SECTION, get_effect_track_value, 472);
HOST2_CHECK(EDIT_SECTION, get_effect_check_value, 480);
HOST2_CHECK(EDIT_SECTION, get_effect_track_info, 488);
HOST2_CHECK(EDIT_SECTION, get_grid_bpm_list, 496);
HOST2_CHECK(EDIT_SECTION, set_grid_bpm_list, 504);
HOST2_CHECK(EDIT_SECTION, create_effect, 512);
HOST2_CHECK(EDIT_SECTION, delete_effect, 520);
HOST2_CHECK(EDIT_SECTION, create_object_section, 528);
HOST2_CHECK(EDIT_SECTION, delete_object_section, 536);
HOST2_CHECK(EDIT_SECTION, move_object_section, 544);
HOST2_CHECK(EDIT_SECTION, move_effect, 552);
HOST2_CHECK(EDIT_SECTION, get_effect_data_value, 560);
HOST2_CHECK(EDIT_SECTION, set_effect_data_value, 568);
HOST2_CHECK(EDIT_SECTION, set_edited_state, 576);
HOST2_CHECK(EDIT_SECTION, get_mark_frame_list, 584);
HOST2_CHECK(EDIT_SECTION, get_mark_frame_memo, 592);
HOST2_CHECK(EDIT_SECTION, set_mark_frame, 600);
HOST2_CHECK(EDIT_SECTION, clear_mark_frame, 608);
HOST2_CHECK(EDIT_SECTION, move_mark_frame, 616);
HOST2_CHECK(EDIT_SECTION, set_palette_info, 624);

static_assert(sizeof(CACHE_HANDLE) == 88, "CACHE_HANDLE size");
HOST2_CHECK(CACHE_HANDLE, get_image_cache, 0);
HOST2_CHECK(CACHE_HANDLE, create_image_cache, 8);
HOST2_CHECK(CACHE_HANDLE, get_audio_cache, 16);
HOST2_CHECK(CACHE_HANDLE, create_audio_cache, 24);
HOST2_CHECK(CACHE_HANDLE, deprecated_get_image_file_cache, 32);
HOST2_CHECK(CACHE_HANDLE, get_video_file_info, 40);
HOST2_CHECK(CACHE_HANDLE, get_audio_file_info, 48);
HOST2_CHECK(CACHE_HANDLE, get_image_file_cache, 56);
HOST2_CHECK(CACHE_HANDLE, get_video_file_cache, 64);
HOST2_CHECK(CACHE_HANDLE, get_video_file_cache_by_time, 72);
HOST2_CHECK(CACHE_HANDLE, get_audio_file_data, 80);

static_assert(sizeof(CONFIG_HANDLE) == 56, "CONFIG_HANDLE size");
HOST2_CHECK(CONFIG_HANDLE, app_data_path, 0);
HOST2_CHECK(CONFIG_HANDLE, translate, 8);
HOST2_CHECK(CONFIG_HANDLE, get_language_text, 16);
HOST2_CHECK(CONFIG_HANDLE, get_font_info, 24);
HOST2_CHECK(CONFIG_HANDLE, get_color_code, 32);
HOST2_CHECK(CONFIG_HANDLE, get_layout_size, 40);
HOST2_CHECK(CONFIG_HANDLE, get_color_code_index, 48);

// The slot counts agree with the tables.
static_assert(sizeof(HOST_APP_TABLE) == HOST_APP_TABLE_SLOTS * 8, "HOST_APP_TABLE slots");
static_assert(sizeof(EDIT_HANDLE) == EDIT_HANDLE_SLOTS * 8, "EDIT_HANDLE slots");
static_assert(sizeof(EDIT_SECTION) == EDIT_SECTION_SLOTS * 8, "EDIT_SECTION slots");
static_assert(sizeof(CACHE_HANDLE) == CACHE_HANDLE_SLOTS * 8, "CACHE_HANDLE slots");
static_assert(sizeof(CONFIG_HANDLE) == CONFIG_HANDLE_SLOTS * 8, "CONFIG_HANDLE slots");
#undef HOST2_CHECK

#endif
