// The host's side of the plug-in interface: the records the host and an
// export plug-in hand each other, the table of services the host offers,
// and the registration record each plug-in returns from GetFilterTable.
//
// The real host is a 32-bit Windows program that reads and writes these
// records by byte offset, so every record declares every member the host
// has, in the host's order, with a type of the host's size; the host's own
// names are kept. Members that nothing of ours reads or writes have the
// simplest type of the right size (an unused function pointer is a
// HOST_UNUSED_PROC). The static_asserts at the end pin sizes and offsets in
// the 32-bit build; the native lane keeps the same members in the same
// order, with its own pointer size.
//
// Every plug-in of this project and every host of ours (the test fake host,
// hostsim, the benchmarks' and fuzz targets' hosts) is built against this
// one header; tests/raw_host_abi_test.cpp checks the binaries without it.
#ifndef COMMON_HOST_H
#define COMMON_HOST_H

#include <stddef.h>
#include <windows.h>

// Sent to an export plug-in when the user picks its menu entry.
#define WM_FILTER_EXPORT (WM_USER + 108)

// FILTER_DLL.flag / FILTER.flag bits.
#define FILTER_FLAG_ACTIVE 0x1
#define FILTER_FLAG_ALWAYS_ACTIVE 0x4
#define FILTER_FLAG_CONFIG_POPUP 0x8
#define FILTER_FLAG_CONFIG_CHECK 0x10
#define FILTER_FLAG_CONFIG_RADIO 0x20
#define FILTER_FLAG_EX_DATA 0x400
#define FILTER_FLAG_PRIORITY_HIGHEST 0x800
#define FILTER_FLAG_PRIORITY_LOWEST 0x1000
#define FILTER_FLAG_WINDOW_THICKFRAME 0x2000
#define FILTER_FLAG_WINDOW_SIZE 0x4000
#define FILTER_FLAG_DISP_FILTER 0x8000
#define FILTER_FLAG_REDRAW 0x20000
#define FILTER_FLAG_EX_INFORMATION 0x40000
#define FILTER_FLAG_INFORMATION 0x80000
#define FILTER_FLAG_NO_CONFIG 0x100000
#define FILTER_FLAG_AUDIO_FILTER 0x200000
#define FILTER_FLAG_RADIO_BUTTON 0x400000
#define FILTER_FLAG_WINDOW_HSCROLL 0x800000
#define FILTER_FLAG_WINDOW_VSCROLL 0x1000000
#define FILTER_FLAG_INTERLACE_FILTER 0x4000000
#define FILTER_FLAG_NO_INIT_DATA 0x8000000
#define FILTER_FLAG_IMPORT 0x10000000
#define FILTER_FLAG_EXPORT 0x20000000
#define FILTER_FLAG_MAIN_MESSAGE 0x40000000

// A function pointer of the host's that no code of ours calls or sets. Its
// real signature does not matter here, only its size.
typedef void (*HOST_UNUSED_PROC)(void);

// One frame of the edited clip. Filled whole by the host's
// get_frame_status into a record the plug-in hands it.
struct FRAME_STATUS {
    int video;       // read: top 8 bits the source file, low 24 bits the
                     // frame in that file
    int audio;
    int inter;
    int index24fps;
    int config;
    int vcm;
    int edit_flag;
    int reserve[9];
};

// A source file of the edited clip. Filled whole by the host's
// get_source_file_info into a record the plug-in hands it.
struct FILE_INFO {
    int flag;
    LPSTR name;  // read: the path as the host knows it, code page 932;
                 // the host's text, valid during the call
    int w;
    int h;
    int video_rate;
    int video_scale;
    int audio_rate;
    int audio_ch;
    int frame_n;
    DWORD video_decode_format;
    int video_decode_bit;
    int audio_n;
    int reserve[4];
};

// Facts about the host as a whole. Filled whole by the host's get_sys_info
// into a record the plug-in hands it.
struct SYS_INFO {
    int flag;
    LPSTR info;
    int filter_n;  // read: number of filter ids, 0 .. filter_n - 1
    int min_w;
    int min_h;
    int max_w;
    int max_h;
    int max_frame;
    LPSTR edit_name;
    LPSTR project_name;
    LPSTR output_name;
    int vram_w;
    int vram_h;
    int vram_yc_size;
    int vram_line_size;
    HFONT hfont;
    int build;
    int reserve[2];
};

struct FILTER;

