// AviUtl2's side of its generic plug-in interface (.aux2, 64-bit): the
// tables the host hands a plug-in, the records they fill, and the entry
// points a plug-in exports.
//
// The host calls into these tables by byte offset, so every table declares
// every slot the host has, in the host's order; the host's own names are
// kept. A slot that nothing of ours calls has the simplest type of the
// right size (UNUSED_PROC); its real signature does not matter here.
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
typedef void (*UNUSED_PROC)(void);

// An object on the timeline, as the host names it; valid only inside the
// section that produced it.
typedef void *OBJECT_HANDLE;

// The host's version numbers: major * 1000000 + minor * 10000 + beta or
// patch * 100 + build letter (2.00 beta48 = 2004800, v2.1.4 = 2010400).
// The first host whose interface has everything our plug-ins call:
// get_video_file_info of CACHE_HANDLE arrived with 2.00 beta48.
#define AVIUTL2_REQUIRED_VERSION 2004800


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
    UNUSED_PROC create_object_from_alias;
    OBJECT_HANDLE (*find_object)(int layer, int frame);               // used: the
        // first object on layer at or after frame; null for none
    int (*count_object_effect)(OBJECT_HANDLE object, LPCWSTR effect); // used
    OBJECT_LAYER_FRAME (*get_object_layer_frame)(OBJECT_HANDLE object);  // used
    UNUSED_PROC get_object_alias;
    // used: one item's value as UTF-8 alias text; null when there is none
    LPCSTR (*get_object_item_value)(OBJECT_HANDLE object, LPCWSTR effect, LPCWSTR item);
    UNUSED_PROC set_object_item_value;
    UNUSED_PROC move_object;                                          // 8
    UNUSED_PROC delete_object;
    UNUSED_PROC get_focus_object;
    UNUSED_PROC set_focus_object;
    UNUSED_PROC get_project_file;
    UNUSED_PROC get_selected_object;
    UNUSED_PROC get_selected_object_num;
    UNUSED_PROC get_mouse_layer_frame;
    UNUSED_PROC pos_to_layer_frame;                                   // 16
    UNUSED_PROC is_support_media_file;
    UNUSED_PROC get_media_info;
    UNUSED_PROC create_object_from_media_file;
    UNUSED_PROC create_object;
    UNUSED_PROC set_cursor_layer_frame;
    UNUSED_PROC set_display_layer_frame;
    UNUSED_PROC set_select_range;
    UNUSED_PROC set_grid_bpm;                                         // 24
    UNUSED_PROC get_object_name;
    UNUSED_PROC set_object_name;
    UNUSED_PROC get_layer_name;
    UNUSED_PROC set_layer_name;
    UNUSED_PROC get_scene_name;
    UNUSED_PROC set_scene_name;
    UNUSED_PROC set_scene_size;
    UNUSED_PROC set_scene_frame_rate;                                 // 32
    UNUSED_PROC set_scene_sample_rate;
    bool (*get_layer_enable)(int layer);                              // used
    UNUSED_PROC set_layer_enable;
    UNUSED_PROC get_layer_lock;
    UNUSED_PROC set_layer_lock;
    UNUSED_PROC get_object_section_num;
    UNUSED_PROC get_focus_object_section;
    UNUSED_PROC get_object_section_frame;                             // 40
    UNUSED_PROC get_object_track_value;
    UNUSED_PROC get_object_check_value;
    UNUSED_PROC get_object_track_info;
    UNUSED_PROC get_palette_name;
    UNUSED_PROC get_palette_info;
    UNUSED_PROC get_font;
    UNUSED_PROC get_object_track_group_names;
    UNUSED_PROC deprecated_get_grid_bpm_list;                         // 48
    UNUSED_PROC deprecated_set_grid_bpm_list;
    UNUSED_PROC find_effect;
    UNUSED_PROC get_effect_list;
    UNUSED_PROC get_effect_name;
    UNUSED_PROC get_effect_enable;
    UNUSED_PROC set_effect_enable;
    UNUSED_PROC get_effect_lock;
    UNUSED_PROC set_effect_lock;                                      // 56
    UNUSED_PROC get_effect_item_value;
    UNUSED_PROC set_effect_item_value;
    UNUSED_PROC get_effect_track_value;
    UNUSED_PROC get_effect_check_value;
    UNUSED_PROC get_effect_track_info;
    UNUSED_PROC get_grid_bpm_list;
    UNUSED_PROC set_grid_bpm_list;
    UNUSED_PROC create_effect;                                        // 64
    UNUSED_PROC delete_effect;
    UNUSED_PROC create_object_section;
    UNUSED_PROC delete_object_section;
    UNUSED_PROC move_object_section;
    UNUSED_PROC move_effect;
    UNUSED_PROC get_effect_data_value;
    UNUSED_PROC set_effect_data_value;
    UNUSED_PROC set_edited_state;                                     // 72
    UNUSED_PROC get_mark_frame_list;
    UNUSED_PROC get_mark_frame_memo;
    UNUSED_PROC set_mark_frame;
    UNUSED_PROC clear_mark_frame;
    UNUSED_PROC move_mark_frame;
    UNUSED_PROC set_palette_info;                                     // 78
};

