// Putting a text on the clipboard as CF_TEXT.
#include "common/clipboard_text.h"

int copy_text_to_clipboard(HWND owner, const char *text) {
    (void)owner;
    (void)text;
    return 0;  // built with the Trim exporter
}