// The host's services: 80 four-byte slots in the 32-bit build, slot n at
// offset 4 n, each a cdecl function except the last seven. The host fills
// every slot; a plug-in only calls. The services marked "used" are the
// ones our plug-ins call; each returns nonzero on success unless noted.
// editp is the host's opaque handle of the edit session.
struct EXFUNC {
    HOST_UNUSED_PROC get_ycp_ofs;                              // slot 0
    HOST_UNUSED_PROC get_ycp;
    HOST_UNUSED_PROC get_pixelp;
    HOST_UNUSED_PROC get_audio;
    BOOL (*is_editing)(void *editp);                           // used; slot 4
    HOST_UNUSED_PROC is_saving;
    HOST_UNUSED_PROC get_frame;
    int (*get_frame_n)(void *editp);                           // used: frame count
    HOST_UNUSED_PROC get_frame_size;
    HOST_UNUSED_PROC set_frame;
    HOST_UNUSED_PROC set_frame_n;                              // slot 10
    HOST_UNUSED_PROC copy_frame;
    HOST_UNUSED_PROC copy_video;
    HOST_UNUSED_PROC copy_audio;
    HOST_UNUSED_PROC copy_clip;
    HOST_UNUSED_PROC paste_clip;
    // used; writes the whole record
    BOOL (*get_frame_status)(void *editp, int frame, FRAME_STATUS *status);  // slot 16
    HOST_UNUSED_PROC set_frame_status;
    HOST_UNUSED_PROC is_saveframe;
    HOST_UNUSED_PROC is_keyframe;
    HOST_UNUSED_PROC is_recompress;                            // slot 20
    HOST_UNUSED_PROC filter_window_update;
    HOST_UNUSED_PROC is_filter_window_disp;
    HOST_UNUSED_PROC get_file_info;
    HOST_UNUSED_PROC get_config_name;
    BOOL (*is_filter_active)(FILTER *fp);                      // used; slot 25
    HOST_UNUSED_PROC get_pixel_filtered;
    HOST_UNUSED_PROC get_audio_filtered;
    BOOL (*get_select_frame)(void *editp, int *first, int *last);  // used; slot 28
    HOST_UNUSED_PROC set_select_frame;
    HOST_UNUSED_PROC rgb2yc;                                   // slot 30
    HOST_UNUSED_PROC yc2rgb;
    // used. name: 1024-byte buffer for the chosen path. filter: pairs of
    // NUL-terminated description and pattern, ended by one more NUL. Zero
    // when the user cancels.
    BOOL (*dlg_get_load_name)(LPSTR name, LPSTR filter, LPSTR default_name);  // slot 32
    BOOL (*dlg_get_save_name)(LPSTR name, LPSTR filter, LPSTR default_name);
    HOST_UNUSED_PROC ini_load_int;
    HOST_UNUSED_PROC ini_save_int;
    // used. value: 1024-byte buffer; receives the stored text or
    // default_text.
    BOOL (*ini_load_str)(FILTER *fp, LPSTR key, LPSTR value, LPSTR default_text);  // slot 36
    BOOL (*ini_save_str)(FILTER *fp, LPSTR key, LPSTR value);
    // used; writes the whole record
    BOOL (*get_source_file_info)(void *editp, FILE_INFO *info, int file_id);  // slot 38
    BOOL (*get_source_video_number)(void *editp, int frame, int *file_id,
                                    int *source_frame);       // used
    BOOL (*get_sys_info)(void *editp, SYS_INFO *info);         // used; whole record; slot 40
    FILTER *(*get_filterp)(int filter_id);                     // used; null for none
    HOST_UNUSED_PROC get_ycp_filtering;
    HOST_UNUSED_PROC get_audio_filtering;
    HOST_UNUSED_PROC set_ycp_filtering_cache_size;
    HOST_UNUSED_PROC get_ycp_filtering_cache;
    HOST_UNUSED_PROC get_ycp_source_cache;
    HOST_UNUSED_PROC get_disp_pixelp;
    HOST_UNUSED_PROC get_pixel_source;
    HOST_UNUSED_PROC get_pixel_filtered_ex;
    HOST_UNUSED_PROC get_ycp_filtering_cache_ex;               // slot 50
    HOST_UNUSED_PROC exec_multi_thread_func;
    HOST_UNUSED_PROC create_yc;
    HOST_UNUSED_PROC delete_yc;
    HOST_UNUSED_PROC load_image;
    HOST_UNUSED_PROC resize_yc;
    HOST_UNUSED_PROC copy_yc;
    HOST_UNUSED_PROC draw_text;
    HOST_UNUSED_PROC avi_file_open;
    HOST_UNUSED_PROC avi_file_close;
    HOST_UNUSED_PROC avi_file_read_video;                      // slot 60
    HOST_UNUSED_PROC avi_file_read_audio;
    HOST_UNUSED_PROC avi_file_get_video_pixelp;
    HOST_UNUSED_PROC get_avi_file_filter;
    HOST_UNUSED_PROC avi_file_read_audio_sample;
    HOST_UNUSED_PROC avi_file_set_audio_sample_rate;
    HOST_UNUSED_PROC get_frame_status_table;
    HOST_UNUSED_PROC set_undo;
    HOST_UNUSED_PROC add_menu_item;
    HOST_UNUSED_PROC edit_open;
    HOST_UNUSED_PROC edit_close;                               // slot 70
    HOST_UNUSED_PROC edit_output;
    HOST_UNUSED_PROC set_config;                               // slot 72
    int reserve[7];                                            // slots 73-79
};