// The plug-in's way into the edit, from HOST_APP_TABLE::create_edit_handle.
struct EDIT_HANDLE {
    UNUSED_PROC call_edit_section;                                    // 0
    UNUSED_PROC call_edit_section_param;
    // used: copies info_size bytes of EDIT_INFO; allowed inside a section
    void (*get_edit_info)(EDIT_INFO *info, int info_size);
    UNUSED_PROC restart_host_app;
    UNUSED_PROC enum_effect_name;
    UNUSED_PROC enum_module_info;
    HWND (*get_host_app_window)(void);                                // used
    UNUSED_PROC get_edit_state;
    UNUSED_PROC call_read_section;                                    // 8
    // used: runs proc under the host's read lock on this thread; false
    // when the host cannot be read (a file is being written)
    bool (*call_read_section_param)(void *param, READ_SECTION_PROC proc);
    UNUSED_PROC enum_effect_item;
    UNUSED_PROC rendering_scene_video;
    UNUSED_PROC rendering_scene_audio;
    UNUSED_PROC wait_rendering_task;
    UNUSED_PROC enum_font_name;
    UNUSED_PROC enum_palette_name;
    UNUSED_PROC rendering_object_video;                               // 16
    UNUSED_PROC rendering_object_audio;
    UNUSED_PROC get_effect_item_group_names;                          // 18
};

// Handed to RegisterPlugin; registrations belong inside that call.
struct HOST_APP_TABLE {
    UNUSED_PROC set_plugin_information;                               // 0
    UNUSED_PROC register_input_plugin;
    UNUSED_PROC register_output_plugin;
    UNUSED_PROC register_filter_plugin;
    UNUSED_PROC register_script_module;
    UNUSED_PROC register_import_menu;
    UNUSED_PROC register_export_menu;
    UNUSED_PROC register_window_client;
    EDIT_HANDLE *(*create_edit_handle)(void);                         // used; 8
    UNUSED_PROC register_project_load_handler;
    UNUSED_PROC register_project_save_handler;
    UNUSED_PROC register_layer_menu;
    UNUSED_PROC register_object_menu;
    UNUSED_PROC register_config_menu;
    UNUSED_PROC register_edit_menu;
    UNUSED_PROC register_clear_cache_handler;
    UNUSED_PROC register_change_scene_handler;                        // 16
    UNUSED_PROC register_import_menu_param;
    // used: an item under File > Export; proc runs outside any section.
    // name must outlive the plug-in (whether the host copies it is unknown)
    void (*register_export_menu_param)(LPCWSTR name, void *param, EXPORT_MENU_PROC proc);
    UNUSED_PROC register_layer_menu_param;
    UNUSED_PROC register_object_menu_param;
    UNUSED_PROC register_edit_menu_param;
    UNUSED_PROC register_file_drop_handler;
    UNUSED_PROC register_file_drop_param_handler;
    UNUSED_PROC register_object_item_menu;                            // 24
    UNUSED_PROC register_object_item_menu_param;
    UNUSED_PROC register_script_module_name;
    UNUSED_PROC register_font_collection;
    UNUSED_PROC register_event_listener;                              // 28
};

