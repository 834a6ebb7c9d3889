// The process's clipboard: one window at a time holds it open, and each
// format holds at most one block, which the clipboard owns once it is set.
// The window that empties it becomes its owner, as on Windows.
#include <standin.h>

#include "standin_internal.h"

namespace {

const UINT format_count = 32;  // standard formats only; enough for us

bool is_open;                       // some window holds the clipboard open
HWND open_window;                   // which one (may be null, as on Windows)
HWND owner_window;                  // the one that last emptied it
HGLOBAL blocks[format_count];       // per format; owned by the clipboard
int failing_sets;                   // next SetClipboardData calls to refuse

}  // namespace

BOOL WINAPI OpenClipboard(HWND owner) {
    if (is_open && open_window != owner) return FALSE;  // no waiting
    is_open = true;
    open_window = owner;
    return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
    if (!is_open) return FALSE;
    for (HGLOBAL &block : blocks) {
        standin_global_release(block);
        block = nullptr;
    }
    owner_window = open_window;
    return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE block) {
    if (!is_open || format == 0 || format >= format_count || !standin_global_block(block))
        return nullptr;
    if (failing_sets > 0) {
        --failing_sets;
        return nullptr;
    }
    if (blocks[format] != block) standin_global_release(blocks[format]);
    blocks[format] = block;
    standin_global_set_clipboard_owned(block, true);
    return block;
}

HANDLE WINAPI GetClipboardData(UINT format) {
    if (!is_open || format == 0 || format >= format_count) return nullptr;
    return blocks[format];
}

HWND WINAPI GetClipboardOwner(void) { return owner_window; }

BOOL WINAPI CloseClipboard(void) {
    if (!is_open) return FALSE;
    is_open = false;
    open_window = nullptr;
    return TRUE;
}

void standin_fail_set_clipboard_data(int n) { failing_sets = n; }
