// The Trim exporter's command in AviUtl2.
#include "tindrel/aviutl2/export_trim.h"

#include <stdlib.h>

#include "common/aviutl2/error_box.h"
#include "common/aviutl2/host_log.h"
#include "common/aviutl2/plugin_host.h"
#include "common/aviutl2/texts.h"
#include "common/aviutl2/timeline_read.h"
#include "common/aviutl2/user_texts.h"
#include "common/clipboard_text.h"
#include "common/trim_list.h"
#include "tindrel/aviutl2/tindrel_messages.h"
#include "tindrel/tindrel_messages.h"

static void tell(HWND owner, LPCSTR text) { show_error(owner, TINDREL_CAPTION, text); }

void export_trim(void *) {
    TIMELINE_READ read;
    TIMELINE_READ_RESULT got = read_timeline(&read);
    // Every box and the clipboard come after the section: the host's lock
    // is no longer held.
    HWND owner = host_window();
    if (got != TIMELINE_READ_DONE) log_unread(got);
    if (got == TIMELINE_READ_REFUSED) return tell(owner, TEXT_READ_REFUSED);
    if (got == TIMELINE_READ_UNANSWERED) return tell(owner, TEXT_TIMELINE_UNANSWERED);
    if (got == TIMELINE_READ_NO_MEMORY) return tell(owner, TINDREL_NO_MEMORY_TEXT);
    if (read.result != TIMELINE_DONE) {
        wchar_t text[USER_TEXT_CHARS];
        timeline_refusal_text(&TINDREL_TIMELINE_MESSAGES, &read, text, USER_TEXT_CHARS);
        log_refusal(&read);
        release_timeline_read(&read);
        return show_user_error(owner, TINDREL_CAPTION, text);
    }
    SOURCE_FRAMES frames = trim_frames_of(&read);
    char *text = trim_list_text(&frames);
    if (!text) {
        release_timeline_read(&read);
        return tell(owner, TINDREL_NO_MEMORY_TEXT);
    }
    bool copied = copy_text_to_clipboard(owner, text);
    free(text);
    if (copied) log_export(&read, nullptr);
    release_timeline_read(&read);
    if (!copied) tell(owner, TINDREL_CLIPBOARD_FAILED_TEXT);
}