// Media files through the host's input plug-ins, handed to InitializeCache.
struct CACHE_HANDLE {
    UNUSED_PROC get_image_cache;                                      // 0
    UNUSED_PROC create_image_cache;
    UNUSED_PROC get_audio_cache;
    UNUSED_PROC create_audio_cache;
    UNUSED_PROC deprecated_get_image_file_cache;
    // used: fills info_size bytes of VIDEO_INFO; false when the file
    // cannot be read as a video
    bool (*get_video_file_info)(LPCWSTR file, VIDEO_INFO *info, int info_size);
    UNUSED_PROC get_audio_file_info;
    UNUSED_PROC get_image_file_cache;
    UNUSED_PROC get_video_file_cache;                                 // 8
    UNUSED_PROC get_video_file_cache_by_time;
    UNUSED_PROC get_audio_file_data;                                  // 10
};

// The host's configuration, handed to InitializeConfig. Its functions take
// the handle itself first.
struct CONFIG_HANDLE {
    LPCWSTR app_data_path;  // used: the host's data folder
    // used: text's entry in the language file's section named after this
    // plug-in's file name; text itself when there is none. The host keeps
    // the result until the language setting changes.
    LPCWSTR (*translate)(CONFIG_HANDLE *handle, LPCWSTR text);
    UNUSED_PROC get_language_text;
    UNUSED_PROC get_font_info;
    UNUSED_PROC get_color_code;
    UNUSED_PROC get_layout_size;
    UNUSED_PROC get_color_code_index;
};

// The host's log, handed to InitializeLogger. Its functions take the
// handle itself first; a message is cut at 1024 characters.
struct LOG_HANDLE {
    UNUSED_PROC log;
    void (*info)(LOG_HANDLE *handle, LPCWSTR message);  // used
    void (*warn)(LOG_HANDLE *handle, LPCWSTR message);  // used
    UNUSED_PROC error;
    UNUSED_PROC verbose;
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
void InitializeLogger(LOG_HANDLE *logger);                // before InitializePlugin
}
typedef void (*REGISTER_PLUGIN_PROC)(HOST_APP_TABLE *host);
typedef COMMON_PLUGIN_TABLE *(*GET_COMMON_PLUGIN_TABLE_PROC)(void);
typedef DWORD (*REQUIRED_VERSION_PROC)(void);
typedef bool (*INITIALIZE_PLUGIN_PROC)(DWORD host_version);
typedef void (*INITIALIZE_CACHE_PROC)(CACHE_HANDLE *cache);
typedef void (*INITIALIZE_CONFIG_PROC)(CONFIG_HANDLE *config);
typedef void (*INITIALIZE_LOGGER_PROC)(LOG_HANDLE *logger);

// Slots of each table (function slots; EDIT_SECTION's first is its info).
#define HOST_APP_TABLE_SLOTS 29
#define EDIT_HANDLE_SLOTS 19
#define EDIT_SECTION_SLOTS 79
#define CACHE_HANDLE_SLOTS 11
#define CONFIG_HANDLE_SLOTS 7
#define LOG_HANDLE_SLOTS 5

