// The Trim exporter's command in AviUtl2.
#include "tindrel/aviutl2/export_trim.h"

#include <stdlib.h>

#include "common/aviutl2/error_box.h"
#include "common/aviutl2/host_log.h"
#include "common/aviutl2/plugin_host.h"
#include "common/aviutl2/timeline_read.h"
#include "common/aviutl2/timeline_messages.h"
#include "common/clipboard_text.h"
#include "common/trim_list.h"
#include "tindrel/aviutl2/tindrel_messages.h"
#include "tindrel/tindrel_messages.h"

// Shows text in a box owned by the host's window, under the Trim exporter's caption.
static void tell(HWND owner, LPCSTR text) { show_error(owner, TINDREL_CAPTION, text); }

void export_trim(void *) {
    TIMELINE_READ read;
    TIMELINE_READ_RESULT got = read_timeline(&read);
    // Every box and the clipboard come after the section: the host's lock
    // is no longer held.
    HWND owner = host_window();
    // A read that did not finish is told by its status alone, with no release.
    if (got != TIMELINE_READ_DONE)
        return show_timeline_unread(owner, &TINDREL_TIMELINE_MESSAGES, got);
    // The timeline was read but refused: its reason is shown first, then the read is released.
    if (read.result != TIMELINE_DONE) {
        show_timeline_refusal(owner, &TINDREL_TIMELINE_MESSAGES, &read);
        return release_timeline_read(&read);
    }
    SOURCE_FRAMES frames = trim_frames_of(&read);
    char *text = trim_list_text(&frames);
    // Without memory for the list, the read is still released before the box is shown.
    if (!text) {
        release_timeline_read(&read);
        return tell(owner, TINDREL_NO_MEMORY_TEXT);
    }
    bool copied = copy_text_to_clipboard(owner, text);
    free(text);
    // Logged only once the clipboard holds the list, and before the release, because the log reads
    // from read.
    if (copied) log_export(&read, nullptr);
    release_timeline_read(&read);
    if (!copied) tell(owner, TINDREL_CLIPBOARD_FAILED_TEXT);
}