// Function slots of EXFUNC (0 .. EXFUNC_FUNCTION_SLOTS - 1); the rest are
// its reserved ints.
#define EXFUNC_FUNCTION_SLOTS 73
#define EXFUNC_SLOTS 80

// The window procedure of a plug-in. Only message, editp and fp are read;
// it returns 0.
typedef BOOL (*FILTER_WNDPROC)(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                               void *editp, FILTER *fp);

// A filter as the host keeps it: the plug-in's own (passed as fp) or any
// other filter of the host (read by omblet's filter walk). The host builds
// it from the filter's FILTER_DLL, copying the members the plug-in filled,
// and fills the members marked "host". Plug-ins only read it.
struct FILTER {
    int flag;                     // FILTER_FLAG_* bits
    int x;
    int y;
    LPSTR name;                   // display name, code page 932; may be null
    int track_n;                  // number of track bars; may be <= 0
    LPSTR *track_name;
    int *track_default;
    int *track_s;
    int *track_e;
    int check_n;                  // number of check boxes; may be <= 0
    LPSTR *check_name;
    int *check_default;
    HOST_UNUSED_PROC func_proc;
    HOST_UNUSED_PROC func_init;
    HOST_UNUSED_PROC func_exit;
    HOST_UNUSED_PROC func_update;
    FILTER_WNDPROC func_WndProc;
    int *track;                   // host: track_n current values
    int *check;                   // host: check_n states, nonzero = on
    void *ex_data_ptr;
    int ex_data_size;
    LPSTR information;
    HOST_UNUSED_PROC func_save_start;
    HOST_UNUSED_PROC func_save_end;
    EXFUNC *exfunc;               // host: its services
    HWND hwnd;                    // host: owner of the plug-in's boxes and
                                  // of the clipboard
    HINSTANCE dll_hinst;          // host: the module the filter came from
    void *ex_data_def;
    HOST_UNUSED_PROC func_is_saveframe;
    HOST_UNUSED_PROC func_project_load;
    HOST_UNUSED_PROC func_project_save;
    HOST_UNUSED_PROC func_modify_title;
    LPSTR dll_path;
    int reserve[2];
};

// What GetFilterTable returns: the plug-in's registration, the same
// members as FILTER. Static, never freed, read whole by the host. Our
// plug-ins fill flag, name, func_WndProc and information; every other
// member is zero.
struct FILTER_DLL {
    int flag;
    int x;
    int y;
    LPCSTR name;                  // menu name, code page 932
    int track_n;
    LPSTR *track_name;
    int *track_default;
    int *track_s;
    int *track_e;
    int check_n;
    LPSTR *check_name;
    int *check_default;
    HOST_UNUSED_PROC func_proc;
    HOST_UNUSED_PROC func_init;
    HOST_UNUSED_PROC func_exit;
    HOST_UNUSED_PROC func_update;
    FILTER_WNDPROC func_WndProc;
    int *track;
    int *check;
    void *ex_data_ptr;
    int ex_data_size;
    LPCSTR information;           // "<Name> ver.x.y by Tesvi"
    HOST_UNUSED_PROC func_save_start;
    HOST_UNUSED_PROC func_save_end;
    EXFUNC *exfunc;
    HWND hwnd;
    HINSTANCE dll_hinst;
    void *ex_data_def;
    HOST_UNUSED_PROC func_is_saveframe;
    HOST_UNUSED_PROC func_project_load;
    HOST_UNUSED_PROC func_project_save;
    HOST_UNUSED_PROC func_modify_title;
    LPSTR dll_path;
    int reserve[2];
};

// Flags shared by all three plug-ins' registration records.
#define EXPORT_PLUGIN_FLAGS                                        \
    (FILTER_FLAG_EXPORT | FILTER_FLAG_NO_CONFIG |                  \
     FILTER_FLAG_EX_INFORMATION | FILTER_FLAG_PRIORITY_LOWEST |    \
     FILTER_FLAG_ALWAYS_ACTIVE)

// The one export of every plug-in.
extern "C" FILTER_DLL *WINAPI GetFilterTable(void);
typedef FILTER_DLL *(WINAPI *GET_FILTER_TABLE)(void);