// The 64-bit host's layout. These headers are for the 64-bit build only:
// elsewhere a pointer is not the host's 8 bytes.
#define AVIUTL2_OFFSET(record, member, offset) \
    static_assert(offsetof(record, member) == (offset), #record "." #member)
static_assert(sizeof(void *) == 8, "AviUtl2 plug-ins are 64-bit");
static_assert(sizeof(bool) == 1 && sizeof(int) == 4 && sizeof(wchar_t) == 2, "x64 types");

static_assert(sizeof(EDIT_INFO) == 76, "EDIT_INFO size");
AVIUTL2_OFFSET(EDIT_INFO, width, 0);
AVIUTL2_OFFSET(EDIT_INFO, height, 4);
AVIUTL2_OFFSET(EDIT_INFO, rate, 8);
AVIUTL2_OFFSET(EDIT_INFO, scale, 12);
AVIUTL2_OFFSET(EDIT_INFO, sample_rate, 16);
AVIUTL2_OFFSET(EDIT_INFO, frame, 20);
AVIUTL2_OFFSET(EDIT_INFO, layer, 24);
AVIUTL2_OFFSET(EDIT_INFO, frame_max, 28);
AVIUTL2_OFFSET(EDIT_INFO, layer_max, 32);
AVIUTL2_OFFSET(EDIT_INFO, display_frame_start, 36);
AVIUTL2_OFFSET(EDIT_INFO, display_layer_start, 40);
AVIUTL2_OFFSET(EDIT_INFO, display_frame_num, 44);
AVIUTL2_OFFSET(EDIT_INFO, display_layer_num, 48);
AVIUTL2_OFFSET(EDIT_INFO, select_range_start, 52);
AVIUTL2_OFFSET(EDIT_INFO, select_range_end, 56);
AVIUTL2_OFFSET(EDIT_INFO, grid_bpm_tempo, 60);
AVIUTL2_OFFSET(EDIT_INFO, grid_bpm_beat, 64);
AVIUTL2_OFFSET(EDIT_INFO, grid_bpm_offset, 68);
AVIUTL2_OFFSET(EDIT_INFO, scene_id, 72);

static_assert(sizeof(OBJECT_LAYER_FRAME) == 12, "OBJECT_LAYER_FRAME size");
AVIUTL2_OFFSET(OBJECT_LAYER_FRAME, layer, 0);
AVIUTL2_OFFSET(OBJECT_LAYER_FRAME, start, 4);
AVIUTL2_OFFSET(OBJECT_LAYER_FRAME, end, 8);

static_assert(sizeof(VIDEO_INFO) == 32, "VIDEO_INFO size");
AVIUTL2_OFFSET(VIDEO_INFO, total_time, 0);
AVIUTL2_OFFSET(VIDEO_INFO, frame_num, 8);
AVIUTL2_OFFSET(VIDEO_INFO, track_num, 12);
AVIUTL2_OFFSET(VIDEO_INFO, width, 16);
AVIUTL2_OFFSET(VIDEO_INFO, height, 20);
AVIUTL2_OFFSET(VIDEO_INFO, rate, 24);
AVIUTL2_OFFSET(VIDEO_INFO, scale, 28);

static_assert(sizeof(COMMON_PLUGIN_TABLE) == 16, "COMMON_PLUGIN_TABLE size");
AVIUTL2_OFFSET(COMMON_PLUGIN_TABLE, name, 0);
AVIUTL2_OFFSET(COMMON_PLUGIN_TABLE, information, 8);

static_assert(sizeof(HOST_APP_TABLE) == 232, "HOST_APP_TABLE size");
AVIUTL2_OFFSET(HOST_APP_TABLE, set_plugin_information, 0);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_input_plugin, 8);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_output_plugin, 16);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_filter_plugin, 24);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_script_module, 32);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_import_menu, 40);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_export_menu, 48);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_window_client, 56);
AVIUTL2_OFFSET(HOST_APP_TABLE, create_edit_handle, 64);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_project_load_handler, 72);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_project_save_handler, 80);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_layer_menu, 88);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_object_menu, 96);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_config_menu, 104);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_edit_menu, 112);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_clear_cache_handler, 120);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_change_scene_handler, 128);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_import_menu_param, 136);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_export_menu_param, 144);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_layer_menu_param, 152);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_object_menu_param, 160);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_edit_menu_param, 168);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_file_drop_handler, 176);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_file_drop_param_handler, 184);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_object_item_menu, 192);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_object_item_menu_param, 200);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_script_module_name, 208);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_font_collection, 216);
AVIUTL2_OFFSET(HOST_APP_TABLE, register_event_listener, 224);

