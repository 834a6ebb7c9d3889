// The host's side of the plug-in interface: the records the host hands to an
// export plug-in, the table of services it offers, and the registration
// record each plug-in returns from GetFilterTable.
//
// Only what our plug-ins read or fill is declared, under the host's own
// spelling. Every plug-in of this project and every stand-in host (the test
// fake host, hostsim) is built against this one header.
#ifndef COMMON_HOST_H
#define COMMON_HOST_H

#include <windows.h>

// Sent to an export plug-in when the user picks its menu entry.
#define WM_FILTER_EXPORT (WM_USER + 108)

// FILTER_DLL.flag / FILTER.flag bits.
#define FILTER_FLAG_ALWAYS_ACTIVE 0x4
#define FILTER_FLAG_CONFIG_POPUP 0x8
#define FILTER_FLAG_PRIORITY_LOWEST 0x1000
#define FILTER_FLAG_DISP_FILTER 0x8000
#define FILTER_FLAG_EX_INFORMATION 0x40000
#define FILTER_FLAG_NO_CONFIG 0x100000
#define FILTER_FLAG_AUDIO_FILTER 0x200000
#define FILTER_FLAG_INTERLACE_FILTER 0x4000000
#define FILTER_FLAG_IMPORT 0x10000000
#define FILTER_FLAG_EXPORT 0x20000000

// One frame of the edited clip as the host describes it.
struct FRAME_STATUS {
    int video;  // top 8 bits: source file id; low 24 bits: frame in that file
};

// A source file of the edited clip.
struct FILE_INFO {
    LPSTR name;  // path as the host knows it, NUL-terminated, code page 932
};

// Facts about the host as a whole.
struct SYS_INFO {
    int filter_n;  // number of filter ids, 0 .. filter_n - 1
};

struct FILTER;

// The host's services. Each returns nonzero on success unless noted.
// editp is the host's opaque handle of the edit session.
struct EXFUNC {
    BOOL (*is_editing)(void *editp);
    int (*get_frame_n)(void *editp);
    BOOL (*get_select_frame)(void *editp, int *first, int *last);
    BOOL (*get_frame_status)(void *editp, int frame, FRAME_STATUS *status);
    BOOL (*get_source_video_number)(void *editp, int frame, int *file_id,
                                    int *source_frame);
    BOOL (*get_source_file_info)(void *editp, FILE_INFO *info, int file_id);
    // value: 1024-byte buffer; receives the stored text or default_text.
    BOOL (*ini_load_str)(FILTER *fp, LPSTR key, LPSTR value,
                         LPSTR default_text);
    BOOL (*ini_save_str)(FILTER *fp, LPSTR key, LPSTR value);
    // name: 1024-byte buffer for the chosen path. filter: pairs of
    // NUL-terminated description and pattern, ended by one more NUL.
    // Zero when the user cancels.
    BOOL (*dlg_get_load_name)(LPSTR name, LPSTR filter, LPSTR default_name);
    BOOL (*dlg_get_save_name)(LPSTR name, LPSTR filter, LPSTR default_name);
    BOOL (*get_sys_info)(void *editp, SYS_INFO *info);
    FILTER *(*get_filterp)(int filter_id);  // null when there is none
    BOOL (*is_filter_active)(FILTER *fp);
};

// A filter as the host keeps it: the plug-in's own (passed as fp) or any
// other filter of the host (read by omblet's filter walk).
struct FILTER {
    int flag;          // FILTER_FLAG_* bits
    LPSTR name;        // display name, code page 932
    int track_n;       // number of track bars; may be <= 0
    int *track;        // track_n values
    int check_n;       // number of check boxes; may be <= 0
    int *check;        // check_n states, nonzero = on
    EXFUNC *exfunc;    // the host's services
    HWND hwnd;         // owner of the plug-in's boxes and of the clipboard
    HINSTANCE dll_hinst;  // module the filter was loaded from
};

// The window procedure of a plug-in. Only message, editp and fp are read.
typedef BOOL (*FILTER_WNDPROC)(HWND hwnd, UINT message, WPARAM wparam,
                               LPARAM lparam, void *editp, FILTER *fp);

// What GetFilterTable returns: the plug-in's registration. Static, never
// freed; every member we do not name is zero.
struct FILTER_DLL {
    int flag;
    LPCSTR name;                  // menu name, code page 932
    FILTER_WNDPROC func_WndProc;
    LPCSTR information;           // "<Name> ver.x.y by Tesvi"
};

// Flags shared by all three plug-ins' registration records.
#define EXPORT_PLUGIN_FLAGS                                        \
    (FILTER_FLAG_EXPORT | FILTER_FLAG_NO_CONFIG |                  \
     FILTER_FLAG_EX_INFORMATION | FILTER_FLAG_PRIORITY_LOWEST |    \
     FILTER_FLAG_ALWAYS_ACTIVE)

// The one export of every plug-in.
extern "C" FILTER_DLL *WINAPI GetFilterTable(void);
typedef FILTER_DLL *(WINAPI *GET_FILTER_TABLE)(void);

#endif