// The host's layout, in the 32-bit build (numbers of the host's interface).
// A record of another size or a member at another offset would be read and
// written by the host where it is not.
#define HOST_ABI_32 (sizeof(void *) == 4)
#define HOST_ABI_CHECK(record, member, offset) \
    static_assert(!HOST_ABI_32 || offsetof(record, member) == (offset), #record "." #member)

static_assert(!HOST_ABI_32 || sizeof(FRAME_STATUS) == 64, "FRAME_STATUS size");
HOST_ABI_CHECK(FRAME_STATUS, video, 0);
HOST_ABI_CHECK(FRAME_STATUS, edit_flag, 24);
HOST_ABI_CHECK(FRAME_STATUS, reserve, 28);

static_assert(!HOST_ABI_32 || sizeof(FILE_INFO) == 64, "FILE_INFO size");
HOST_ABI_CHECK(FILE_INFO, name, 4);
HOST_ABI_CHECK(FILE_INFO, frame_n, 32);
HOST_ABI_CHECK(FILE_INFO, video_decode_format, 36);
HOST_ABI_CHECK(FILE_INFO, audio_n, 44);
HOST_ABI_CHECK(FILE_INFO, reserve, 48);

static_assert(!HOST_ABI_32 || sizeof(SYS_INFO) == 76, "SYS_INFO size");
HOST_ABI_CHECK(SYS_INFO, info, 4);
HOST_ABI_CHECK(SYS_INFO, filter_n, 8);
HOST_ABI_CHECK(SYS_INFO, edit_name, 32);
HOST_ABI_CHECK(SYS_INFO, output_name, 40);
HOST_ABI_CHECK(SYS_INFO, hfont, 60);
HOST_ABI_CHECK(SYS_INFO, build, 64);
HOST_ABI_CHECK(SYS_INFO, reserve, 68);

static_assert(!HOST_ABI_32 || sizeof(EXFUNC) == 4 * EXFUNC_SLOTS, "EXFUNC size");
HOST_ABI_CHECK(EXFUNC, is_editing, 4 * 4);
HOST_ABI_CHECK(EXFUNC, get_frame_n, 4 * 7);
HOST_ABI_CHECK(EXFUNC, get_frame_status, 4 * 16);
HOST_ABI_CHECK(EXFUNC, is_filter_active, 4 * 25);
HOST_ABI_CHECK(EXFUNC, get_select_frame, 4 * 28);
HOST_ABI_CHECK(EXFUNC, dlg_get_load_name, 4 * 32);
HOST_ABI_CHECK(EXFUNC, dlg_get_save_name, 4 * 33);
HOST_ABI_CHECK(EXFUNC, ini_load_str, 4 * 36);
HOST_ABI_CHECK(EXFUNC, ini_save_str, 4 * 37);
HOST_ABI_CHECK(EXFUNC, get_source_file_info, 4 * 38);
HOST_ABI_CHECK(EXFUNC, get_source_video_number, 4 * 39);
HOST_ABI_CHECK(EXFUNC, get_sys_info, 4 * 40);
HOST_ABI_CHECK(EXFUNC, get_filterp, 4 * 41);
HOST_ABI_CHECK(EXFUNC, set_config, 4 * 72);
HOST_ABI_CHECK(EXFUNC, reserve, 4 * EXFUNC_FUNCTION_SLOTS);

static_assert(!HOST_ABI_32 || sizeof(FILTER) == 140, "FILTER size");
static_assert(!HOST_ABI_32 || sizeof(FILTER_DLL) == 140, "FILTER_DLL size");
#define HOST_ABI_CHECK_BOTH(member, offset) \
    HOST_ABI_CHECK(FILTER, member, offset); \
    HOST_ABI_CHECK(FILTER_DLL, member, offset)
HOST_ABI_CHECK_BOTH(flag, 0);
HOST_ABI_CHECK_BOTH(name, 12);
HOST_ABI_CHECK_BOTH(track_n, 16);
HOST_ABI_CHECK_BOTH(check_n, 36);
HOST_ABI_CHECK_BOTH(func_proc, 48);
HOST_ABI_CHECK_BOTH(func_WndProc, 64);
HOST_ABI_CHECK_BOTH(track, 68);
HOST_ABI_CHECK_BOTH(check, 72);
HOST_ABI_CHECK_BOTH(information, 84);
HOST_ABI_CHECK_BOTH(exfunc, 96);
HOST_ABI_CHECK_BOTH(hwnd, 100);
HOST_ABI_CHECK_BOTH(dll_hinst, 104);
HOST_ABI_CHECK_BOTH(dll_path, 128);
HOST_ABI_CHECK_BOTH(reserve, 132);
#undef HOST_ABI_CHECK_BOTH

// The host copies a FILTER_DLL into a FILTER member by member: the two
// must agree in every member, in both lanes.
static_assert(sizeof(FILTER) == sizeof(FILTER_DLL), "FILTER and FILTER_DLL");
static_assert(offsetof(FILTER, reserve) == offsetof(FILTER_DLL, reserve),
              "FILTER and FILTER_DLL");

#endif