static_assert(sizeof(EDIT_HANDLE) == 152, "EDIT_HANDLE size");
AVIUTL2_OFFSET(EDIT_HANDLE, call_edit_section, 0);
AVIUTL2_OFFSET(EDIT_HANDLE, call_edit_section_param, 8);
AVIUTL2_OFFSET(EDIT_HANDLE, get_edit_info, 16);
AVIUTL2_OFFSET(EDIT_HANDLE, restart_host_app, 24);
AVIUTL2_OFFSET(EDIT_HANDLE, enum_effect_name, 32);
AVIUTL2_OFFSET(EDIT_HANDLE, enum_module_info, 40);
AVIUTL2_OFFSET(EDIT_HANDLE, get_host_app_window, 48);
AVIUTL2_OFFSET(EDIT_HANDLE, get_edit_state, 56);
AVIUTL2_OFFSET(EDIT_HANDLE, call_read_section, 64);
AVIUTL2_OFFSET(EDIT_HANDLE, call_read_section_param, 72);
AVIUTL2_OFFSET(EDIT_HANDLE, enum_effect_item, 80);
AVIUTL2_OFFSET(EDIT_HANDLE, rendering_scene_video, 88);
AVIUTL2_OFFSET(EDIT_HANDLE, rendering_scene_audio, 96);
AVIUTL2_OFFSET(EDIT_HANDLE, wait_rendering_task, 104);
AVIUTL2_OFFSET(EDIT_HANDLE, enum_font_name, 112);
AVIUTL2_OFFSET(EDIT_HANDLE, enum_palette_name, 120);
AVIUTL2_OFFSET(EDIT_HANDLE, rendering_object_video, 128);
AVIUTL2_OFFSET(EDIT_HANDLE, rendering_object_audio, 136);
AVIUTL2_OFFSET(EDIT_HANDLE, get_effect_item_group_names, 144);

