// MessageBoxA: hands every box to the handler a host or test installed.
#include <stdio.h>

#include <standin.h>

static STANDIN_MESSAGE_BOX_HANDLER box_handler;  // null: print to stderr
static void *box_context;                       // passed back to the handler

void standin_set_message_box_handler(STANDIN_MESSAGE_BOX_HANDLER handler,
                                     void *context) {
    box_handler = handler;
    box_context = context;
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    if (box_handler) return box_handler(box_context, owner, text, caption, style);
    char caption_utf8[1024], text_utf8[4096];
    if (standin_cp932_to_utf8(caption ? caption : "", caption_utf8,
                              sizeof caption_utf8) < 0)
        caption_utf8[0] = '\0';
    if (standin_cp932_to_utf8(text ? text : "", text_utf8, sizeof text_utf8) < 0)
        text_utf8[0] = '\0';
    fprintf(stderr, "box %s: %s\n", caption_utf8, text_utf8);
    return IDOK;
}
