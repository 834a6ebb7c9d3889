// The AviUtl2 plug-ins' error box, through MessageBoxW.
#include "common/aviutl2/error_box.h"

#include "common/error_box_style.h"

// A text of ours in UTF-16; false when it does not fit.
static bool wide_of_cp932(LPCSTR text, wchar_t *wide, int chars) {
    return MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text, -1, wide, chars) > 0;
}

void show_error(HWND owner, LPCSTR caption, LPCSTR text) {
    // A code page 932 character is never more than one UTF-16 unit, so
    // every text of ours fits.
    wchar_t wide_caption[64], wide_text[1024];
    if (!wide_of_cp932(caption, wide_caption, 64) || !wide_of_cp932(text, wide_text, 1024)) return;
    MessageBoxW(owner, wide_text, wide_caption, error_box_style(owner));
}