static_assert(sizeof(EDIT_SECTION) == 632, "EDIT_SECTION size");
AVIUTL2_OFFSET(EDIT_SECTION, info, 0);
AVIUTL2_OFFSET(EDIT_SECTION, create_object_from_alias, 8);
AVIUTL2_OFFSET(EDIT_SECTION, find_object, 16);
AVIUTL2_OFFSET(EDIT_SECTION, count_object_effect, 24);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_layer_frame, 32);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_alias, 40);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_item_value, 48);
AVIUTL2_OFFSET(EDIT_SECTION, set_object_item_value, 56);
AVIUTL2_OFFSET(EDIT_SECTION, move_object, 64);
AVIUTL2_OFFSET(EDIT_SECTION, delete_object, 72);
AVIUTL2_OFFSET(EDIT_SECTION, get_focus_object, 80);
AVIUTL2_OFFSET(EDIT_SECTION, set_focus_object, 88);
AVIUTL2_OFFSET(EDIT_SECTION, get_project_file, 96);
AVIUTL2_OFFSET(EDIT_SECTION, get_selected_object, 104);
AVIUTL2_OFFSET(EDIT_SECTION, get_selected_object_num, 112);
AVIUTL2_OFFSET(EDIT_SECTION, get_mouse_layer_frame, 120);
AVIUTL2_OFFSET(EDIT_SECTION, pos_to_layer_frame, 128);
AVIUTL2_OFFSET(EDIT_SECTION, is_support_media_file, 136);
AVIUTL2_OFFSET(EDIT_SECTION, get_media_info, 144);
AVIUTL2_OFFSET(EDIT_SECTION, create_object_from_media_file, 152);
AVIUTL2_OFFSET(EDIT_SECTION, create_object, 160);
AVIUTL2_OFFSET(EDIT_SECTION, set_cursor_layer_frame, 168);
AVIUTL2_OFFSET(EDIT_SECTION, set_display_layer_frame, 176);
AVIUTL2_OFFSET(EDIT_SECTION, set_select_range, 184);
AVIUTL2_OFFSET(EDIT_SECTION, set_grid_bpm, 192);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_name, 200);
AVIUTL2_OFFSET(EDIT_SECTION, set_object_name, 208);
AVIUTL2_OFFSET(EDIT_SECTION, get_layer_name, 216);
AVIUTL2_OFFSET(EDIT_SECTION, set_layer_name, 224);
AVIUTL2_OFFSET(EDIT_SECTION, get_scene_name, 232);
AVIUTL2_OFFSET(EDIT_SECTION, set_scene_name, 240);
AVIUTL2_OFFSET(EDIT_SECTION, set_scene_size, 248);
AVIUTL2_OFFSET(EDIT_SECTION, set_scene_frame_rate, 256);
AVIUTL2_OFFSET(EDIT_SECTION, set_scene_sample_rate, 264);
AVIUTL2_OFFSET(EDIT_SECTION, get_layer_enable, 272);
AVIUTL2_OFFSET(EDIT_SECTION, set_layer_enable, 280);
AVIUTL2_OFFSET(EDIT_SECTION, get_layer_lock, 288);
AVIUTL2_OFFSET(EDIT_SECTION, set_layer_lock, 296);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_section_num, 304);
AVIUTL2_OFFSET(EDIT_SECTION, get_focus_object_section, 312);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_section_frame, 320);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_track_value, 328);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_check_value, 336);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_track_info, 344);
AVIUTL2_OFFSET(EDIT_SECTION, get_palette_name, 352);
AVIUTL2_OFFSET(EDIT_SECTION, get_palette_info, 360);
AVIUTL2_OFFSET(EDIT_SECTION, get_font, 368);
AVIUTL2_OFFSET(EDIT_SECTION, get_object_track_group_names, 376);
AVIUTL2_OFFSET(EDIT_SECTION, deprecated_get_grid_bpm_list, 384);
AVIUTL2_OFFSET(EDIT_SECTION, deprecated_set_grid_bpm_list, 392);
AVIUTL2_OFFSET(EDIT_SECTION, find_effect, 400);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_list, 408);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_name, 416);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_enable, 424);
AVIUTL2_OFFSET(EDIT_SECTION, set_effect_enable, 432);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_lock, 440);
AVIUTL2_OFFSET(EDIT_SECTION, set_effect_lock, 448);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_item_value, 456);
AVIUTL2_OFFSET(EDIT_SECTION, set_effect_item_value, 464);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_track_value, 472);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_check_value, 480);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_track_info, 488);
AVIUTL2_OFFSET(EDIT_SECTION, get_grid_bpm_list, 496);
AVIUTL2_OFFSET(EDIT_SECTION, set_grid_bpm_list, 504);
AVIUTL2_OFFSET(EDIT_SECTION, create_effect, 512);
AVIUTL2_OFFSET(EDIT_SECTION, delete_effect, 520);
AVIUTL2_OFFSET(EDIT_SECTION, create_object_section, 528);
AVIUTL2_OFFSET(EDIT_SECTION, delete_object_section, 536);
AVIUTL2_OFFSET(EDIT_SECTION, move_object_section, 544);
AVIUTL2_OFFSET(EDIT_SECTION, move_effect, 552);
AVIUTL2_OFFSET(EDIT_SECTION, get_effect_data_value, 560);
AVIUTL2_OFFSET(EDIT_SECTION, set_effect_data_value, 568);
AVIUTL2_OFFSET(EDIT_SECTION, set_edited_state, 576);
AVIUTL2_OFFSET(EDIT_SECTION, get_mark_frame_list, 584);
AVIUTL2_OFFSET(EDIT_SECTION, get_mark_frame_memo, 592);
AVIUTL2_OFFSET(EDIT_SECTION, set_mark_frame, 600);
AVIUTL2_OFFSET(EDIT_SECTION, clear_mark_frame, 608);
AVIUTL2_OFFSET(EDIT_SECTION, move_mark_frame, 616);
AVIUTL2_OFFSET(EDIT_SECTION, set_palette_info, 624);

