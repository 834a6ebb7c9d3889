// The Trim exporter's command: the selection's Trim list to the clipboard.
#include "tindrel/export_trim.h"

#include <stdlib.h>

#include "common/clipboard_text.h"
#include "common/trim_list.h"

// "エクスポートは編集中のみ可能です"
static const char not_editing_text[] =
    "\x83\x47\x83\x4E\x83\x58\x83\x7C\x81\x5B\x83\x67\x82\xCD\x95\xD2\x8F\x57\x92\x86"
    "\x82\xCC\x82\xDD\x89\xC2\x94\x5C\x82\xC5\x82\xB7";
// "フレームがありません"
static const char no_frames_text[] =
    "\x83\x74\x83\x8C\x81\x5B\x83\x80\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
// "選択範囲取得に失敗しました"
static const char no_selection_text[] =
    "\x91\x49\x91\xF0\x94\xCD\x88\xCD\x8E\xE6\x93\xBE\x82\xC9\x8E\xB8\x94\x73\x82\xB5"
    "\x82\xDC\x82\xB5\x82\xBD";
// "メモリ確保に失敗しました"
static const char no_memory_text[] =
    "\x83\x81\x83\x82\x83\x8A\x8A\x6D\x95\xDB\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC"
    "\x82\xB5\x82\xBD";
// "クリップボードへのコピーに失敗しました"
static const char clipboard_failed_text[] =
    "\x83\x4E\x83\x8A\x83\x62\x83\x76\x83\x7B\x81\x5B\x83\x68\x82\xD6\x82\xCC\x83\x52"
    "\x83\x73\x81\x5B\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

BOOL show_error_box(FILTER *fp, LPCSTR text) {
    MessageBoxA(fp->hwnd, text, "Tindrel", MB_OK | MB_ICONERROR);
    return 0;
}

// The Trim list of frames in a heap text sized to fit it exactly, or null
// when there is no memory for it. The caller frees the text.
static char *trim_list_text(const SOURCE_FRAMES *frames) {
    uint64_t length = trim_list_length(frames);
    if (length >= SIZE_MAX) return nullptr;  // longer than memory can address
    char *text = (char *)malloc((size_t)length + 1);
    if (!text) return nullptr;
    TRIM_SINK sink = trim_memory_sink(text, (size_t)length + 1);
    write_trim_list(frames, &sink);
    if (sink.memory.overflow) {  // cannot happen with the length just found
        free(text);
        return nullptr;
    }
    return text;
}

BOOL export_trim(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    if (message != WM_FILTER_EXPORT) return 0;
    if (!fp->exfunc->is_editing(editp)) return show_error_box(fp, not_editing_text);

    TRIM_MESSAGES messages = tindrel_trim_messages(fp->hwnd);
    SOURCE_FRAMES frames = {};
    switch (read_source_frames(fp, editp, &messages, &frames)) {
    case TRIM_DONE: break;
    case TRIM_NO_FRAMES: return show_error_box(fp, no_frames_text);
    case TRIM_NO_SELECTION: return show_error_box(fp, no_selection_text);
    case TRIM_NO_MEMORY: return show_error_box(fp, no_memory_text);
    case TRIM_STATUS_FAILED:   // the reader has shown its box
    case TRIM_MIXED_SOURCES: return 0;
    }

    char *text = trim_list_text(&frames);
    if (!text) {
        free(frames.video);
        return show_error_box(fp, no_memory_text);
    }
    int copied = copy_text_to_clipboard(fp->hwnd, text);
    free(frames.video);
    free(text);
    // Silence here would leave the old clipboard contents to be pasted as
    // if they were this selection's list.
    if (!copied) return show_error_box(fp, clipboard_failed_text);
    return 0;
}
