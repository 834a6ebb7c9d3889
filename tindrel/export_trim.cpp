// The Trim exporter's command: the selection's Trim list to the clipboard.
#include "tindrel/export_trim.h"

#include <stdlib.h>

#include "common/clipboard_text.h"
#include "common/error_box.h"
#include "common/read_source_frames.h"
#include "common/trim_list.h"
#include "tindrel/tindrel_messages.h"

// Shows text in an error box owned by fp->hwnd, caption "Tindrel"; returns
// 0 so that a failure exit can return what it returns.
static BOOL show_error_box(FILTER *fp, LPCSTR text) {
    show_error(fp->hwnd, TINDREL_CAPTION, text);
    return 0;
}

// The command itself; every way out returns 0.
static BOOL run_export_trim(UINT message, void *editp, FILTER *fp) {
    if (message != WM_FILTER_EXPORT) return 0;
    if (!fp->exfunc->is_editing(editp)) return show_error_box(fp, TINDREL_NOT_EDITING_TEXT);

    SOURCE_FRAMES frames = {};
    switch (read_source_frames(fp, editp, &frames)) {
    case TRIM_DONE: break;
    case TRIM_NO_FRAMES: return show_error_box(fp, TINDREL_NO_FRAMES_TEXT);
    case TRIM_NO_SELECTION: return show_error_box(fp, TINDREL_NO_SELECTION_TEXT);
    case TRIM_NO_MEMORY: return show_error_box(fp, TINDREL_NO_MEMORY_TEXT);
    case TRIM_STATUS_FAILED: return show_error_box(fp, TINDREL_STATUS_FAILED_TEXT);
    case TRIM_MIXED_SOURCES: return show_error_box(fp, TINDREL_MIXED_SOURCES_TEXT);
    }

    char *text = trim_list_text(&frames);
    if (!text) {
        free(frames.video);
        return show_error_box(fp, TINDREL_NO_MEMORY_TEXT);
    }
    bool copied = copy_text_to_clipboard(fp->hwnd, text);
    free(frames.video);
    free(text);
    // Silence here would leave the old clipboard contents to be pasted as
    // if they were this selection's list.
    if (!copied) return show_error_box(fp, TINDREL_CLIPBOARD_FAILED_TEXT);
    return 0;
}

BOOL export_trim(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    // A box or dialog of this command leaves the host's window live, and
    // the host can send the message again from inside it: that call finds
    // the command under way and does nothing, before asking the host
    // anything. The one state kept across calls.
    static bool running;
    if (running) return 0;
    running = true;
    run_export_trim(message, editp, fp);
    running = false;
    return 0;
}