static_assert(sizeof(CACHE_HANDLE) == 88, "CACHE_HANDLE size");
AVIUTL2_OFFSET(CACHE_HANDLE, get_image_cache, 0);
AVIUTL2_OFFSET(CACHE_HANDLE, create_image_cache, 8);
AVIUTL2_OFFSET(CACHE_HANDLE, get_audio_cache, 16);
AVIUTL2_OFFSET(CACHE_HANDLE, create_audio_cache, 24);
AVIUTL2_OFFSET(CACHE_HANDLE, deprecated_get_image_file_cache, 32);
AVIUTL2_OFFSET(CACHE_HANDLE, get_video_file_info, 40);
AVIUTL2_OFFSET(CACHE_HANDLE, get_audio_file_info, 48);
AVIUTL2_OFFSET(CACHE_HANDLE, get_image_file_cache, 56);
AVIUTL2_OFFSET(CACHE_HANDLE, get_video_file_cache, 64);
AVIUTL2_OFFSET(CACHE_HANDLE, get_video_file_cache_by_time, 72);
AVIUTL2_OFFSET(CACHE_HANDLE, get_audio_file_data, 80);

static_assert(sizeof(CONFIG_HANDLE) == 56, "CONFIG_HANDLE size");
AVIUTL2_OFFSET(CONFIG_HANDLE, app_data_path, 0);
AVIUTL2_OFFSET(CONFIG_HANDLE, translate, 8);
AVIUTL2_OFFSET(CONFIG_HANDLE, get_language_text, 16);
AVIUTL2_OFFSET(CONFIG_HANDLE, get_font_info, 24);
AVIUTL2_OFFSET(CONFIG_HANDLE, get_color_code, 32);
AVIUTL2_OFFSET(CONFIG_HANDLE, get_layout_size, 40);
AVIUTL2_OFFSET(CONFIG_HANDLE, get_color_code_index, 48);

static_assert(sizeof(LOG_HANDLE) == 40, "LOG_HANDLE size");
AVIUTL2_OFFSET(LOG_HANDLE, log, 0);
AVIUTL2_OFFSET(LOG_HANDLE, info, 8);
AVIUTL2_OFFSET(LOG_HANDLE, warn, 16);
AVIUTL2_OFFSET(LOG_HANDLE, error, 24);
AVIUTL2_OFFSET(LOG_HANDLE, verbose, 32);

// The slot counts agree with the tables.
static_assert(sizeof(HOST_APP_TABLE) == HOST_APP_TABLE_SLOTS * 8, "HOST_APP_TABLE slots");
static_assert(sizeof(EDIT_HANDLE) == EDIT_HANDLE_SLOTS * 8, "EDIT_HANDLE slots");
static_assert(sizeof(EDIT_SECTION) == EDIT_SECTION_SLOTS * 8, "EDIT_SECTION slots");
static_assert(sizeof(CACHE_HANDLE) == CACHE_HANDLE_SLOTS * 8, "CACHE_HANDLE slots");
static_assert(sizeof(CONFIG_HANDLE) == CONFIG_HANDLE_SLOTS * 8, "CONFIG_HANDLE slots");
static_assert(sizeof(LOG_HANDLE) == LOG_HANDLE_SLOTS * 8, "LOG_HANDLE slots");
#undef AVIUTL2_OFFSET

#endif
