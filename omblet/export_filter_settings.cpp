// The filter-settings exporter's command: the active filters' settings as
// AviSynth calls on the clipboard.
#include "omblet/export_filter_settings.h"

#include <string.h>

#include "common/clipboard_text.h"
#include "common/error_box.h"
#include "omblet/filter_line.h"
#include "omblet/module_base_name.h"
#include "omblet/omblet_messages.h"
#include "omblet/settings_text.h"

// Two of the host's filters that never yield a line. Only the exact name
// excludes, terminator included.
// "フレームレートの設定"
static const char frame_rate_name[] =
    "\x83\x74\x83\x8C\x81\x5B\x83\x80\x83\x8C\x81\x5B\x83\x67\x82\xCC\x90\xDD\x92\xE8";
// "フィールドオーダー"
static const char field_order_name[] =
    "\x83\x74\x83\x42\x81\x5B\x83\x8B\x83\x68\x83\x49\x81\x5B\x83\x5F\x81\x5B";

// Kinds of filter that never yield a line: export and import plug-ins,
// interlace, audio and display filters, and those with no settings window
// or a pop-up menu for one.
static const int excluded_flags = FILTER_FLAG_EXPORT | FILTER_FLAG_IMPORT |
                                  FILTER_FLAG_INTERLACE_FILTER | FILTER_FLAG_AUDIO_FILTER |
                                  FILTER_FLAG_NO_CONFIG | FILTER_FLAG_DISP_FILTER |
                                  FILTER_FLAG_CONFIG_POPUP;
static_assert(excluded_flags == 0x34308008, "excluded filter flags");

static const int text_buffer_bytes = 4096;  // the text, until it outgrows it
static const int module_name_bytes = 1024;  // a module path and its NUL

// Whether filter yields no line. The checks run in this order and the
// first that holds decides, so is_filter_active is asked only of a filter
// that exists and is not excluded by name.
static int filter_is_skipped(EXFUNC *host, FILTER *filter) {
    if (!filter) return 1;
    const char *name = filter->name ? filter->name : "";
    if (strcmp(name, frame_rate_name) == 0 || strcmp(name, field_order_name) == 0) return 1;
    if (!host->is_filter_active(filter)) return 1;
    if (filter->track_n <= 0 && filter->check_n <= 0) return 1;
    return (filter->flag & excluded_flags) != 0;
}

// The command itself; every way out returns 0.
static BOOL run_export_filter_settings(UINT message, void *editp, FILTER *fp) {
    EXFUNC *host = fp->exfunc;
    // Asked before the message is looked at, for every message the host sends.
    if (!host->is_editing(editp)) return 0;
    if (message != WM_FILTER_EXPORT) return 0;
    SYS_INFO sys_info = {};
    if (!host->get_sys_info(editp, &sys_info)) return 0;

    char buffer[text_buffer_bytes];
    SETTINGS_TEXT text;
    settings_text_start(&text, buffer, sizeof buffer);
    char module[module_name_bytes];
    bool complete = true;
    for (int id = 0; complete && id < sys_info.filter_n; ++id) {
        FILTER *filter = host->get_filterp(id);
        if (filter_is_skipped(host, filter)) continue;
        // Emptied first: a failed lookup names the line "AU_" alone rather
        // than after the previous filter's module.
        module[0] = '\0';
        GetModuleFileNameA(filter->dll_hinst, module, sizeof module);
        complete = append_filter_line(&text, module_base_name(module), filter);
    }
    // All of the settings or none: a text cut short would be pasted as if
    // it were all of them. With no qualifying filter the text is empty and
    // still replaces the clipboard, so old settings never pass for new.
    bool copied = complete && copy_text_to_clipboard(fp->hwnd, text.bytes);
    settings_text_release(&text);
    // A failure must not pass silently: the clipboard holds no settings of
    // this export, and whatever it still holds would be pasted as them.
    if (!complete)
        show_error(fp->hwnd, OMBLET_CAPTION, OMBLET_NO_MEMORY_TEXT);
    else if (!copied)
        show_error(fp->hwnd, OMBLET_CAPTION, OMBLET_CLIPBOARD_FAILED_TEXT);
    return 0;
}

BOOL export_filter_settings(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    // A box or dialog of this command leaves the host's window live, and
    // the host can send the message again from inside it: that call finds
    // the command under way and does nothing, before asking the host
    // anything. The one state kept across calls.
    static bool running;
    if (running) return 0;
    running = true;
    run_export_filter_settings(message, editp, fp);
    running = false;
    return 0;
}
