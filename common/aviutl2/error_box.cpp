// The AviUtl2 plug-ins' error box, through MessageBoxW.
#include "common/aviutl2/error_box.h"

#include "common/aviutl2/user_texts.h"
#include "common/error_box_style.h"

void show_user_error(HWND owner, LPCSTR caption, LPCWSTR text) {
    wchar_t shown_caption[64];
    // A caption user_text cannot fit into 64 characters shows no box at all.
    if (!user_text(caption, shown_caption, 64)) return;
    MessageBoxW(owner, text, shown_caption, error_box_style(owner));
}

void show_error(HWND owner, LPCSTR caption, LPCSTR text) {
    wchar_t shown[USER_TEXT_CHARS];
    // So does a text that fails here; the caption is converted only after this, in
    // show_user_error.
    if (!user_text(text, shown, USER_TEXT_CHARS)) return;
    show_user_error(owner, caption, shown);
}
